#include "filed/entry_note.h"

#include <toml++/toml.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace filed {

namespace {

constexpr std::array<std::string_view, 4> kKindNames{"efw2", "unfiled", "iris", "w2c"};

// A TOML basic string.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

[[noreturn]] void Damaged(const std::string& file_name, const std::string& what) {
  throw EntryDamage(file_name + ": " + what);
}

std::string TextOf(const toml::table& table, std::string_view key, const std::string& file_name) {
  std::optional<std::string> value = table[key].value<std::string>();
  if (!value) Damaged(file_name, "no text " + std::string(key));
  return *value;
}

}  // namespace

std::string_view KindName(EntryKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

std::optional<EntryKind> KindNamed(std::string_view name) {
  for (std::size_t index = 0; index < kKindNames.size(); ++index) {
    if (kKindNames[index] == name) return static_cast<EntryKind>(index);
  }
  return std::nullopt;
}

std::string NoteText(const EntryNote& note) {
  std::string text = "# What was filed. Kept as it was written: never edit it.\n";
  text += "kind = " + Quoted(KindName(note.kind)) + "\n";
  text += "tax_year = " + std::to_string(note.tax_year) + "\n";
  text += "recorded = " + note.recorded + "\n";
  text += "id = " + Quoted(note.id) + "\n";
  for (const FiledFile& file : note.files) {
    text += "\n[[files]]\nname = " + Quoted(file.name) + "\nsha256 = " + Quoted(file.sha256) + "\n";
  }
  return text;
}

EntryNote ParseNote(std::string_view text, const std::string& file_name) {
  toml::table table;
  try {
    table = toml::parse(text, file_name);
  } catch (const toml::parse_error& error) {
    Damaged(file_name, "line " + std::to_string(error.source().begin.line) + ": " +
                           std::string(error.description()));
  }
  EntryNote note;
  std::optional<EntryKind> kind = KindNamed(TextOf(table, "kind", file_name));
  if (!kind) Damaged(file_name, "kind is none of efw2, unfiled, iris, w2c");
  note.kind = *kind;
  std::optional<std::int64_t> year = table["tax_year"].value<std::int64_t>();
  if (!year) Damaged(file_name, "no tax_year");
  note.tax_year = static_cast<int>(*year);
  const toml::node* recorded = table.get("recorded");
  if (recorded == nullptr || !recorded->is_date_time()) Damaged(file_name, "no date and time recorded");
  {
    toml::date_time when = *recorded->value<toml::date_time>();
    char buffer[40];
    int offset = when.offset ? when.offset->minutes : 0;
    std::snprintf(buffer, sizeof buffer, "%04u-%02u-%02uT%02u:%02u:%02u%c%02d:%02d", when.date.year,
                  static_cast<unsigned>(when.date.month), static_cast<unsigned>(when.date.day),
                  static_cast<unsigned>(when.time.hour), static_cast<unsigned>(when.time.minute),
                  static_cast<unsigned>(when.time.second), offset < 0 ? '-' : '+', std::abs(offset) / 60,
                  std::abs(offset) % 60);
    note.recorded = buffer;
  }
  note.id = TextOf(table, "id", file_name);
  if (const toml::array* files = table["files"].as_array()) {
    for (const toml::node& node : *files) {
      const toml::table* file = node.as_table();
      if (file == nullptr) Damaged(file_name, "a file that is not a table");
      note.files.push_back({TextOf(*file, "name", file_name), TextOf(*file, "sha256", file_name)});
    }
  }
  return note;
}

std::string LocalDateTime(std::time_t time) {
  std::tm local{};
  localtime_r(&time, &local);
  char date[32];
  std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
  int offset = static_cast<int>(local.tm_gmtoff / 60) % (24 * 60);
  char zone[32];
  std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', std::abs(offset) / 60,
                std::abs(offset) % 60);
  return std::string(date) + zone;
}

}  // namespace filed
