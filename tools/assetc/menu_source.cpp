#include "menu_source.h"

#include <map>
#include <stdexcept>
#include <string_view>

#include "cp437_text.h"

namespace assetc {

namespace {

struct MenuBlock {
  int firstLine = 0;
  int headings = 0;
  int items = 0;
  bool ended = false;
};

const std::map<std::string, int> kRequiredItems = {{"001", 6}, {"002", 3}, {"003", 3}};

bool IsComment(std::string_view line) { return !line.empty() && line.front() == '#'; }

std::string MenuLineBytes(const SourceFile& source, int lineNumber) {
  try {
    std::string bytes = ToCp437(DecodeUtf8(source.lines[static_cast<std::size_t>(lineNumber - 1)]));
    for (char c : bytes) {
      if (c == '\r' || c == '\n' || c == '\x1A') {
        source.Fail(lineNumber, "a character that code page 437 puts at code " +
                                    std::to_string(static_cast<unsigned char>(c)) +
                                    ", which would end the line or the file");
      }
    }
    return bytes;
  } catch (const std::invalid_argument& bad) {
    source.Fail(lineNumber, bad.what());
  }
}

void CheckLengths(const SourceFile& source, int lineNumber, const std::string& bytes) {
  if (bytes.size() > kMenuLineLimit) {
    source.Fail(lineNumber, "line of " + std::to_string(bytes.size()) + " characters; the program reads only " +
                                std::to_string(kMenuLineLimit));
  }
  if (bytes.size() < 3) return;
  bool heading = bytes.compare(3, 3, "*H*") == 0;
  std::size_t text = bytes.size() - (heading ? 6 : 3);
  if (text > kMenuTextLimit) {
    source.Fail(lineNumber, std::string(heading ? "heading" : "item") + " text of " + std::to_string(text) +
                                " characters; a menu shows at most " + std::to_string(kMenuTextLimit));
  }
}

void CheckBlocks(const SourceFile& source, const std::map<std::string, MenuBlock>& blocks) {
  for (const auto& [number, block] : blocks) {
    if (block.items == 0) source.Fail(block.firstLine, "menu " + number + " has no items");
    if (block.headings > kMenuHeadingLimit) {
      source.Fail(block.firstLine, "menu " + number + " has " + std::to_string(block.headings) +
                                       " headings; at most " + std::to_string(kMenuHeadingLimit) + " fit the screen");
    }
  }
  for (const auto& [number, items] : kRequiredItems) {
    auto block = blocks.find(number);
    if (block == blocks.end()) source.Fail(0, "menu " + number + " is missing");
    if (block->second.items != items) {
      source.Fail(block->second.firstLine, "menu " + number + " has " + std::to_string(block->second.items) +
                                               " items; the program needs " + std::to_string(items));
    }
  }
}

}  // namespace

std::string BuildMenuFile(const SourceFile& source) {
  std::string file;
  std::map<std::string, MenuBlock> blocks;
  MenuBlock* current = nullptr;
  std::string currentNumber;
  for (int lineNumber = 1; lineNumber <= static_cast<int>(source.lines.size()); ++lineNumber) {
    if (IsComment(source.lines[static_cast<std::size_t>(lineNumber - 1)])) continue;
    std::string bytes = MenuLineBytes(source, lineNumber);
    CheckLengths(source, lineNumber, bytes);
    file += bytes + "\r\n";

    std::string number = bytes.size() >= 3 ? bytes.substr(0, 3) : std::string();
    if (current != nullptr && number != currentNumber) {
      current->ended = true;
      current = nullptr;
    }
    if (number.empty()) continue;
    if (current == nullptr) {
      MenuBlock& block = blocks[number];
      if (block.ended) {
        source.Fail(lineNumber, "menu " + number + " continues after its block ended (it began at line " +
                                    std::to_string(block.firstLine) + "); the program never reads this line");
      }
      block.firstLine = lineNumber;
      current = &block;
      currentNumber = number;
    }
    if (bytes.compare(3, 3, "*H*") == 0) {
      ++current->headings;
    } else {
      ++current->items;
    }
  }
  CheckBlocks(source, blocks);
  return file;
}

}  // namespace assetc
