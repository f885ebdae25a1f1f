#pragma once
// A PDF file written front to back into a byte sink: numbered objects,
// each written whole once its bytes are known, then the cross-reference
// table and the trailer. Nothing of an object is kept once it is written.

#include <cstdint>
#include <string>
#include <string_view>

#include "files/byte_sink.h"
#include "pdf/cross_reference.h"

namespace pdf {

class PdfFile {
 public:
  // Writes the header. `scratchFolder` is where the cross-reference
  // table spills when it grows large (see CrossReference).
  PdfFile(files::ByteSink& sink, std::string scratchFolder);

  // A number for an object to be written now or later.
  int Reserve() { return xref_.Reserve(); }
  // Writes object `number` with `body` (a dictionary, an array, ...).
  void WriteObject(int number, std::string_view body);
  // Writes object `number` as a stream of `data`, its dictionary made of
  // `entries` ("/Filter /FlateDecode", without the brackets) and /Length.
  void WriteStream(int number, std::string_view entries, std::string_view data);
  // Writes the cross-reference table and the trailer naming `catalog`.
  void Finish(int catalog);

  std::uint64_t BytesWritten() const { return offset_; }

 private:
  void Put(std::string_view bytes);
  void Begin(int number);

  files::ByteSink& sink_;
  CrossReference xref_;
  std::uint64_t offset_ = 0;
  std::string head_;  // reused for each object's first line
};

// "12 0 R".
std::string Reference(int number);

}  // namespace pdf
