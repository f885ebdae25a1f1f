#include "commands/copies_each.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <ostream>

#include "commands/command_line.h"
#include "commands/command_output.h"
#include "files/byte_sink.h"
#include "pdf/copies_writer.h"
#include "pdf/encrypted_copy.h"
#include "platform/run_end.h"

namespace commands {

namespace {

void MakeFolder(const std::string& folder) {
  if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
    struct stat info;
    if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return;
    throw CommandFailure(folder + ": not a folder");
  }
  throw CommandFailure(folder + ": cannot be made: " + std::strerror(errno));
}

// Writes each recipient's file as its copies come, and remembers which
// files it wrote.
class EachCopyDestination : public CopiesDestination {
 public:
  EachCopyDestination(const std::string& fileSetName, const std::string& folder, int taxYear)
      : fileSetName_(fileSetName), folder_(folder), taxYear_(taxYear) {}

  void Employee(int record, const filing::W2Boxes& boxes, const pdf::FormValues& w2) override {
    std::string bytes;
    files::StringSink sink(bytes);
    pdf::CopiesWriter writer(taxYear_, sink, folder_);
    writer.AddPage(pdf::PageKind::kW2, w2);
    writer.Finish();
    std::string name = boxes.lastName.empty() || boxes.firstName.empty() ? boxes.lastName + boxes.firstName
                                                                          : boxes.lastName + " " + boxes.firstName;
    Write(CopyFileName("W2", record, name), bytes, CopyPassword(boxes.Ssn(), boxes.zip));
    ++w2Files_;
  }

  void Contractor(int record, const filing::Contractor1099s& forms, const pdf::FormValues* nec,
                  const pdf::FormValues* misc) override {
    std::string bytes;
    files::StringSink sink(bytes);
    pdf::CopiesWriter writer(taxYear_, sink, folder_);
    if (nec != nullptr) writer.AddPage(pdf::PageKind::kNec, *nec);
    if (misc != nullptr) writer.AddPage(pdf::PageKind::kMisc, *misc);
    writer.Finish();
    Write(CopyFileName("1099", record, forms.recipient.name), bytes,
          CopyPassword(forms.recipient.tin, forms.recipient.zip));
    ++contractorFiles_;
  }

  int Written() const { return w2Files_ + contractorFiles_; }
  int W2Files() const { return w2Files_; }
  int ContractorFiles() const { return contractorFiles_; }
  // "3 files (W2-001-DOE-JANE.pdf to 1099-002-ROSE-PARTS-LLC.pdf)".
  std::string WrittenText() const {
    std::string text = std::to_string(Written()) + (Written() == 1 ? " file" : " files");
    if (Written() == 1) return text + " (" + first_ + ")";
    if (Written() > 1) text += " (" + first_ + " to " + last_ + ")";
    return text;
  }

 private:
  void Write(const std::string& name, const std::string& pdf, const std::string& password) {
    WriteOutput(fileSetName_, folder_ + "/" + name, pdf::EncryptedCopy(pdf, password));
    if (first_.empty()) first_ = name;
    last_ = name;
  }

  std::string fileSetName_;
  std::string folder_;
  int taxYear_;
  int w2Files_ = 0;
  int contractorFiles_ = 0;
  std::string first_, last_;
};

std::string FailureText(const std::exception& failure) {
  if (const auto* end = dynamic_cast<const platform::RunEnd*>(&failure)) {
    return end->Reason().empty() ? end->Text() : end->Reason();
  }
  return failure.what();
}

}  // namespace

std::string CopyFileName(const char* kind, int record, const std::string& name) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", record);
  std::string text = std::string(kind) + "-" + number + "-";
  bool hyphen = true;
  for (char c : name) {
    bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (kept) {
      text += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
      hyphen = false;
    } else if (!hyphen) {
      text += '-';
      hyphen = true;
    }
  }
  while (text.back() == '-') text.pop_back();
  return text + ".pdf";
}

int WriteEachCopy(const CopiesPassInputs& inputs, const std::string& folder, std::ostream& out,
                  std::ostream& messages) {
  CopiesPassResult checked = RunCopiesPass(inputs, messages, nullptr);
  if (checked.errors.Count() > 0) {
    messages << checked.errors.RefusalLine("the PDF copies") << '\n';
    return kExitDataErrors;
  }
  if (checked.Pages() == 0) {
    messages << inputs.fileSetName << ": no copies to draw, nothing written in " << folder << '\n';
    return kExitDone;
  }
  MakeFolder(folder);
  EachCopyDestination destination(inputs.fileSetName, folder, inputs.taxYear->year);
  std::ostream unsaid(nullptr);  // the findings were said in the first pass
  try {
    CopiesPassResult drawn = RunCopiesPass(inputs, unsaid, &destination);
    if (drawn.errors.Count() > 0) {
      throw CommandFailure(inputs.fileSetName + ": the records changed while the copies were written");
    }
  } catch (const std::exception& failure) {
    throw CommandFailure(FailureText(failure) + "\nyearend: " + folder + ": " + destination.WrittenText() +
                         " written before the failure, the others not");
  }
  out << "wrote " << destination.Written() << (destination.Written() == 1 ? " file" : " files") << " in " << folder
      << " (" << destination.W2Files() << " W-2, " << destination.ContractorFiles()
      << " 1099), each opened with its recipient's password\n";
  return kExitDone;
}

}  // namespace commands
