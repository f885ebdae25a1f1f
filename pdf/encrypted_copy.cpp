#include "pdf/encrypted_copy.h"

// qpdf's headers without its old PointerHolder: this code uses none.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <random>

#include "pdf/pdf_failure.h"

namespace pdf {

namespace {

std::string RandomOwnerPassword() {
  std::random_device source;
  const char kDigits[] = "0123456789abcdef";
  std::string password;
  for (int index = 0; index < 32; ++index) password += kDigits[source() % 16];
  return password;
}

}  // namespace

std::string EncryptedCopy(std::string_view pdf, const std::string& password) {
  try {
    QPDF document;
    document.setSuppressWarnings(true);
    document.processMemoryFile("copy", pdf.data(), pdf.size());
    QPDFWriter writer(document);
    writer.setOutputMemory();
    std::string owner = RandomOwnerPassword();
    writer.setR6EncryptionParameters(password.c_str(), owner.c_str(), true, true, false, false, false, false,
                                     qpdf_r3p_full, true);
    writer.write();
    if (document.anyWarnings()) {
      std::vector<QPDFExc> warnings = document.getWarnings();
      throw PdfFailure("encrypting the copy: " + (warnings.empty() ? std::string("warning") : warnings[0].what()));
    }
    std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
  } catch (const PdfFailure&) {
    throw;
  } catch (const std::exception& failure) {
    throw PdfFailure(std::string("encrypting the copy: ") + failure.what());
  }
}

}  // namespace pdf
