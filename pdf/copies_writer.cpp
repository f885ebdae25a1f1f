#include "pdf/copies_writer.h"

#include "pdf/forms_1099_layout.h"
#include "pdf/standard_fonts.h"
#include "pdf/w2_layout.h"
#include "pdf/w2c_layout.h"

namespace pdf {

namespace {

constexpr const char* kMediaBox = "[0 0 612 792]";

std::string FontObject(Weight weight) {
  return "<< /Type /Font /Subtype /Type1 /BaseFont /" + std::string(StandardFontName(weight)) +
         " /Encoding /WinAnsiEncoding >>";
}

}  // namespace

CopiesWriter::CopiesWriter(int tax_year, files::ByteSink& sink, std::string scratchFolder)
    : file_(sink, std::move(scratchFolder)),
      tree_(file_),
      layouts_{W2PageLayout(tax_year),
               NecPageLayout(tax_year),
               MiscPageLayout(tax_year),
               W2cPageLayout(tax_year, W2cCopy::kB),
               W2cPageLayout(tax_year, W2cCopy::kC),
               W2cPageLayout(tax_year, W2cCopy::k2),
               CorrectedLayout(NecPageLayout(tax_year)),
               CorrectedLayout(MiscPageLayout(tax_year))} {
  for (const FormLayout& layout : layouts_) slots_.emplace_back(layout);
  int regular = file_.Reserve();
  file_.WriteObject(regular, FontObject(Weight::kRegular));
  int bold = file_.Reserve();
  file_.WriteObject(bold, FontObject(Weight::kBold));
  fonts_ = "/Font << /F1 " + Reference(regular) + " /F2 " + Reference(bold) + " >>";
}

int CopiesWriter::ResourcesOf(PageKind kind) {
  int& resources = resources_[Index(kind)];
  if (resources != 0) return resources;
  stream_.Clear();
  DrawFormFrame(Layout(kind), stream_);
  int frame = file_.Reserve();
  file_.WriteStream(frame,
                    std::string("/Type /XObject /Subtype /Form /BBox ") + kMediaBox + " /Resources << " + fonts_ +
                        " >> /Filter /FlateDecode",
                    deflater_.Compress(stream_.Bytes()));
  resources = file_.Reserve();
  file_.WriteObject(resources, "<< " + fonts_ + " /XObject << /Frame " + Reference(frame) + " >> >>");
  return resources;
}

void CopiesWriter::AddPage(PageKind kind, const FormValues& values) {
  int resources = ResourcesOf(kind);
  stream_.Clear();
  stream_.DrawForm("Frame");
  DrawValues(slots_[Index(kind)], values, stream_);
  int contents = file_.Reserve();
  file_.WriteStream(contents, "/Filter /FlateDecode", deflater_.Compress(stream_.Bytes()));
  PageTree::NextPage page = tree_.AddPage();
  file_.WriteObject(page.number, "<< /Type /Page /Parent " + Reference(page.parent) + " /MediaBox " + kMediaBox +
                                     " /Resources " + Reference(resources) + " /Contents " + Reference(contents) +
                                     " >>");
}

void CopiesWriter::Finish() {
  int root = tree_.Finish();
  int catalog = file_.Reserve();
  file_.WriteObject(catalog, "<< /Type /Catalog /Pages " + Reference(root) + " >>");
  file_.Finish(catalog);
}

}  // namespace pdf
