/*
 * Byte-wise helpers for UTF-8 text. The case and blank tests match ASCII only, so they never alter
 * part of a multi-byte character. The splitting loops and most replacing ones share one scheme:
 * find the next match, take what stands before it, then shorten the view past it. The trimming and
 * splitting functions return views, which are valid only as long as the caller's text.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>

namespace velarion {
namespace {

constexpr size_t kNowhere = std::string_view::npos;

// Without the cast, UTF-8 bytes from 0x80 up could be negative and count as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

size_t LineBreakLength(std::string_view text, size_t at) {
  // CR LF is one break, while LF CR counts as two.
  return text.substr(at).starts_with("\r\n") ? 2 : 1;
}

}  // namespace

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = ToLower(c);
  return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  // substr stops at the end of a shorter text, which then differs in length.
  return EqualsIgnoringCase(text.substr(0, start.size()), start);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return TrimEnd(text);
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != kNowhere; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  // The rest after the last separator counts even when empty: "a," split at the comma gives "a"
  // and "", and an empty text gives one piece.
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find_first_of("\r\n")) != kNowhere;) {
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end + LineBreakLength(text, end));
  }
  // Unlike Split, this drops an empty rest: "a\n\nb\n" gives "a", "" and "b".
  if (!text.empty()) lines.push_back(text);
  return lines;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  // An empty `from` would match at 0 without end, hence the check. Inserted text is not searched
  // again, so replacing "a" by "aa" in "aa" gives "aaaa".
  for (size_t at; !from.empty() && (at = text.find(from)) != kNowhere;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  if (const size_t at = text.find(from); at != kNowhere) result.replace(at, from.size(), to);
  return result;
}

std::string ReplaceLineBreaks(std::string_view text, std::string_view to) {
  std::string result;
  result.reserve(text.size());
  for (size_t at; (at = text.find_first_of("\r\n")) != kNowhere;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + LineBreakLength(text, at));
  }
  return result.append(text);
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
  constexpr std::string_view kUnreserved = "-._~";
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char c : text) {
    if (IsLetter(c) || IsDigit(c) || kUnreserved.find(c) != kNowhere || kept.find(c) != kNowhere) {
      encoded += c;
    } else {
      const auto byte = static_cast<unsigned char>(c);
      // The high half comes first: the bytes C3 A9 become "%C3%A9".
      encoded += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
    }
  }
  return encoded;
}

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* pair = text.data() + i + 1;
    // Both digits must lie inside the text, and from_chars must use both: "%4" and "%4G" stay as
    // they are.
    if (text[i] == '%' && i + 2 < text.size() &&
        std::from_chars(pair, pair + 2, byte, 16).ptr == pair + 2) {
      decoded += static_cast<char>(byte);
      // Skips the digits, so "%2541" is decoded once, to "%41".
      i += 2;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

}  // namespace velarion
