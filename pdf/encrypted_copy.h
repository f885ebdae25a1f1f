#pragma once
// A recipient's copy as it is sent electronically: the PDF encrypted with
// AES-256 (qpdf's library) so that it opens only with its password;
// printing it, reading it aloud and copying its text are allowed, changing
// it is not. The owner password is random and kept nowhere.

#include <string>
#include <string_view>

namespace pdf {

// `pdf` encrypted under `password`. Throws PdfFailure (naming qpdf's
// reason) when qpdf fails or finds fault with the document.
std::string EncryptedCopy(std::string_view pdf, const std::string& password);

}  // namespace pdf
