#pragma once
// The values to show on a form, by the id of the box they fill (the ids
// of the layout's value slots). Texts are UTF-8; '\n' breaks lines.

#include <string>
#include <string_view>
#include <vector>

namespace pdf {

struct BoxValue {
  std::string_view id;
  std::string text;
};

using FormValues = std::vector<BoxValue>;

}  // namespace pdf
