/*
 * Writes the page that shows one photo with its captions, position, times and camera. TagPageText
 * merges three groups of template values, for the photo itself, the labels and the position, and
 * WriteAlbumPhotoPages puts the rendered text at TagPagePath. The reader of these pages finds them
 * through that same function, so a change of path has to suit both sides.
 */
#include "pages/album/tag_page.h"

#include <fmt/core.h>

#include <string_view>

#include "base/date_time.h"
#include "base/file_replacement.h"
#include "base/geo_point.h"
#include "base/numbers.h"
#include "base/pixel_size.h"
#include "base/text.h"
#include "exif/tag_reader.h"
#include "pages/caption_escaping.h"
#include "pages/dms.h"
#include "pages/escaping.h"
#include "pages/page_template.h"
#include "track/geodesy.h"

namespace velarion {
namespace {

// A picture of 4000 by 3000 pixels is shown at 1200 by 900.
constexpr double kPictureScale = 0.3;

std::string CoordinateCell(double coordinate, char positive, char negative,
                           const RegionalFormats& formats) {
  // Zero does not count as positive, so a coordinate of exactly 0 gets the letter 'S' or 'W'.
  const Dms dms = ToDms(coordinate, DmsPrecision::kTagPage);
  return fmt::format("{} {}<sup>o</sup> {}' {}&quot", coordinate > 0 ? positive : negative,
                     dms.degrees, dms.minutes, formats.Number(dms.seconds));
}

// The page takes the zone from the longitude in single precision.
std::string ZoneOfLongitude(double longitude) {
  // Close to the border of two zones the rounding to float can move a longitude across it, so a
  // calculation in double could name another zone.
  return fmt::format("GMT({}:00)", LongitudeZone(static_cast<float>(longitude)).count());
}

TemplateValues Labels(const Language& language) {
  const auto label = [&](const LangKey& text) { return HtmlText(language.LangText(text)); };
  return {
      {"photo_label", label({"Html_Dlg", "lang_30004", "GPS Photo"})},
      {"title_label", label({"Html_Dlg", "lang_30005", "Title"})},
      {"comment_label", label({"Html_Dlg", "lang_30006", "Comment"})},
      {"location_label", label({"Html_Dlg", "lang_30007", "Location (Lat/Lon)"})},
      {"zone_label", label({"Html_Dlg", "lang_30008", "TimeZone"})},
      {"time_label", label({"Html_Dlg", "lang_30009", "DateTime"})},
      {"camera_label", label({"Html_Dlg", "lang_30010", "Camera"})},
      {"make_label", label({"Html_Dlg", "lang_30011", "Make"})},
      {"model_label", label({"Html_Dlg", "lang_30012", "Model"})},
  };
}

// A photo without a position is given the default point, so the links and the zone are decided by
// the numbers. The links need both to differ from 0, the zone only the longitude. The dragged flag
// also asks for a real position, so that the default point is not passed off as one set by hand.
TemplateValues PositionValues(const Photo& photo, const TagPageContext& context) {
  const RegionalFormats& formats = context.formats;
  const auto [latitude, longitude] = photo.position.value_or(GeoPoint{});
  return {
      {"map_links", latitude != 0 && longitude != 0},
      {"aerial_map", WebAddress(context.aerial_map_address)},
      // An address: a comma there would run into the one that parts the two numbers.
      {"link_latitude", fmt::format("{:.6f}", latitude)},
      {"link_longitude", fmt::format("{:.6f}", longitude)},
      {"latitude_text", CoordinateCell(latitude, 'N', 'S', formats)},
      {"longitude_text", CoordinateCell(longitude, 'E', 'W', formats)},
      {"zone", longitude == 0 ? HtmlText(context.zone_label) : ZoneOfLongitude(longitude)},
      {"dragged", photo.dragged && photo.position},
      {"latitude", formats.Number(GeneralNumber(latitude))},
      {"longitude", formats.Number(GeneralNumber(longitude))},
  };
}

std::string TagPageText(const Photo& photo, const TagPageContext& context) {
  const RegionalFormats& formats = context.formats;
  const PixelSize size = photo.size.value_or(PixelSize{});
  // The reference clock is UTC, and the camera runs ahead of it by the offset.
  const DateTime utc = RemoveCameraTimeOffset(photo.camera_time, context.camera_offset);
  // A photo without an icon class gets an empty text instead of a number. The reader tells the two
  // apart: empty text clears the class, and a number from 0 up sets it.
  TemplateValues values = {
      {"name", HtmlText(photo.file.filename().native())},
      {"address", PathAddress(photo.file)},
      {"width", formats.Number(GeneralNumber(size.width * kPictureScale))},
      {"height", formats.Number(GeneralNumber(size.height * kPictureScale))},
      {"title", HtmlText(photo.photo_name)},
      {"comment", TagPageComment(photo.description)},
      {"camera_time", formats.DateAndTime(photo.camera_time)},
      {"corrected_time", formats.DateAndTime(utc)},
      {"make", HtmlText(ReadExifTag(photo.file, kMakeKey, "0"))},
      {"model", HtmlText(ReadExifTag(photo.file, kModelKey, "0"))},
      {"pic_class", photo.pic_class ? std::to_string(*photo.pic_class) : ""},
  };
  // The three groups have no key in common, so neither merge can lose a value. A new key has to
  // keep it that way.
  values.merge(Labels(context.language));
  values.merge(PositionValues(photo, context));
  return RenderTemplate("album/tag_page.mustache", values);
}

}  // namespace

std::string PathAddress(const std::filesystem::path& file) {
  constexpr std::string_view kSpecial = "%#?\"'<>&\\";
  std::string address;
  // Goes byte by byte and leaves slashes as they are, so the path keeps its folders: "a#1/b%.jpg"
  // becomes "a%231/b%25.jpg". The percent sign must be encoded too, or a file name that holds
  // "%41" would be read as "A".
  for (const char c : file.native()) {
    const std::string_view letter(&c, 1);
    address += IsControl(c) || kSpecial.find(c) != kSpecial.npos ? PercentEncode(letter) : letter;
  }
  return address;
}

std::filesystem::path TagPagePath(const std::filesystem::path& photo) {
  // Only the last extension is replaced: "trip.1.jpg" leads to "tag/trip.1.htm".
  return photo.parent_path() / "tag" / photo.filename().replace_extension(".htm");
}

std::filesystem::path WriteAlbumPhotoPages(const Photo& photo, const TagPageContext& context) {
  std::filesystem::path page = TagPagePath(photo.file);
  // The text is complete before ReplaceFile is called, so an error while rendering leaves the
  // older page untouched.
  ReplaceFile(page, TagPageText(photo, context), {.durability = Durability::kUserFile});
  return page;
}

}  // namespace velarion
