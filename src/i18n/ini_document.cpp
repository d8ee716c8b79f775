/*
 * Keeps a private-profile file as a list of lines, each holding its text as read plus the section,
 * key and value parsed from it, so ToText writes back everything unchanged except what Set
 * altered. Parse builds the lines, and Reindex maps each lower-cased section-and-key name to the
 * position of its first entry. Find answers from that map, while Entries scans the lines. Set
 * edits or inserts lines and then calls Reindex, because an insertion shifts every later position.
 */
#include "i18n/ini_document.h"

#include <algorithm>

namespace hvt {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // Once a non-blank character has been found, find_last_not_of cannot fail, so the length is at
  // least 1.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// ASCII only: the bytes of UTF-8 names pass through unchanged, so such names must match exactly.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// A section and a key as one name that matches as SameName does on both.
std::string IndexName(std::string_view section, std::string_view key) {
  std::string name;
  name.reserve(section.size() + key.size() + 1);
  for (char c : section) name += Lower(c);
  name += '\n';  // no name holds a line end
  for (char c : key) name += Lower(c);
  return name;
}

}  // namespace

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

IniDocument IniDocument::Parse(std::string_view text) {
  IniDocument document;
  document.byteOrderMark_ = text.starts_with(kByteOrderMark);
  if (document.byteOrderMark_) text.remove_prefix(kByteOrderMark.size());
  std::string section;
  while (!text.empty()) {
    // A last line without '\n' is taken whole, and a text ending in '\n' adds no empty line after
    // it.
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    Line line{.Text = std::string(raw.ends_with('\r') ? raw.substr(0, raw.size() - 1) : raw)};
    const std::string_view trimmed = Trim(raw);
    // The section name is whatever lies between '[' and the first ']'; anything after the ']' is
    // ignored. Lines before any header belong to the section with an empty name.
    if (trimmed.starts_with('[') && trimmed.find(']') != std::string_view::npos) {
      section = Trim(trimmed.substr(1, trimmed.find(']') - 1));
      line.IsHeader = true;
    } else if (const auto equals = trimmed.find('=');
               equals != std::string_view::npos && !trimmed.starts_with(';')) {
      // Reached only for a non-header line that holds '=' and does not start with ';'. A line with
      // nothing before the '=' gets an empty key and is kept only as text.
      line.Key = Trim(trimmed.substr(0, equals));
      line.Value = Trim(trimmed.substr(equals + 1));
    }
    line.Section = section;
    document.lines_.push_back(std::move(line));
  }
  document.Reindex();
  return document;
}

void IniDocument::Reindex() {
  firstEntry_.clear();
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    // try_emplace keeps the first position stored, so a later duplicate never overrides an earlier
    // entry.
    if (!line.IsHeader && !line.Key.empty()) firstEntry_.try_emplace(IndexName(line.Section, line.Key), i);
  }
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  const auto found = firstEntry_.find(IndexName(section, key));
  if (found == firstEntry_.end()) return std::nullopt;
  return lines_[found->second].Value;
}

std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const Line& line : lines_) {
    if (!line.IsHeader && !line.Key.empty() && SameName(line.Section, section)) {
      entries.emplace_back(line.Key, line.Value);
    }
  }
  return entries;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const std::string text = std::string(key) + "=" + std::string(value);
  auto lastOfSection = lines_.end();
  for (auto it = lines_.begin(); it != lines_.end(); ++it) {
    if (!SameName(it->Section, section)) continue;
    if (!it->IsHeader && !it->Key.empty() && SameName(it->Key, key)) {
      it->Text = text;
      it->Value = std::string(value);
      return;  // the line keeps its place, so the index stays right
    }
    // Blank lines are not recorded here, so a new entry lands right after the section's last
    // header or non-blank line, ahead of any blank lines that separate it from the next section.
    if (it->IsHeader || !Trim(it->Text).empty()) lastOfSection = it;
  }
  Line entry{
      .Text = text, .Section = std::string(section), .Key = std::string(key), .Value = std::string(value)};
  if (lastOfSection != lines_.end()) {
    lines_.insert(lastOfSection + 1, std::move(entry));
  } else {
    // No line of that section exists yet, so the header and the entry are appended at the end of
    // the file.
    lines_.push_back(
        {.Text = "[" + std::string(section) + "]", .Section = std::string(section), .IsHeader = true});
    lines_.push_back(std::move(entry));
  }
  Reindex();
}

std::string IniDocument::ToText() const {
  // Without its mark the text would parse differently: a second mark would then be taken for the
  // first and stripped, turning the line behind it into a section header.
  std::string text(byteOrderMark_ ? kByteOrderMark : std::string_view());
  // Every line is written with a '\n', so the output always ends in one, and "\r\n" line ends read
  // by Parse come back as "\n".
  for (const Line& line : lines_) text += line.Text + "\n";
  return text;
}

}  // namespace hvt
