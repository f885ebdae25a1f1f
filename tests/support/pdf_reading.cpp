#include "tests/support/pdf_reading.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

namespace testing_support {

namespace {

std::string Output(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string text;
  if (!pipe) return text;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, got);
  return text;
}

std::string Attribute(const std::string& tag, const std::string& name) {
  std::size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return {};
  at += name.size() + 3;
  return tag.substr(at, tag.find('"', at) - at);
}

std::string Unescaped(std::string text) {
  const std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""},
                                                           {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string(entity).size(), plain);
    }
  }
  return text;
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

bool CentreIn(const PdfWord& word, const pdf::Rect& frame) {
  constexpr float kSlack = 1;
  float x = (word.xMin + word.xMax) / 2;
  float y = (word.yMin + word.yMax) / 2;
  return x >= frame.x - kSlack && x <= frame.x + frame.width + kSlack && y >= frame.y - kSlack &&
         y <= frame.y + frame.height + kSlack;
}

}  // namespace

std::vector<PdfWord> PdfWords(const std::string& file) {
  std::string html = Output("pdftotext -bbox '" + file + "' - 2>/dev/null");
  std::vector<PdfWord> words;
  int page = 0;
  for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
    std::size_t end = html.find('>', at);
    std::string tag = html.substr(at, end - at + 1);
    if (tag.rfind("<page ", 0) == 0) ++page;
    if (tag.rfind("<word ", 0) != 0) continue;
    PdfWord word;
    word.page = page;
    word.xMin = std::stof(Attribute(tag, "xMin"));
    word.yMin = std::stof(Attribute(tag, "yMin"));
    word.xMax = std::stof(Attribute(tag, "xMax"));
    word.yMax = std::stof(Attribute(tag, "yMax"));
    std::size_t close = html.find("</word>", end);
    word.text = Unescaped(html.substr(end + 1, close - end - 1));
    words.push_back(word);
  }
  return words;
}

std::string PdfLayoutText(const std::string& file, int page) {
  std::string pages = page == 0 ? "" : " -f " + std::to_string(page) + " -l " + std::to_string(page);
  return Output("pdftotext -layout" + pages + " '" + file + "' - 2>/dev/null");
}

int PdfPageCount(const std::string& file) {
  std::string info = Output("pdfinfo '" + file + "' 2>/dev/null");
  std::size_t at = info.find("Pages:");
  return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

bool QpdfCheckPasses(const std::string& file) {
  return std::system(("qpdf --check '" + file + "' >/dev/null 2>&1").c_str()) == 0;
}

std::string MisplacedValues(const std::vector<PdfWord>& words, int page, const pdf::FormLayout& layout,
                            const pdf::FormValues& values) {
  std::string problems;
  for (const pdf::ValueSlot& slot : layout.slots) {
    for (const pdf::BoxValue& value : values) {
      if (value.id != slot.id) continue;
      std::vector<std::string> wanted = Words(value.text);
      std::size_t found = 0;
      for (const PdfWord& word : words) {
        if (found < wanted.size() && word.page == page && word.text == wanted[found] && CentreIn(word, slot.frame)) {
          ++found;
        }
      }
      if (found != wanted.size()) {
        problems += "box " + slot.id + ": \"" + value.text + "\" not within its frame at x " +
                    std::to_string(slot.frame.x) + ", y " + std::to_string(slot.frame.y) + "\n";
      }
    }
  }
  return problems;
}

}  // namespace testing_support
