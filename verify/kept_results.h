#pragma once
// What reading an answer keeps (NAME.ssnvs.results, NAME.tinmatch.results)
// and what `check` loads of it: for each record answered, the service's
// code and what the request asked about it (the SSN or TIN and the name),
// so that a record changed since can be told from one that was verified.
// A masked SSN is never kept: where the answer showed only the last four
// digits, the SSN kept is the record's own, when it still ends in them.

#include <cstdint>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "verify/result_codes.h"

namespace verify {

struct KeptResult {
  int record = 0;
  char code = ' ';
  std::string asked;  // SsnvsAskedText / TinMatchAskedText; an SSN not known is empty
};

// NAME.ssnvs.results or NAME.tinmatch.results.
std::string KeptResultsFileName(const std::string& fileSetName, Service service);

// The kept file: two comment lines saying what it is and where the answer
// came from, a comment naming the fields, then one line a result in
// record order, `record;code;asked`.
std::string KeptResultsText(Service service, const std::string& recordFileName, const std::string& answerName,
                            const std::vector<KeptResult>& results);

class KeptResultsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The kept results as `check` holds them: 16 bytes a result, what was
// asked kept as a 64-bit digest of its text.
class KeptResults {
 public:
  struct Entry {
    std::int32_t record;
    char code;
    std::uint64_t askedDigest;
  };

  // The result of `record`, or nullptr when it has none.
  const Entry* Find(int record) const;
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  const std::string& FileName() const { return fileName_; }

  static std::uint64_t Digest(std::string_view asked);

  // The results of a kept file (named `fileName` in messages), read line
  // by line. Throws KeptResultsError naming the line of a line this
  // program would not have written.
  static KeptResults Parse(std::istream& in, const std::string& fileName, Service service);

 private:
  std::string fileName_;
  std::vector<Entry> entries_;  // by record
};

// The results kept for file set `fileSetName`: none when the file is not
// there. Throws KeptResultsError for a file that cannot be read.
KeptResults ReadKeptResults(const std::string& fileSetName, Service service);

}  // namespace verify
