#pragma once
// The two verification commands' work, in one pass over the records:
// writing a request, and reading an answer into what is kept of it.

#include <iosfwd>
#include <string>
#include <vector>

#include "files/byte_sink.h"
#include "filing/file_set.h"
#include "verify/answer_join.h"
#include "verify/result_codes.h"

namespace verify {

// The data file each service is asked about: NAME.MPE or NAME.CTR.
std::string RecordFileName(const std::string& fileSetName, Service service);

struct RequestSummary {
  int lines = 0;
  // The records that cannot be asked about (each error printed).
  std::vector<int> refusedRecords;
  // What could not be read of the record file; a partial record at its
  // end is refused too.
  std::vector<filing::FileDamage> damage;
};

// Writes the request of every record of the service's file to `sink`,
// each finding on `messages` as it comes.
RequestSummary WriteRequest(Service service, const std::string& fileSetName, files::ByteSink& sink,
                            std::ostream& messages);

struct ReadAnswer {
  JoinedAnswer joined;
  std::vector<filing::FileDamage> damage;  // of the record file
};

// Reads the answer from `answer` and pairs it with the service's records.
ReadAnswer ReadAnswerFile(Service service, const std::string& fileSetName, std::istream& answer);

// One line a record that did not verify ("ACME.MPE record 2 (DOE, JANE):
// code 5: name does not match; date of birth not checked"), then the count
// line.
std::string AnswerListing(Service service, const std::string& fileSetName, const std::string& answerName,
                          const JoinedAnswer& joined);

}  // namespace verify
