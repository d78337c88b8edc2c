/*
 * Writes the two ends of an HTML page with a map by filling templates. HeadOfTrack gathers what
 * the map shows, WriteMapPageHead renders it after the document's start, and WriteMapPageTail
 * closes the page. Whatever the page adds to its script belongs between those two, while
 * initialize() is still open.
 */
#include "pages/map_page_head.h"

#include <utility>

#include <fmt/format.h>

#include "base/edition.h"
#include "base/text.h"
#include "pages/escaping.h"
#include "pages/page_markers.h"
#include "pages/page_template.h"

namespace velarion {

std::string WriteDocumentStart(const ServiceSettings& service, std::string_view title) {
  const std::string map_script = fmt::format(
      "{}{}{}{}{}", WebAddress(service.map_api_base), page_marker::kMapScript, page_marker::kMapKey,
      PercentEncode(service.service_map_key), page_marker::kMapKeyEnd);
  return RenderTemplate("document_start.mustache",
                        {{"title", HtmlText(title)}, {"map_script", map_script}});
}

// The result holds a span of `photos`, not a copy, so they must outlive it. A track without points
// leaves the run marker unset, and the bounds at 0, 0 unless a borrowed photo extends them.
MapPageHead HeadOfTrack(std::string title, const PageTrack& track, std::span<const Photo> photos,
                        bool photo_list_edited) {
  MapPageHead head{
      .title = std::move(title), .bounds = TrackBounds(track.points), .photos = photos};
  if (!track.points.empty()) head.run_marker = track.points.front().position;
  for (const Photo& photo : photos) {
    if (photo_list_edited && photo.position && photo.position_state == PositionState::kBorrowed) {
      head.bounds.Extend(*photo.position);
    }
  }
  return head;
}

TemplateValue::Rows PhotoVariables(std::span<const Photo> photos) {
  TemplateValue::Rows rows;
  for (size_t row = 0; row < photos.size(); ++row) {
    // A photo without a position gets no row but still counts: if only the first and third have
    // one, the numbers are 1 and 3.
    if (photos[row].position) rows.push_back({{"row", row + 1}});
  }
  return rows;
}

std::string WriteMapPageHead(const PageContext& context, const MapPageHead& head) {
  return WriteDocumentStart(context.service, head.title) +
         RenderTemplate("map_page_head.mustache",
                        {{"photos", PhotoVariables(head.photos)},
                         {"centre", head.bounds.Centre()},
                         {"south_west", head.bounds.south_west()},
                         {"north_east", head.bounds.north_east()},
                         {"pictures", context.PictureBase()},
                         {"run_marker", head.run_marker ? *head.run_marker : TemplateValue()}});
}

std::string WriteMapPageTail(const PageContext& context, PixelSize map_browser) {
  const PixelSize size = context.layout == LayoutMode::kPhotos ? MapSizeInBrowser(map_browser)
                                                               : context.ScreenMapSize();
  return RenderTemplate("map_page_tail.mustache", {{"width", size.width}, {"height", size.height}});
}

}  // namespace velarion
