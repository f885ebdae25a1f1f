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

}  // namespace

std::string RefusalLine(const std::vector<ErrorPlace>& errors, std::string_view what) {
  std::vector<std::string> places = DistinctPlaces(errors);
  std::string line = "yearend: " + std::to_string(errors.size()) + (errors.size() == 1 ? " error" : " errors");
  if (!places.empty()) {
    line += " (";
    std::size_t named = std::min(places.size(), kPlacesNamed);
    for (std::size_t index = 0; index < named; ++index) line += (index > 0 ? ", " : "") + places[index];
    if (places.size() > named) line += " and " + std::to_string(places.size() - named) + " more";
    line += ")";
  }
  line += errors.size() == 1 ? " stops " : " stop ";
  return line + std::string(what) + "; nothing written";
}

}  // namespace commands
