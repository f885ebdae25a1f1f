#include "commands/copies_document.h"

#include <ostream>

#include "commands/command_line.h"
#include "files/record_file.h"
#include "files/output_file.h"
#include "pdf/copies_writer.h"

namespace commands {

namespace {

// Every page into the one document.
class OneDocument : public CopiesDestination {
 public:
  explicit OneDocument(pdf::CopiesWriter& writer) : writer_(writer) {}
  void Employee(int, const filing::W2Boxes&, const pdf::FormValues& w2) override {
    writer_.AddPage(pdf::PageKind::kW2, w2);
  }
  void Contractor(int, const filing::Contractor1099s&, const pdf::FormValues* nec,
                  const pdf::FormValues* misc) override {
    if (nec != nullptr) writer_.AddPage(pdf::PageKind::kNec, *nec);
    if (misc != nullptr) writer_.AddPage(pdf::PageKind::kMisc, *misc);
  }

 private:
  pdf::CopiesWriter& writer_;
};

}  // namespace

int WriteOneDocument(const CopiesPassInputs& inputs, const std::string& output, files::FileSteps& steps,
                     std::ostream& out, std::ostream& messages) {
  files::OutputFile sink(output, steps);
  pdf::CopiesWriter writer(inputs.taxYear->year, sink, files::DirectoryPart(sink.Target()));
  OneDocument destination(writer);
  CopiesPassResult copies = RunCopiesPass(inputs, messages, &destination);
  if (copies.errors.Count() > 0) {
    messages << copies.errors.RefusalLine("the PDF copies") << '\n';
    return kExitDataErrors;
  }
  int pages = copies.Pages();
  if (pages == 0) {
    messages << inputs.fileSetName << ": no copies to draw, " << output << " not written\n";
    return kExitDone;
  }
  writer.Finish();
  sink.Commit();
  out << "wrote " << output << ": " << pages << (pages == 1 ? " page" : " pages") << " (" << copies.w2Pages
            << " W-2, " << copies.necPages << " 1099-NEC, " << copies.miscPages << " 1099-MISC)\n";
  return kExitDone;
}

}  // namespace commands
