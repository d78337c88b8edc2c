/*
 * Turns the reply of the version page into a VersionPage. The file list is cut out between its
 * tags, then one scan over the whole reply picks up the flags and the version, a later token
 * replacing an earlier one.
 */
#include "trip/update/version_page.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

constexpr size_t kNotFound = std::string_view::npos;

std::optional<Version> ParseVersion(std::string_view text) {
  std::vector<int> fields;
  for (const std::string_view field : Split(text, '.')) {
    const std::optional<int> number = ParseInteger(field);
    if (!number || *number < 0) return std::nullopt;
    fields.push_back(*number);
  }
  if (fields.size() != 4) return std::nullopt;
  return Version{fields[0], fields[1], fields[2], fields[3]};
}

// The whole lines between the tags, up to the first empty one.
std::vector<std::string> ListedFiles(std::string_view reply) {
  constexpr std::string_view kOpeningLine = "[Velarion_AP]\r\n";
  const size_t opening = reply.find(kOpeningLine);
  // With no opening tag the search starts at npos and finds nothing, so the one test below covers
  // both tags.
  const size_t closing = reply.find("[/Velarion_AP]", opening);
  if (closing == kNotFound) return {};

  std::string_view list = reply.substr(0, closing).substr(opening + kOpeningLine.size());
  std::vector<std::string> files;
  // A last line without its line break is not listed.
  for (size_t end; (end = list.find("\r\n")) != kNotFound && end > 0; list.remove_prefix(end + 2)) {
    files.emplace_back(list.substr(0, end));
  }
  return files;
}

}  // namespace

std::optional<VersionPage> ParseVersionPage(std::string_view reply) {
  constexpr size_t kFlagLength = 6;    // "open=1"
  constexpr size_t kVersionStart = 3;  // after "GT="

  VersionPage page{.files = ListedFiles(reply)};
  // More than six characters must remain, which keeps the reads at offsets 3 and 5 in range.
  for (std::string_view rest = reply; rest.size() > kFlagLength; rest.remove_prefix(1)) {
    if (rest.starts_with("open") || rest.starts_with("info")) {
      // In "open=1" this is the "1" at offset 5. Other digits count as false.
      const char digit = rest[kFlagLength - 1];
      if (!IsDigit(digit)) return std::nullopt;
      (rest.starts_with("open") ? page.open : page.info) = digit == '1';
    } else if (rest.starts_with("GT")) {
      const size_t end = rest.find('\r', kVersionStart);
      if (end == kNotFound) return std::nullopt;
      page.version = ParseVersion(rest.substr(kVersionStart, end - kVersionStart));
      if (!page.version) return std::nullopt;
    }
  }
  return page;
}

}  // namespace velarion
