#pragma once
// Reading a PDF back as a person's tools see it: its words with their
// boxes (pdftotext -bbox), its text (pdftotext -layout), its page count
// (pdfinfo) and qpdf --check's verdict.

#include <string>
#include <vector>

#include "pdf/form_layout.h"
#include "pdf/form_values.h"

namespace testing_support {

struct PdfWord {
  int page = 0;  // from 1
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // points from the page's top left
  std::string text;
};

std::vector<PdfWord> PdfWords(const std::string& file);
// The text of one page (0: all pages), laid out as on the page.
std::string PdfLayoutText(const std::string& file, int page = 0);
int PdfPageCount(const std::string& file);
// True when qpdf --check finds no error.
bool QpdfCheckPasses(const std::string& file);

// What is wrong with the value placement of one page: for each slot of
// `layout` with a value, every word of the value must stand in the slot's
// frame, in order. One line per misplaced value; empty when all are in
// their boxes.
std::string MisplacedValues(const std::vector<PdfWord>& words, int page, const pdf::FormLayout& layout,
                            const pdf::FormValues& values);

}  // namespace testing_support
