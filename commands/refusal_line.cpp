#include "commands/refusal_line.h"

#include <algorithm>

namespace commands {

namespace {

// Places named before the rest are counted.
constexpr std::size_t kPlacesNamed = 3;

std::string PlaceText(const ErrorPlace& place) {
  if (place.record == 0) return place.file_name;
  return place.file_name + " record " + std::to_string(place.record);
}

}  // namespace

void ErrorPlaces::Add(const ErrorPlace& place) {
  ++errors_;
  std::string text = PlaceText(place);
  if (text.empty() || text == last_) return;
  last_ = text;
  if (std::find(named_.begin(), named_.end(), text) != named_.end()) return;
  if (named_.size() < kPlacesNamed) {
    named_.push_back(std::move(text));
  } else {
    ++others_;
  }
}

std::string ErrorPlaces::RefusalLine(std::string_view what) const {
  std::string line = "yearend: " + std::to_string(errors_) + (errors_ == 1 ? " error" : " errors");
  if (!named_.empty()) {
    line += " (";
    for (std::size_t index = 0; index < named_.size(); ++index) line += (index > 0 ? ", " : "") + named_[index];
    if (others_ > 0) line += " and " + std::to_string(others_) + " more";
    line += ")";
  }
  line += errors_ == 1 ? " stops " : " stop ";
  return line + std::string(what) + "; nothing written";
}

std::string RefusalLine(const std::vector<ErrorPlace>& errors, std::string_view what) {
  ErrorPlaces places;
  for (const ErrorPlace& error : errors) places.Add(error);
  return places.RefusalLine(what);
}

}  // namespace commands
