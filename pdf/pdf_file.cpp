#include "pdf/pdf_file.h"

namespace pdf {

std::string Reference(int number) { return std::to_string(number) + " 0 R"; }

PdfFile::PdfFile(files::ByteSink& sink, std::string scratchFolder) : sink_(sink), xref_(std::move(scratchFolder)) {
  // The second line's bytes above 127 mark the file as binary.
  Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

void PdfFile::Put(std::string_view bytes) {
  sink_.Put(bytes);
  offset_ += bytes.size();
}

void PdfFile::Begin(int number) {
  xref_.Place(number, offset_);
  head_ = std::to_string(number);
  head_ += " 0 obj\n";
}

void PdfFile::WriteObject(int number, std::string_view body) {
  Begin(number);
  head_ += body;
  head_ += "\nendobj\n";
  Put(head_);
}

void PdfFile::WriteStream(int number, std::string_view entries, std::string_view data) {
  Begin(number);
  head_ += "<< ";
  if (!entries.empty()) {
    head_ += entries;
    head_ += ' ';
  }
  head_ += "/Length ";
  head_ += std::to_string(data.size());
  head_ += " >>\nstream\n";
  Put(head_);
  Put(data);
  Put("\nendstream\nendobj\n");
}

void PdfFile::Finish(int catalog) {
  std::uint64_t xrefOffset = offset_;
  xref_.Write(sink_);
  std::string trailer = "trailer\n<< /Size " + std::to_string(xref_.Size()) + " /Root " + Reference(catalog) +
                        " >>\nstartxref\n" + std::to_string(xrefOffset) + "\n%%EOF\n";
  sink_.Put(trailer);
}

}  // namespace pdf
