#pragma once
// Template file images for the form engine's tests.

#include <initializer_list>
#include <string>

#include "forms/template_file.h"

namespace forms_test {

// The bytes of a template file holding `fields` in the order given.
inline std::string TemplateBytes(std::initializer_list<forms::FieldSpec> fields) {
  std::string bytes;
  for (const forms::FieldSpec& field : fields) {
    std::uint8_t record[forms::kFieldSpecSize];
    forms::EncodeFieldSpec(field, record);
    bytes.append(reinterpret_cast<const char*>(record), sizeof record);
  }
  return bytes;
}

}  // namespace forms_test
