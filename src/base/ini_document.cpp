/*
 * Holds an INI text as a list of lines, each with the section it stands in and its key, both in
 * lower case. Find and Set look a line up through IndexOf, and the lookup therefore ignores letter
 * case. Set touches a single entry, so comments, blank lines and the order of the rest survive
 * into Text. The byte order mark is dropped, and Text ends every line with CR LF.
 */
#include "base/ini_document.h"

#include <algorithm>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

constexpr size_t kLongestValue = 2047;

bool IsQuoted(std::string_view value) {
  return value.size() >= 2 && value.front() == value.back() &&
         (value.front() == '"' || value.front() == '\'');
}

// Quotes are added where Find would otherwise lose something: outer spaces, which it trims, or the
// value's own quotes, of which it strips one pair. So "a" with its quotes is stored as ""a"" and
// read back whole.
std::string StoredForm(std::string_view value) {
  std::string line = ReplaceLineBreaks(value, " ");
  return IsQuoted(line) || Trim(line) != line ? '"' + line + '"' : line;
}

}  // namespace

IniDocument::IniDocument(std::string_view text) {
  std::string section;
  for (const std::string_view line : SplitLines(WithoutByteOrderMark(text))) {
    const std::string_view content = Trim(line);
    const size_t equals = content.find('=');
    std::string key;
    if (content.starts_with('[')) {
      // Without a closing bracket the count becomes huge and substr takes the rest of the line, so
      // "[Main" still opens section "main".
      section = ToLower(Trim(content.substr(1, content.find(']') - 1)));
    } else if (equals != std::string_view::npos && !content.starts_with(';')) {
      key = ToLower(Trim(content.substr(0, equals)));
    }
    // Headers, comments and blank lines are kept with an empty key.
    lines_.push_back({std::string(line), section, std::move(key)});
  }
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
  const size_t index = IndexOf(section, key);
  if (index == lines_.size()) return std::nullopt;
  const std::string_view line = lines_[index].text;
  // Only the first '=' separates, so a value may hold more of them.
  std::string_view value = Trim(line.substr(line.find('=') + 1));
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, kLongestValue));
}

std::optional<int> IniDocument::FindInteger(std::string_view section, std::string_view key) const {
  const std::string value = ToLower(Find(section, key).value_or(""));
  return value.starts_with("0x") ? ParseInteger(value.substr(2), 16) : ParseInteger(value);
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (const size_t index = IndexOf(section, key); index < lines_.size()) {
    std::string& line = lines_[index].text;
    // Keeps the key as it was spelled in the text.
    line = line.substr(0, line.find('=') + 1) + StoredForm(value);
    return;
  }

  Line entry{std::string(key) + '=' + StoredForm(value), ToLower(section), ToLower(key)};
  // Searches backwards for the section's last line that is not blank. base() points just behind
  // it, so the new entry lands before the blank lines that part this section from the next.
  const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& line) {
    return line.section == entry.section && !Trim(line.text).empty();
  });
  if (last == lines_.rend()) {
    lines_.push_back({'[' + std::string(section) + ']', entry.section, ""});
    lines_.push_back(std::move(entry));
  } else {
    lines_.insert(last.base(), std::move(entry));
  }
}

std::string IniDocument::Text() const {
  std::string text;
  for (const Line& line : lines_) text.append(line.text).append("\r\n");
  return text;
}

size_t IniDocument::IndexOf(std::string_view section, std::string_view key) const {
  const std::string wanted_section = ToLower(section);
  const std::string wanted_key = ToLower(key);
  // The first of duplicate keys wins. An empty key never matches, or it would find a comment or a
  // header.
  const auto found = std::ranges::find_if(lines_, [&](const Line& line) {
    return !line.key.empty() && line.key == wanted_key && line.section == wanted_section;
  });
  return static_cast<size_t>(found - lines_.begin());
}

}  // namespace velarion
