#include "pdf/pdf_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "pdf/content_stream.h"
#include "pdf/cross_reference.h"
#include "pdf/page_tree.h"
#include "tests/support/pdf_reading.h"
#include "tests/support/temp_dir.h"

namespace {

// The offsets of entries 1 to `count` of a written table.
std::vector<std::uint64_t> TableOffsets(const std::string& table, int count) {
  std::vector<std::uint64_t> offsets;
  std::size_t at = table.find('\n', table.find('\n') + 1) + 1 + 20;  // after "xref", "0 N" and entry 0
  for (int number = 1; number <= count; ++number, at += 20) offsets.push_back(std::stoull(table.substr(at, 10)));
  return offsets;
}

// Entries placed long after they were reserved, and after their part of
// the table went to the temporary file, come back in number order.
TEST(CrossReference, EntriesPlacedInAnyOrderAcrossTheSpilledPart) {
  testing_support::TempDir dir;
  pdf::CrossReference xref(".", 3);
  for (int number = 1; number <= 10; ++number) EXPECT_EQ(xref.Reserve(), number);
  const int kOrder[] = {4, 10, 1, 7, 2, 9, 3, 8, 5, 6};
  for (int number : kOrder) xref.Place(number, 1000 + static_cast<std::uint64_t>(number) * 17);
  std::string table;
  files::StringSink sink(table);
  xref.Write(sink);
  EXPECT_EQ(table.substr(0, 30), "xref\n0 11\n0000000000 65535 f \n");
  EXPECT_EQ(table.size(), 10 + 11 * 20U);
  std::vector<std::uint64_t> offsets = TableOffsets(table, 10);
  for (int number = 1; number <= 10; ++number) EXPECT_EQ(offsets[number - 1], 1000U + number * 17U) << number;
  EXPECT_EQ(table.substr(10 + 20, 20), "0000001017 00000 n \n");
}

// Page counts around the fan-out's powers: every page at the same depth,
// the counts of the nodes right (qpdf checks the tree), in order.
TEST(PageTree, AnyCountOfPagesInOrder) {
  testing_support::TempDir dir;
  for (int pages : {0, 1, 3, 4, 9, 10, 28}) {
    SCOPED_TRACE(std::to_string(pages) + " pages");
    std::string bytes;
    files::StringSink sink(bytes);
    pdf::PdfFile file(sink, ".");
    int font = file.Reserve();
    file.WriteObject(font, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    pdf::PageTree tree(file, 3);
    for (int page = 1; page <= pages; ++page) {
      pdf::ContentStream stream;
      stream.BeginText();
      stream.Font(pdf::Weight::kRegular, 12);
      stream.ShowText(72, 700, "page " + std::to_string(page));
      stream.EndText();
      int contents = file.Reserve();
      file.WriteStream(contents, "", stream.Bytes());
      pdf::PageTree::NextPage next = tree.AddPage();
      file.WriteObject(next.number, "<< /Type /Page /Parent " + pdf::Reference(next.parent) +
                                        " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                                        pdf::Reference(font) + " >> >> /Contents " + pdf::Reference(contents) +
                                        " >>");
    }
    int root = tree.Finish();
    int catalog = file.Reserve();
    file.WriteObject(catalog, "<< /Type /Catalog /Pages " + pdf::Reference(root) + " >>");
    file.Finish(catalog);
    FILE* out = std::fopen("tree.pdf", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    ASSERT_TRUE(testing_support::QpdfCheckPasses("tree.pdf"));
    if (pages == 0) continue;
    EXPECT_EQ(testing_support::PdfPageCount("tree.pdf"), pages);
    for (int page : {1, pages / 2 + 1, pages}) {
      std::string text = testing_support::PdfLayoutText("tree.pdf", page);
      EXPECT_NE(text.find("page " + std::to_string(page) + "\n"), std::string::npos) << page << ": " << text;
    }
  }
}

TEST(ContentStream, NumbersToAThousandthAndTextPositionsThatNeverDrift) {
  pdf::ContentStream stream;
  stream.Rectangle(18, 754.0004F, -0.25F, 1234.5678F);
  stream.BeginText();
  stream.ShowText(21.1F, 759.3F, "(a) \\");
  stream.ShowText(21.1F, 749.15F, "b");
  stream.ShowText(0, 0, "c");
  stream.EndText();
  EXPECT_EQ(stream.Bytes(),
            "18 754 -0.25 1234.568 re\n"
            "BT\n"
            "21.1 759.3 Td\n(\\(a\\) \\\\) Tj\n"
            "0 -10.15 Td\n(b) Tj\n"
            "-21.1 -749.15 Td\n(c) Tj\n"
            "ET\n");
}

}  // namespace
