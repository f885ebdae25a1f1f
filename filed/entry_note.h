#pragma once
// The note of a filed entry (note.toml): the kind of filing, the tax year,
// when it was recorded, the id the SSA or the IRS gave it, and each file
// with its SHA-256. Written once, read by every command that looks at
// what has been filed.

#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace filed {

// What was filed: the EFW2 file, an EFW2 of employees filed late, the IRIS
// CSV files, or an EFW2C file.
enum class EntryKind { kEfw2, kUnfiled, kIris, kW2c };

std::string_view KindName(EntryKind kind);
std::optional<EntryKind> KindNamed(std::string_view name);

struct FiledFile {
  std::string name;    // as in the file set's folder: "ACME.efw2"
  std::string sha256;  // 64 lower-case hexadecimal digits
};

struct EntryNote {
  EntryKind kind = EntryKind::kEfw2;
  int tax_year = 0;
  std::string recorded;  // local date and time with its offset: 2027-01-15T10:30:00-06:00
  std::string id;        // BSO's WFID or IRIS's receipt ID; may be empty
  std::vector<FiledFile> files;
};

// A note that cannot be read; the text names the file and the fault.
class EntryDamage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The TOML text of a note.
std::string NoteText(const EntryNote& note);
// Reads a note's text; `file_name` is for the messages. Throws EntryDamage.
EntryNote ParseNote(std::string_view text, const std::string& file_name);

// Where "now" comes from, so that a test can set it.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::time_t Now() const = 0;
};

class SystemClock : public Clock {
 public:
  std::time_t Now() const override { return std::time(nullptr); }
};

// `time` in local time as TOML writes an offset date-time.
std::string LocalDateTime(std::time_t time);

}  // namespace filed
