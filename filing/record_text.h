#pragma once
// The texts of the records as the filings use them: the stored code page
// 437 bytes as UTF-8, without the blanks before and after the text.

#include <cstddef>
#include <string>
#include <string_view>

#include "data/counted_string.h"

namespace filing {

// `bytes` (code page 437) as UTF-8, leading and trailing blanks removed.
std::string TextFromBytes(std::string_view bytes);
// The same into `text`, which keeps its room: for a pass that maps record
// after record into the same strings.
void AssignTextFromBytes(std::string& text, std::string_view bytes);

template <std::size_t N>
std::string RecordText(const data::CountedString<N>& text) {
  return TextFromBytes(text.View());
}
template <std::size_t N>
void AssignRecordText(std::string& out, const data::CountedString<N>& text) {
  AssignTextFromBytes(out, text.View());
}

// A text of a record as a check reads it, copied only when it must be:
// the stored bytes without their surrounding blanks, seen in place when
// they are printable ASCII (as almost all are), else converted to UTF-8.
// The same text as RecordText gives.
class StoredText {
 public:
  explicit StoredText(std::string_view bytes);
  template <std::size_t N>
  explicit StoredText(const data::CountedString<N>& text) : StoredText(text.View()) {}
  StoredText(const StoredText&) = delete;
  StoredText& operator=(const StoredText&) = delete;

  std::string_view View() const { return view_; }
  std::string Str() const { return std::string(view_); }
  bool Empty() const { return view_.empty(); }
  // Printable ASCII only: every filing takes it as it is.
  bool Plain() const { return plain_; }

 private:
  std::string converted_;
  std::string_view view_;
  bool plain_ = true;
};

// The number of characters in a UTF-8 text.
std::size_t CharacterCount(std::string_view utf8);

// Upper-cases the ASCII letters, leaving every other character alone.
std::string UpperAscii(std::string_view text);

}  // namespace filing
