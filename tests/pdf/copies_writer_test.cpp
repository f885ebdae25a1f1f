#include "pdf/copies_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <stdexcept>

#include "tests/support/pdf_reading.h"
#include "tests/support/temp_dir.h"

namespace {

using pdf::PageKind;

// The widest value each slot can get: the largest amount the check lets
// through, texts as long as their record fields.
pdf::FormValues WidestValues(const pdf::FormLayout& layout) {
  pdf::FormValues values;
  std::set<std::string> seen;
  for (const pdf::ValueSlot& slot : layout.slots) {
    if (!seen.insert(slot.id).second) continue;
    std::string text = "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW";  // 30 characters: a name or street
    if (slot.align == pdf::Align::kRight) text = "999999999.99";
    if (slot.frame.width < 30) text = slot.size < 9 ? "X" : "WW";  // a check box, a state or a code
    if (slot.id.ends_with(".label")) text = "BENEFITS";
    if (slot.id == "c" || slot.id == "payer") text = "ACME TOOLS INC\n100 MAIN ST\nSUITE 5\nSPRINGFIELD, IL 62701-1234";
    if (slot.id == "payer") text += "\n2175550100";
    values.push_back({slot.id, text});
  }
  return values;
}

std::string Save(pdf::CopiesWriter& writer, const std::string& bytes, const std::string& name) {
  writer.Finish();
  FILE* file = std::fopen(name.c_str(), "wb");
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  return name;
}

// Each kind of page twice: the second page draws its frame from the
// shared stream, and every value, however wide, stays in its box there too.
TEST(CopiesWriter, EveryValueInItsBoxOnFirstAndLaterPagesOfEachKind) {
  testing_support::TempDir dir;
  for (int year : {2025, 2026}) {
    std::string bytes;
    files::StringSink sink(bytes);
    pdf::CopiesWriter writer(year, sink);
    const PageKind kinds[] = {PageKind::kW2, PageKind::kNec, PageKind::kMisc};
    for (PageKind kind : kinds) writer.AddPage(kind, WidestValues(writer.Layout(kind)));
    for (PageKind kind : kinds) writer.AddPage(kind, WidestValues(writer.Layout(kind)));
    std::string file = Save(writer, bytes, "copies.pdf");
    ASSERT_TRUE(testing_support::QpdfCheckPasses(file));
    ASSERT_EQ(testing_support::PdfPageCount(file), 6);
    std::vector<testing_support::PdfWord> words = testing_support::PdfWords(file);
    for (int page = 1; page <= 6; ++page) {
      PageKind kind = kinds[(page - 1) % 3];
      const pdf::FormLayout& layout = writer.Layout(kind);
      EXPECT_EQ(testing_support::MisplacedValues(words, page, layout, WidestValues(layout)), "")
          << year << " page " << page;
    }
    // The shared frame reaches the later pages with its fonts.
    std::string later = testing_support::PdfLayoutText(file, 4);
    EXPECT_NE(later.find("Wages, tips, other compensation"), std::string::npos);
    EXPECT_NE(later.find("Copy 2\u2014To Be Filed With Employee's State, City, or Local Income Tax Return."),
              std::string::npos);
    EXPECT_NE(testing_support::PdfLayoutText(file, 6).find("Miscellaneous"), std::string::npos);
  }
}

// The frame is drawn once: each further page costs only its values.
TEST(CopiesWriter, LaterPagesHoldOnlyTheirValues) {
  auto size = [](int pages) {
    std::string bytes;
    files::StringSink sink(bytes);
    pdf::CopiesWriter writer(2026, sink);
    for (int page = 0; page < pages; ++page) writer.AddPage(PageKind::kW2, WidestValues(writer.Layout(PageKind::kW2)));
    writer.Finish();
    return static_cast<double>(bytes.size());
  };
  double perPage = (size(41) - size(1)) / 40;
  EXPECT_LT(perPage, 1500) << "bytes per W-2 page";
}

TEST(CopiesWriter, AValueWithoutABoxIsAFaultOfTheCaller) {
  std::string bytes;
  files::StringSink sink(bytes);
  pdf::CopiesWriter writer(2025, sink);
  EXPECT_THROW(writer.AddPage(PageKind::kNec, {{"12a", "1.00"}}), std::logic_error);
  EXPECT_THROW(writer.AddPage(PageKind::kW2, {{"14a", "1.00"}}), std::logic_error);  // 14a only from 2026
}

}  // namespace
