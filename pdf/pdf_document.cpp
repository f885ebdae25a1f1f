#include "pdf/pdf_document.h"

#include <cstdio>
#include <string>

namespace pdf {

void PdfDocument::OnError(HPDF_STATUS error, HPDF_STATUS detail, void* failure) {
  auto* first = static_cast<Failure*>(failure);
  if (first->error != HPDF_OK) return;
  first->error = error;
  first->detail = detail;
}

PdfDocument::PdfDocument() {
  doc_ = HPDF_New(&PdfDocument::OnError, &failure_);
  if (doc_ == nullptr) throw PdfFailure("the PDF library could not start (out of memory)");
  HPDF_SetCompressionMode(doc_, HPDF_COMP_ALL);
  regular_ = HPDF_GetFont(doc_, "Helvetica", "WinAnsiEncoding");
  bold_ = HPDF_GetFont(doc_, "Helvetica-Bold", "WinAnsiEncoding");
  ThrowIfFailed();
}

PdfDocument::~PdfDocument() { HPDF_Free(doc_); }

HPDF_Page PdfDocument::AddLetterPage() {
  HPDF_Page page = HPDF_AddPage(doc_);
  HPDF_Page_SetWidth(page, kLetterWidth);
  HPDF_Page_SetHeight(page, kLetterHeight);
  // Registers the fonts as the page's F1 and F2, the names a shared
  // stream drawn on the first page uses.
  HPDF_Page_BeginText(page);
  HPDF_Page_SetFontAndSize(page, regular_, 9);
  HPDF_Page_SetFontAndSize(page, bold_, 9);
  HPDF_Page_EndText(page);
  ThrowIfFailed();
  return page;
}

void PdfDocument::ThrowIfFailed() const {
  if (failure_.error == HPDF_OK) return;
  char code[48];
  std::snprintf(code, sizeof code, "0x%04X (detail %u)", static_cast<unsigned>(failure_.error),
                static_cast<unsigned>(failure_.detail));
  throw PdfFailure(std::string("the PDF library failed with error ") + code);
}

std::vector<std::uint8_t> PdfDocument::Save() {
  ThrowIfFailed();
  HPDF_SaveToStream(doc_);
  ThrowIfFailed();
  std::vector<std::uint8_t> bytes(HPDF_GetStreamSize(doc_));
  HPDF_UINT32 size = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ReadFromStream(doc_, bytes.data(), &size);
  ThrowIfFailed();
  bytes.resize(size);
  return bytes;
}

}  // namespace pdf
