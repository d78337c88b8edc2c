#include "pages/photopage/page_photos.h"

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/pixel_size.h"
#include "base/regional_formats.h"
#include "pages/caption_escaping.h"
#include "pages/dms.h"
#include "pages/escaping.h"
#include "pages/typed_text.h"

namespace velarion {
namespace {

constexpr double kInfoWindowScale = 0.4;

std::string TimeAndZone(const PageContext& context, DateTime time, CaptionTime style) {
  const RegionalFormats iso{.short_date = "yyyy-MM-dd"};
  const RegionalFormats& formats = style == CaptionTime::kIsoBesideZone ? iso : context.formats;
  return HtmlText(formats.DateAndTime(time)) + (style == CaptionTime::kAboveZone ? "<br>" : " ") +
         HtmlText(context.zone_label);
}

// It also stands in the paragraph of a gallery picture.
std::string PhotoInfoText(const PageContext& context, const PagePhoto& photo) {
  return fmt::format("{}<br>{}<br>{}<br>{}", DmsCoordinateText(photo.position, context.formats),
                     TimeAndZone(context, photo.camera_time, CaptionTime::kBesideZone),
                     TypedTextInline(photo.new_description), ParkingLink(context, photo.position));
}

// The comment of an info window stands on lines of its own, below the time.
std::string InfoWindowCaption(const PageContext& context, const PagePhoto& photo,
                              CaptionTime style) {
  const std::string time = TimeAndZone(context, photo.camera_time, style) + "<br>";
  return photo.new_description.empty() ? time + "<br>"
                                       : time + TypedTextBlock(photo.new_description);
}

bool IsLandscape(PixelSize size) { return size.width > size.height; }

// A photo of which no copy could be made keeps its place on the page, as a picture that is missing.
std::string CopyAddress(const std::filesystem::path& copy) {
  return FileAddress(copy.empty() ? "/" : copy);
}

TemplateValues PictureValues(const PagePhoto& photo) {
  const PixelSize size = photo.copies.reduced_size;
  const std::string_view name = photo.photo_name;
  return {
      {"file_name", HtmlAttribute(name)},
      {"script_name", ScriptString(HtmlText(name.substr(0, name.find('.'))))},
      {"address", CopyAddress(photo.copies.reduced)},
      {"small_address", CopyAddress(photo.copies.small)},
      {"landscape", IsLandscape(size)},
      {"width", size.width},
      {"height", size.height},
      {"info_width", size.width * kInfoWindowScale},
      {"info_height", size.height * kInfoWindowScale},
      {"thumbnail_width", IsLandscape(photo.size.value_or(size)) ? 80 : 45},
  };
}

}  // namespace

PagePhotos::PagePhotos(const PageContext& context, std::span<const Photo> photos,
                       const PageTrack& track, CaptionTime caption_time)
    : table_(PositionedPhotos(photos)) {
  size_t point = 0;
  for (PagePhoto& entry : table_) {
    const Photo& photo = photos[entry.photo_row];
    const bool matched = entry.count && *entry.count < track.points.size();
    const bool borrowed = photo.position_state == PositionState::kBorrowed;
    if (matched) point = *entry.count;
    entry.count = point;
    entry.new_description = CaptionEscaping(photo.description);
    entry.description = PhotoInfoText(context, entry);
    const std::string caption = InfoWindowCaption(context, entry, caption_time);

    TemplateValues row = {
        {"index", rows_.size()},
        {"number", rows_.size() + 1},
        {"last", rows_.size() + 1 == table_.size()},
        {"point", point},
        {"position", entry.position},
        {"borrowed", borrowed},
        {"on_track", matched && !borrowed && !photo.dragged},
        {"description", entry.description},
        {"script_caption", ScriptString(caption)},
        {"parking_link", ParkingLink(context, entry.position)},
    };
    row.merge(PictureValues(entry));
    rows_.push_back(std::move(row));
  }
}

std::string ParkingLink(const PageContext& context, GeoPoint position, std::string_view page) {
  const auto millionths = [](double degrees) { return static_cast<int>(degrees * 1000000); };
  return fmt::format(
      "<A href='{}{}?goalx={}&goaly={}&range=1500' target=_blank>"
      "<img id='park' src='{}parking.jpg' title='停車資訊'></A>",
      WebAddress(context.service.parking_site_address), page, millionths(position.longitude),
      millionths(position.latitude), context.PictureBase());
}

}  // namespace velarion
