#include "pdf/copies_writer.h"

#include "pdf/form_drawing.h"
#include "pdf/forms_1099_layout.h"
#include "pdf/w2_layout.h"
#include "pdf/w2c_layout.h"

namespace pdf {

CopiesWriter::CopiesWriter(int tax_year)
    : layouts_{W2PageLayout(tax_year),
               NecPageLayout(tax_year),
               MiscPageLayout(tax_year),
               W2cPageLayout(tax_year, W2cCopy::kB),
               W2cPageLayout(tax_year, W2cCopy::kC),
               W2cPageLayout(tax_year, W2cCopy::k2),
               CorrectedLayout(NecPageLayout(tax_year)),
               CorrectedLayout(MiscPageLayout(tax_year))} {}

void CopiesWriter::AddPage(PageKind kind, const FormValues& values) {
  const FormLayout& layout = Layout(kind);
  HPDF_Page page = document_.AddLetterPage();
  // The values go into the page's own stream; the frame follows in the
  // shared one (nothing of the two overlaps, so the order does not show).
  DrawValues(document_, page, layout, values);
  HPDF_Dict& frame = frames_[Index(kind)];
  if (frame == nullptr) {
    HPDF_Page_New_Content_Stream(page, &frame);
    DrawFormFrame(document_, page, layout);
  } else {
    HPDF_Page_Insert_Shared_Content_Stream(page, frame);
  }
  document_.ThrowIfFailed();
  ++page_count_;
}

std::vector<std::uint8_t> CopiesWriter::Finish() { return document_.Save(); }

}  // namespace pdf
