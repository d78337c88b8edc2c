/*
 * Finds photos in a feed by plain text search and gives their addresses to the rows of the album
 * table. ReadFlickrFeed cuts the feed into entries, and ReadEntry accepts or drops each one, so a
 * broken entry costs no other photo. An XML reader is used for the titles alone, where references
 * have to be resolved.
 */
#include "pages/album/flickr_feed.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <utility>

#include "base/text.h"
#include "pages/album/album_feeds.h"

namespace velarion {
namespace {

constexpr std::string_view kEntry = "<ent";
constexpr std::string_view kTitleStart = "tle>";
constexpr std::string_view kTitleEnd = "</ti";

// The text of an element's content, or nothing when it is not well formed.
std::optional<std::string> ContentText(std::string_view content) {
  // The reader needs a single root element. "A &amp; B" comes out as "A & B", while a title with
  // an element inside it is an error and gives nothing.
  QByteArray element("<t>");
  element.append(content.data(), static_cast<qsizetype>(content.size())).append("</t>");
  QXmlStreamReader reader(element);
  if (!reader.readNextStartElement()) return std::nullopt;
  const QString text = reader.readElementText();
  if (reader.hasError()) return std::nullopt;
  return text.toStdString();
}

std::optional<FlickrPhoto> ReadEntry(std::string_view entry) {
  const size_t title_start = entry.find(kTitleStart);
  if (title_start == std::string_view::npos) return std::nullopt;
  const size_t title = title_start + kTitleStart.size();
  const size_t title_end = entry.find(kTitleEnd, title);
  if (title_end == std::string_view::npos) return std::nullopt;
  const size_t jpg = entry.find("jpg", title_end);
  if (jpg == std::string_view::npos) return std::nullopt;
  const size_t quote_end = entry.substr(title_end, jpg - title_end).rfind(';');
  if (quote_end == std::string_view::npos) return std::nullopt;

  // quote_end counts from title_end. With title_end 40, quote_end 25 and "jpg" at 90, the address
  // starts at 66 and is 27 characters long, the "jpg" included.
  const size_t address_start = title_end + quote_end + 1;
  const std::string_view address = entry.substr(address_start, jpg + 3 - address_start);
  const std::optional<std::string> name = ContentText(entry.substr(title, title_end - title));
  if (!name || !IsAcceptedAlbumAddress(address)) return std::nullopt;
  return FlickrPhoto{*name + ".jpg", std::string(address)};
}

}  // namespace

std::string FlickrFeedAddress(std::string_view base, std::string_view id, std::string_view tags) {
  return std::string(base)
      .append("services/feeds/photos_public.gne?id=")
      .append(PercentEncode(id))
      .append("&tags=")
      .append(PercentEncode(tags));
}

std::vector<FlickrPhoto> ReadFlickrFeed(std::string_view feed) {
  std::vector<FlickrPhoto> photos;
  for (size_t start = feed.find(kEntry); start != std::string_view::npos;) {
    const size_t next = feed.find(kEntry, start + kEntry.size());
    // For the last entry `next` is npos; the length is then larger than what is left, so substr
    // stops at the end of the feed, and the loop ends.
    const std::string_view entry = feed.substr(start, next - start);
    if (std::optional<FlickrPhoto> photo = ReadEntry(entry)) photos.push_back(std::move(*photo));
    start = next;
  }
  return photos;
}

size_t MatchFlickrPhotos(std::string_view feed, WebAlbumPhotoTable& table) {
  size_t matched = 0;
  for (FlickrPhoto& photo : ReadFlickrFeed(feed)) {
    // Two feed photos of the same name find the same first row: the later address replaces the
    // earlier one, and both are counted.
    const auto row = std::ranges::find_if(table, [&](const WebAlbumPhoto& row) {
      return EqualsIgnoringCase(row.photo_name, photo.name);
    });
    if (row == table.end()) continue;
    row->s288_www_url = std::move(photo.address);
    ++matched;
  }
  return matched;
}

}  // namespace velarion
