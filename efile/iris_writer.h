#pragma once
// The CSV files of the 1099s for the IRS's IRIS portal, written in one
// pass: one form type a file, at most 100 forms a file, the template's
// columns in order, each row put on its file as its contractor comes.
// Pure: records and profile in, bytes to sinks out, what is written other
// than given and what cannot be written said to a report record by
// record. The caller checks the records first and decides what becomes
// of the files.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "efile/iris_columns.h"
#include "efile/record_error.h"
#include "efile/text_note.h"
#include "efile/writer_report.h"
#include "files/byte_sink.h"
#include "filing/file_set.h"
#include "filing/forms_1099.h"
#include "filing/profile.h"

namespace efile {

inline constexpr std::size_t kIrisFormsPerFile = 100;

// "NEC-1", "MISC-2": file `number` (from 1) of a form type; the files are
// PREFIX-name.csv.
std::string IrisFileName(IrisForm form, std::size_t number);

// Where the IRIS writer puts its files. Each is begun when its first form
// comes and ended when it holds 100 forms or the run ends; a NEC file and
// a MISC file may be open at once.
class IrisFileSinks {
 public:
  virtual ~IrisFileSinks() = default;
  // The sink of the file `name` (IrisFileName) of `form`.
  virtual files::ByteSink& Begin(const std::string& name, IrisForm form) = 0;
  // The file begun as `name` is whole: its header and `forms` rows.
  virtual void End(const std::string& name, IrisForm form, std::size_t forms) = 0;
};

// The names of the files the records come from, for the messages.
struct IrisSources {
  std::string employer_file_name;    // "NAME.MPR"
  std::string contractor_file_name;  // "NAME.CTR"
};

// The rows of one contractor made ahead of their turn (IrisRowMaker): the
// row of each form it has, when no error was reported before nor for it.
struct IrisMadeRows {
  std::optional<std::string_view> nec_row, misc_row;
  bool error = false;  // an error was reported for the contractor
};

class IrisWriter {
 public:
  // Makes the payer's columns from `employer` and the profile (their
  // notes and errors reported now, once); no file is begun yet.
  IrisWriter(const data::EmployerRecord& employer, const filing::Profile& profile, IrisSources sources,
             IrisFileSinks& files, WriterReport& report);
  ~IrisWriter();
  IrisWriter(const IrisWriter&) = delete;
  IrisWriter& operator=(const IrisWriter&) = delete;

  // The rows of contractor record `record` (from 1), from its forms
  // (MapContractor with the employer): its 1099-NEC row on the NEC file,
  // its 1099-MISC row on the MISC file. A text the IRS does not take is
  // reported and returns false; from the first such error on nothing
  // more is put or begun.
  bool AddContractor(const filing::Contractor1099s& forms, int record);
  // The same for rows made ahead (what their making reported said
  // already): put only when no error was reported before; an error of
  // theirs stops the rows after them.
  bool AddMadeRows(const IrisMadeRows& made);

  // Ends the files still open, unless an error was reported.
  void Finish();

  bool Sound() const { return sound_; }
  // The forms of `form` written so far.
  std::size_t Forms(IrisForm form) const;

 private:
  class Rows;
  friend class IrisRowMaker;
  std::unique_ptr<Rows> rows_;
  bool sound_ = true;
};

// The rows of contractors made as IrisWriter makes them, each handed back
// for a writer to put in its turn: for blocks of contractors made side by
// side. What the payer's columns note and cannot hold goes to `report` at
// the making, as a writer's does: the writer says it, the maker's caller
// leaves it out.
class IrisRowMaker {
 public:
  IrisRowMaker(const data::EmployerRecord& employer, const filing::Profile& profile, IrisSources sources,
               WriterReport& report);
  ~IrisRowMaker();
  IrisRowMaker(const IrisRowMaker&) = delete;
  IrisRowMaker& operator=(const IrisRowMaker&) = delete;

  // The rows of contractor record `record` from its forms, what they write
  // other than given and cannot hold reported; valid until the next call.
  IrisMadeRows Make(const filing::Contractor1099s& forms, int record);

 private:
  class NoFiles;
  std::unique_ptr<NoFiles> no_files_;
  std::unique_ptr<IrisWriter::Rows> rows_;
  std::string nec_row_, misc_row_;
};

struct IrisFile {
  std::string name;  // "NEC-1", "MISC-2": PREFIX-name.csv
  IrisForm form;
  std::size_t forms;
  std::string bytes;  // RFC 4180, UTF-8, CRLF, a header row
};

// The files of `set` in memory, for small sets and tests: the same writer
// into strings.
struct IrisOutput {
  std::vector<IrisFile> files;  // NEC files first; none for a form without forms
  std::vector<TextNote> notes;  // texts folded or cut
  // Texts the IRS does not take; when there are any, no files.
  std::vector<RecordError> errors;
};

// The files of `set` (which must hold an employer record) for the
// profile's tax year.
IrisOutput WriteIris(const filing::FileSet& set, const filing::Profile& profile);

// One CSV row: fields quoted when they hold a comma, a quote or a line
// break, CRLF at the end.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace efile
