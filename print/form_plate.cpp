#include "print/form_plate.h"

#include <algorithm>
#include <cstring>

#include "data/amount_text.h"
#include "print/form_texts.h"
#include "print/printer_page.h"

namespace print {

FormPlate::FormPlate(std::string page) : page_(std::move(page)) {
  std::size_t start = 0;
  while (start < page_.size()) {
    lineStarts_.push_back(start);
    start = page_.find(kLineEnd, start) + kLineEnd.size();
  }
}

char* FormPlate::AppendTo(std::string& text) const {
  std::size_t start = text.size();
  text.append(page_);
  return text.data() + start;
}

void WriteBox(char* box, std::string_view text, std::size_t width) {
  std::size_t kept = std::min(text.size(), width);
  std::memcpy(box, text.data(), kept);
  std::memset(box + kept, ' ', width - kept);
}

bool WriteOtherAmountBox(char* box, double amount) {
  constexpr auto kWidth = static_cast<std::size_t>(kAmountWidth);
  char text[data::kAmountTextRoom];
  if (data::WriteAmountText(amount, kAmountDecimals, kAmountWidth, text) > kWidth) return false;
  std::memcpy(box, text, kWidth);
  return true;
}

void WriteFormNumber(char* box, std::int32_t number) {
  constexpr int kWidth = 10;  // the digits of the largest number
  auto value = static_cast<std::uint32_t>(number);
  int at = kWidth;
  do {
    box[--at] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  std::memset(box, ' ', static_cast<std::size_t>(at));
}

}  // namespace print
