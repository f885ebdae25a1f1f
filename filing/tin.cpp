#include "filing/tin.h"

#include <algorithm>
#include <array>

namespace filing {

namespace {

bool AllDigits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when `text` has digits everywhere except hyphens at the places of `shape`.
bool HasShape(std::string_view text, std::string_view shape) {
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    bool digit = text[i] >= '0' && text[i] <= '9';
    if (shape[i] == '-' ? text[i] != '-' : !digit) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr std::array<std::string_view, 15> kUnassignedEinPrefixes = {
    "00", "07", "08", "09", "17", "18", "19", "28", "29", "49", "69", "70", "78", "79", "89"};

}  // namespace

std::string SsnProblem(std::string_view digits) {
  if (digits.size() != 9 || !AllDigits(digits)) return "is not nine digits";
  std::string_view area = digits.substr(0, 3);
  if (area == "000" || area == "666" || area[0] == '9') return "has area " + std::string(area) + ", never assigned";
  if (digits.substr(3, 2) == "00") return "has group 00, never assigned";
  if (digits.substr(5, 4) == "0000") return "has serial 0000, never assigned";
  return {};
}

std::string EinProblem(std::string_view digits) {
  if (digits.size() != 9 || !AllDigits(digits)) return "is not nine digits";
  std::string_view prefix = digits.substr(0, 2);
  if (std::find(kUnassignedEinPrefixes.begin(), kUnassignedEinPrefixes.end(), prefix) != kUnassignedEinPrefixes.end()) {
    return "starts with " + std::string(prefix) + ", never assigned";
  }
  return {};
}

std::string EinDigits(std::string_view text) {
  text = TrimBlanks(text);
  if (HasShape(text, "NNNNNNNNN")) return std::string(text);
  if (HasShape(text, "NN-NNNNNNN")) return std::string(text.substr(0, 2)) + std::string(text.substr(3));
  return {};
}

TinKind ClassifyContractorId(std::string_view text) {
  text = TrimBlanks(text);
  if (HasShape(text, "NNN-NN-NNNN")) return TinKind::Ssn;
  if (HasShape(text, "NN-NNNNNNN")) return TinKind::Ein;
  if (HasShape(text, "NNNNNNNNN")) return TinKind::Undetermined;
  return TinKind::Invalid;
}

std::string TinDigits(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

std::string TruncatedTin(std::string_view text, TinKind kind) {
  std::string digits = TinDigits(text);
  std::string lastFour = digits.substr(digits.size() < 4 ? 0 : digits.size() - 4);
  switch (kind) {
    case TinKind::Ssn:
      return "XXX-XX-" + lastFour;
    case TinKind::Ein:
      return "XX-XXX" + lastFour;
    default:
      return "XXXXX" + lastFour;
  }
}

}  // namespace filing
