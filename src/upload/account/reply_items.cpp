/*
 * Splits the service's text replies into items and reads lists and groups from them. The splitter
 * works through a string_view, and each helper takes what it has read off the front. List and
 * group replies end each entry with a delimiter, so they go through TerminatedItems, which drops
 * the empty item after the last one.
 */
#include "upload/account/reply_items.h"

#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

// The lower bound leaves out the null character and, where char is signed, the bytes of UTF-8
// letters, which are negative there.
constexpr bool IsSpacing(char c) { return c >= 1 && c <= ' '; }

void SkipSpacing(std::string_view& text) {
  while (!text.empty() && IsSpacing(text.front())) text.remove_prefix(1);
}

// Expects the opening quote at the front. The text "a ""b""" within quotes gives a "b", and an
// item whose closing quote is missing runs to the end of the text.
std::string TakeQuotedItem(std::string_view& text) {
  std::string item;
  text.remove_prefix(1);
  while (!text.empty()) {
    const char c = text.front();
    text.remove_prefix(1);
    if (c == '"') {
      if (!text.starts_with('"')) break;
      text.remove_prefix(1);
    }
    item += c;
  }
  return item;
}

// Gives an empty item when the delimiter is already at the front, so "a,,b" splits into "a", ""
// and "b". The caller then removes that delimiter, which keeps its loop moving.
std::string TakePlainItem(std::string_view& text, char delimiter) {
  size_t length = 0;
  while (length < text.size() && text[length] != delimiter && !IsSpacing(text[length])) ++length;
  std::string item(text.substr(0, length));
  text.remove_prefix(length);
  return item;
}

// A line end after the final delimiter would make the last real item the one that is dropped.
std::vector<std::string> TerminatedItems(std::string_view reply, char delimiter) {
  while (!reply.empty() && IsSpacing(reply.back())) reply.remove_suffix(1);
  std::vector<std::string> items = SplitReplyItems(reply, delimiter);
  if (!items.empty()) items.pop_back();
  return items;
}

}  // namespace

std::vector<std::string> SplitReplyItems(std::string_view text, char delimiter) {
  std::vector<std::string> items;
  SkipSpacing(text);
  while (!text.empty()) {
    items.push_back(text.starts_with('"') ? TakeQuotedItem(text) : TakePlainItem(text, delimiter));
    SkipSpacing(text);
    if (text.starts_with(delimiter)) {
      text.remove_prefix(1);
      // Tested before blanks are skipped: "a," gives "a" and an empty item, but "a, " gives "a"
      // alone.
      if (text.empty()) items.emplace_back();
      SkipSpacing(text);
    }
  }
  return items;
}

std::optional<int> IntegerItem(const std::vector<std::string>& items, size_t index) {
  return index < items.size() ? ParseInteger(items[index]) : std::nullopt;
}

std::vector<std::string> ReadListReply(std::string_view reply) {
  return TerminatedItems(reply, ',');
}

std::vector<Group> ReadGroupReply(std::string_view reply) {
  std::vector<Group> groups;
  // The ">" of each "<br>" serves as the delimiter. From "12,Travel<br>" comes the record
  // "12,Travel<br", whose fields are "12" and "Travel<br"; removing "<br" leaves the name.
  for (const std::string& record : TerminatedItems(reply, '>')) {
    const std::vector<std::string> fields = SplitReplyItems(record);
    const std::optional<int> id = IntegerItem(fields, 0);
    if (id && fields.size() > 1) groups.push_back({*id, ReplaceFirst(fields[1], "<br", "")});
  }
  return groups;
}

}  // namespace velarion
