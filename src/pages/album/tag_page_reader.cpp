#include "pages/album/tag_page_reader.h"

#include <filesystem>
#include <optional>
#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "base/geo_point.h"
#include "base/numbers.h"
#include "base/text.h"
#include "pages/album/tag_page.h"
#include "pages/caption_escaping.h"

namespace velarion {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr size_t kLargestPage = 16 << 20;

constexpr std::string_view kComment = "(Comment)</td>           <td>&nbsp;<b>";
constexpr std::string_view kPicClass = "Pic_Class</td>      <td>&nbsp;<b>";
constexpr std::string_view kDragLatitude = "Drag_Lat</td>      <td>&nbsp;<b>";
constexpr std::string_view kDragLongitude = "Drag_Lon</td>      <td>&nbsp;<b>";
constexpr std::string_view kRowEnd = "</b></td></tr>";

// The rows between the comment and the icon class, each on one line.
constexpr int kRowsAfterComment = 6;

// `rest` starts with the comment. That may hold anything, even whole rows, so its end is counted
// back from the last row of the icon class; only a page without that tail is searched forwards.
size_t CommentLength(std::string_view rest) {
  std::string_view before = rest.substr(0, rest.rfind(kPicClass));
  if (before.size() == rest.size()) return rest.find(kRowEnd);
  for (int line = 0; line <= kRowsAfterComment; ++line) {
    const size_t line_end = before.rfind('\n');
    if (line_end == kNowhere) return rest.find(kRowEnd);
    before = before.substr(0, line_end);
  }
  return before.ends_with(kRowEnd) ? before.size() - kRowEnd.size() : rest.find(kRowEnd);
}

std::optional<std::string_view> ValueAfter(std::string_view rows, std::string_view key) {
  const size_t start = rows.find(key);
  if (start == kNowhere) return std::nullopt;
  rows.remove_prefix(start + key.size());
  const size_t end = rows.find("</b>");
  if (end == kNowhere) return std::nullopt;
  return rows.substr(0, end);
}

void ApplyIconClass(std::string_view rows, Photo& photo) {
  const auto text = ValueAfter(rows, kPicClass);
  if (!text) return;
  const std::optional<int> number = ParseInteger(*text);
  if (text->empty() || number >= 0) photo.pic_class = number;
}

void ApplyDraggedPosition(std::string_view rows, Photo& photo) {
  const auto latitude = ParseRegionalNumber(ValueAfter(rows, kDragLatitude).value_or(""));
  const auto longitude = ParseRegionalNumber(ValueAfter(rows, kDragLongitude).value_or(""));
  if (!latitude || !longitude || !GeoPoint{*latitude, *longitude}.IsOnEarth()) return;
  photo.position = GeoPoint{*latitude, *longitude};
  photo.dragged = true;
}

}  // namespace

void ApplyTagPage(std::string_view page, Photo& photo) {
  const std::string text = ReplaceAll(page, "\r\n", "\n");
  std::string_view rest = text;
  if (const size_t start = rest.find(kComment); start != kNowhere) {
    rest.remove_prefix(start + kComment.size());
    const size_t length = CommentLength(rest);
    if (length == kNowhere) return;
    photo.description = CommentFromTagPage(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  if (const size_t start = rest.rfind(kPicClass); start != kNowhere) {
    ApplyIconClass(rest.substr(start), photo);
    ApplyDraggedPosition(rest.substr(start), photo);
  }
}

void ReadTagPage(Photo& photo) {
  const std::filesystem::path page = TagPagePath(photo.file);
  if (!FileExists(page)) return;
  try {
    ApplyTagPage(ReadFile(page, kLargestPage), photo);
  } catch (const FileError&) {
    // A page that cannot be read says as little as a missing one.
  }
}

}  // namespace velarion
