#include "pdf/page_tree.h"

#include <algorithm>

namespace pdf {

PageTree::PageTree(PdfFile& file, int fanOut) : file_(file), fanOut_(static_cast<std::size_t>(std::max(fanOut, 2))) {}

void PageTree::WriteNode(const OpenNode& node, int parent) {
  std::string body = "<< /Type /Pages";
  if (parent != 0) body += " /Parent " + Reference(parent);
  body += " /Count " + std::to_string(node.count) + " /Kids [";
  for (std::size_t at = 0; at < node.kids.size(); ++at) {
    if (at > 0) body += ' ';
    body += Reference(node.kids[at]);
  }
  body += "] >>";
  file_.WriteObject(node.number, body);
}

int PageTree::AddKid(std::size_t level, int kid, long long pages) {
  if (level == levels_.size()) levels_.push_back({});
  OpenNode& node = levels_[level];
  if (node.kids.size() == fanOut_) {
    // Full, and a sibling is coming: it goes under the level above.
    OpenNode full = std::move(node);
    int parent = AddKid(level + 1, full.number, full.count);
    WriteNode(full, parent);
    levels_[level] = {};
  }
  OpenNode& open = levels_[level];
  if (open.number == 0) open.number = file_.Reserve();
  open.kids.push_back(kid);
  open.count += pages;
  return open.number;
}

PageTree::NextPage PageTree::AddPage() {
  NextPage page;
  page.number = file_.Reserve();
  page.parent = AddKid(0, page.number, 1);
  ++pages_;
  return page;
}

int PageTree::Finish() {
  if (levels_.empty()) {
    OpenNode empty;
    empty.number = file_.Reserve();
    WriteNode(empty, 0);
    return empty.number;
  }
  // Each open node goes under the open node of the level above; the top
  // level's one node is the root.
  for (std::size_t level = 0; level + 1 < levels_.size(); ++level) {
    OpenNode node = std::move(levels_[level]);
    if (node.kids.empty()) continue;
    int parent = AddKid(level + 1, node.number, node.count);
    WriteNode(node, parent);
  }
  const OpenNode& root = levels_.back();
  WriteNode(root, 0);
  return root.number;
}

}  // namespace pdf
