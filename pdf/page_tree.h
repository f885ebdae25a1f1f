#pragma once
// The page tree of a PDF written in one pass: pages in order under /Pages
// nodes of at most `fanOut` kids each, every page at the same depth, so
// that no array grows with the page count and any count of pages works.
// A node is written once it is full and the next kid comes, or at the end;
// only the open node of each level is held.

#include <vector>

#include "pdf/pdf_file.h"

namespace pdf {

class PageTree {
 public:
  explicit PageTree(PdfFile& file, int fanOut = 32);

  // The number of the next page's object, whose /Parent it tells.
  struct NextPage {
    int number = 0;
    int parent = 0;
  };
  NextPage AddPage();
  int PageCount() const { return pages_; }

  // Writes the nodes still open; the root's number.
  int Finish();

 private:
  struct OpenNode {
    int number = 0;
    std::vector<int> kids;
    long long count = 0;  // pages under it
  };
  // Adds `kid` (with `pages` under it) to the open node of `level`; the
  // number of the node it went into.
  int AddKid(std::size_t level, int kid, long long pages);
  void WriteNode(const OpenNode& node, int parent);

  PdfFile& file_;
  std::size_t fanOut_;
  std::vector<OpenNode> levels_;  // levels_[0] holds pages
  int pages_ = 0;
};

}  // namespace pdf
