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

std::vector<std::string> DistinctPlaces(const std::vector<ErrorPlace>& errors) {
  std::vector<std::string> places;
  for (const ErrorPlace& error : errors) {
    std::string text = PlaceText(error);
    if (text.empty()) continue;
    if (std::find(places.begin(), places.end(), text) == places.end()) places.push_back(std::move(text));
  }
  return places;
}

// The line for `count` errors in `places` distinct places, the first of
// which are `named`.
std::string LineOf(std::size_t count, const std::vector<std::string>& named, std::size_t places,
                   std::string_view what) {
  std::string line = "yearend: " + std::to_string(count) + (count == 1 ? " error" : " errors");
  if (places > 0) {
    line += " (";
    std::size_t shown = std::min(named.size(), kPlacesNamed);
    for (std::size_t index = 0; index < shown; ++index) line += (index > 0 ? ", " : "") + named[index];
    if (places > shown) line += " and " + std::to_string(places - shown) + " more";
    line += ")";
  }
  line += count == 1 ? " stops " : " stop ";
  return line + std::string(what) + "; nothing written";
}

}  // namespace

std::string RefusalLine(const std::vector<ErrorPlace>& errors, std::string_view what) {
  std::vector<std::string> places = DistinctPlaces(errors);
  return LineOf(errors.size(), places, places.size(), what);
}

void ErrorTally::Add(const ErrorPlace& place) {
  ++count_;
  std::string text = PlaceText(place);
  if (text.empty() || text == last_ || std::find(named_.begin(), named_.end(), text) != named_.end()) return;
  ++places_;
  if (named_.size() < kPlacesNamed) named_.push_back(text);
  last_ = std::move(text);
}

std::string ErrorTally::RefusalLine(std::string_view what) const { return LineOf(count_, named_, places_, what); }

}  // namespace commands
