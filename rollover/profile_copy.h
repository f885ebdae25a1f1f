#pragma once
// Next year's profile made from this year's as text, so that everything
// the bookkeeper wrote in it stays, comments included: the tax_year line
// gets the new year and the [form941] table, which belongs to one year, is
// left out (the comments after its last line stay with what follows).

#include <optional>
#include <string>
#include <string_view>

namespace rollover {

struct ProfileCopy {
  std::string text;
  std::string problem;  // empty when `text` is the copy
};

// The tax year the profile's text gives, whatever year it is; empty when
// it has none. Throws nothing: a text that is no TOML has no year.
std::optional<int> ProfileTaxYear(std::string_view text);

// The copy of `text` (the profile `fileName`) for tax year `year`. A text
// that is no TOML, or one whose copy would not read back with the new year
// and without the table (a form941 key written some other way), is a
// problem naming the file.
ProfileCopy NextYearProfile(std::string_view text, const std::string& fileName, int year);

}  // namespace rollover
