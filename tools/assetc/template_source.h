#pragma once
// assets/templates/<Name>.tpl to <Name>.Tmp: the screen source its fields
// lie on, then one field a line, into 13-byte little-endian field records
// in file order.

#include <functional>
#include <string>

#include "screen_source.h"
#include "source_file.h"

namespace assetc {

inline constexpr int kFieldRecordSize = 13;

// Gives the screen image of a `form` line's name (for example Form.003).
using FormLoader = std::function<ScreenImage(const std::string& formName)>;

// The bytes of the template file, or a SourceError naming the line at
// fault: a field off the screen or over text of its form, two fields of a
// page over the same cell, a kind letter or format the program does not
// know, and a page whose field numbers are not exactly 1..N once each.
std::string BuildTemplateFile(const SourceFile& source, const FormLoader& loadForm);

}  // namespace assetc
