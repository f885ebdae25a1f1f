#include "verify/kept_results.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <istream>

namespace verify {

// What check holds of each kept result.
static_assert(sizeof(KeptResults::Entry) == 16);

namespace {

struct KeptLayout {
  std::string_view firstLine;  // what a kept file starts with
  std::string_view whose;      // whose answer it is
  std::string_view fields;     // the names of the asked fields
  std::size_t askedFields;
};

KeptLayout LayoutOf(Service service) {
  if (service == Service::kSsnvs) {
    return {"# yearend ssnvs results", "the SSA's SSNVS answer", "SSN;last name;first name;middle name", 4};
  }
  return {"# yearend tin-match results", "the IRS's TIN Matching answer", "TIN type;TIN;name", 3};
}

// A name as one comment line holds it.
std::string OneLine(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, '?');
  return text;
}

KeptResults::Entry ParseEntry(std::string_view line, const KeptLayout& layout, Service service,
                              const std::string& where) {
  std::size_t first = line.find(';');
  std::size_t second = first == std::string_view::npos ? first : line.find(';', first + 1);
  std::string_view asked = second == std::string_view::npos ? std::string_view() : line.substr(second + 1);
  std::size_t separators = static_cast<std::size_t>(std::count(asked.begin(), asked.end(), ';'));
  std::string_view record = line.substr(0, first);
  std::string_view code = first == std::string_view::npos ? std::string_view() : line.substr(first + 1, second - first - 1);
  bool digits = !record.empty() && record.size() <= 9 &&
                std::all_of(record.begin(), record.end(), [](char c) { return c >= '0' && c <= '9'; });
  char codeChar = code.empty() ? ' ' : code[0];
  if (second == std::string_view::npos || separators + 1 != layout.askedFields || !digits || code.size() > 1 ||
      FindResultCode(service, codeChar) == nullptr || std::stoi(std::string(record)) == 0) {
    throw KeptResultsError(where + ": not a kept result (record;code;" + std::string(layout.fields) + ")");
  }
  return {std::stoi(std::string(record)), codeChar, KeptResults::Digest(asked)};
}

}  // namespace

std::string KeptResultsFileName(const std::string& fileSetName, Service service) {
  return fileSetName + (service == Service::kSsnvs ? ".ssnvs.results" : ".tinmatch.results");
}

std::string KeptResultsText(Service service, const std::string& recordFileName, const std::string& answerName,
                            const std::vector<KeptResult>& results) {
  KeptLayout layout = LayoutOf(service);
  std::string text = std::string(layout.firstLine) + ": " + std::string(layout.whose) + " for " +
                     OneLine(recordFileName) + ", kept for yearend check\n";
  text += "# answer: " + OneLine(answerName) + "\n";
  text += "# record;code;" + std::string(layout.fields) + "\n";
  for (const KeptResult& result : results) {
    text += std::to_string(result.record) + ";" + (result.code == ' ' ? "" : std::string(1, result.code)) + ";" +
            result.asked + "\n";
  }
  return text;
}

const KeptResults::Entry* KeptResults::Find(int record) const {
  auto found = std::lower_bound(entries_.begin(), entries_.end(), record,
                                [](const Entry& entry, int wanted) { return entry.record < wanted; });
  return found != entries_.end() && found->record == record ? &*found : nullptr;
}

// FNV-1a: a change of what was asked changes it but for a chance of one
// in 2^64; it protects nothing, the kept file being as readable.
std::uint64_t KeptResults::Digest(std::string_view asked) {
  std::uint64_t digest = 14695981039346656037ull;
  for (char c : asked) {
    digest ^= static_cast<unsigned char>(c);
    digest *= 1099511628211ull;
  }
  return digest;
}

KeptResults KeptResults::Parse(std::istream& in, const std::string& fileName, Service service) {
  KeptLayout layout = LayoutOf(service);
  KeptResults kept;
  kept.fileName_ = fileName;
  std::string line;
  if (!std::getline(in, line) || line.compare(0, layout.firstLine.size(), layout.firstLine) != 0) {
    throw KeptResultsError(fileName + " line 1: not a file of kept " + std::string(ServiceName(service)) + " results");
  }
  int number = 1;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    std::string where = fileName + " line " + std::to_string(number);
    Entry entry = ParseEntry(line, layout, service, where);
    if (!kept.entries_.empty() && entry.record <= kept.entries_.back().record) {
      throw KeptResultsError(where + ": record " + std::to_string(entry.record) + " out of order or twice");
    }
    kept.entries_.push_back(entry);
  }
  if (in.bad()) throw KeptResultsError(fileName + ": cannot be read");
  return kept;
}

KeptResults ReadKeptResults(const std::string& fileSetName, Service service) {
  std::string fileName = KeptResultsFileName(fileSetName, service);
  std::ifstream in(fileName, std::ios::binary);
  if (!in) {
    if (errno == ENOENT) return KeptResults();
    throw KeptResultsError(fileName + ": cannot be read: " + std::strerror(errno));
  }
  return KeptResults::Parse(in, fileName, service);
}

}  // namespace verify
