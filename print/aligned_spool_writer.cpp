#include "print/aligned_spool_writer.h"

#include <algorithm>
#include <string_view>

#include "platform/run_end.h"

namespace print {

namespace {

std::int64_t BytesOf(const std::vector<const PageText*>& texts) {
  std::int64_t bytes = 0;
  for (const PageText* text : texts) bytes += static_cast<std::int64_t>(text->text.size());
  return bytes;
}

// The offset, into the texts one after the other, of the last page end
// within their first `bytes`; -1 when none is.
std::int64_t LastPageEndWithin(const std::vector<const PageText*>& texts, std::int64_t bytes) {
  std::int64_t last = -1;
  std::int64_t textStart = 0;
  for (const PageText* text : texts) {
    if (bytes < textStart) break;
    const auto& ends = text->pageEnds;
    auto past = std::upper_bound(ends.begin(), ends.end(), static_cast<std::size_t>(bytes - textStart));
    if (past != ends.begin()) last = textStart + static_cast<std::int64_t>(*(past - 1));
    textStart += static_cast<std::int64_t>(text->text.size());
  }
  return last;
}

// The first `bytes` of the texts one after the other, as views.
std::vector<std::string_view> FirstBytesOf(const std::vector<const PageText*>& texts, std::int64_t bytes) {
  std::vector<std::string_view> views;
  for (const PageText* text : texts) {
    if (bytes <= 0) break;
    std::string_view view = std::string_view(text->text).substr(0, static_cast<std::size_t>(bytes));
    views.push_back(view);
    bytes -= static_cast<std::int64_t>(view.size());
  }
  return views;
}

// Drops the first `bytes` of `page` with the page ends among them.
void DropFront(PageText& page, std::size_t bytes) {
  page.text.erase(0, bytes);
  auto& ends = page.pageEnds;
  ends.erase(ends.begin(), std::upper_bound(ends.begin(), ends.end(), bytes));
  for (std::size_t& end : ends) end -= bytes;
}

// Appends the bytes of `part` from `from` on, with their page ends.
void AppendFrom(PageText& page, const PageText& part, std::size_t from) {
  const std::size_t shift = page.text.size() - from;
  page.text.append(part.text, from);
  for (auto end = std::upper_bound(part.pageEnds.begin(), part.pageEnds.end(), from); end != part.pageEnds.end();
       ++end) {
    page.pageEnds.push_back(*end + shift);
  }
}

}  // namespace

void AlignedSpoolWriter::Write(std::span<const PageText> parts) { WriteHeldAnd(parts, false); }

void AlignedSpoolWriter::Flush() {
  if (!held_.Empty()) WriteHeldAnd({}, true);
}

void AlignedSpoolWriter::WriteHeldAnd(std::span<const PageText> parts, bool all) {
  texts_.assign(1, &held_);
  for (const PageText& part : parts) texts_.push_back(&part);
  const std::int64_t bytes = BytesOf(texts_);
  const std::int64_t start = printer_.SpoolLength();
  if (start < 0) {
    all = true;  // no offset to align to
  } else if (wholeEnd_ < 0) {
    wholeEnd_ = start;
  }
  const std::int64_t upTo = all ? bytes : (start + bytes) / kSpoolAlignment * kSpoolAlignment - start;
  if (upTo > 0) {
    try {
      printer_.Write(FirstBytesOf(texts_, upTo));
    } catch (const platform::RunEnd&) {
      CutBackToWholePages(start);
      throw;
    }
    std::int64_t lastEnd = LastPageEndWithin(texts_, upTo);
    if (start >= 0 && lastEnd >= 0) wholeEnd_ = start + lastEnd;
  }
  HoldFrom(std::max<std::int64_t>(upTo, 0));
}

void AlignedSpoolWriter::HoldFrom(std::int64_t from) {
  auto skip = static_cast<std::size_t>(from);
  const std::size_t fromHeld = std::min(skip, held_.text.size());
  DropFront(held_, fromHeld);
  skip -= fromHeld;
  for (std::size_t i = 1; i < texts_.size(); ++i) {
    const PageText& part = *texts_[i];
    if (skip >= part.text.size()) {
      skip -= part.text.size();
      continue;
    }
    AppendFrom(held_, part, skip);
    skip = 0;
  }
  texts_.clear();
}

void AlignedSpoolWriter::CutBackToWholePages(std::int64_t start) {
  const std::int64_t after = printer_.SpoolLength();
  if (start >= 0 && after >= 0 && wholeEnd_ >= 0) {
    std::int64_t lastEnd = LastPageEndWithin(texts_, after - start);
    std::int64_t keep = lastEnd >= 0 ? start + lastEnd : wholeEnd_;
    if (after > keep) printer_.CutSpoolTo(keep);
  }
  held_.Clear();
  texts_.clear();
}

}  // namespace print
