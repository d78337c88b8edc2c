/*
 * Turns a track's photos into slides in two stages. MakeSlideTable builds the table with a
 * finished HTML text for each photo, and the two writers then render that table, one into
 * declarations and the other into triggers. Both take their slides from SlideRows, so a slide has
 * the same number in either script as long as both get the same table.
 */
#include "pages/playback/photo_slides.h"

#include <fmt/format.h>

#include "base/language.h"
#include "base/numbers.h"
#include "pages/caption_escaping.h"
#include "pages/escaping.h"
#include "pages/page_template.h"
#include "pages/typed_text.h"

namespace velarion {
namespace {

// Reads the photo's position without a test, so the photo must have one; MakeSlideTable takes its
// rows from PositionedPhotos for that reason.
std::string SlideText(const PageContext& context, const Photo& photo) {
  const Language& language = context.language;
  return fmt::format("{}: {}<br>{}: {}<br>{}: {}<br>{}<br>{}",
                     HtmlText(language.LangText("Google_Dlg", "lang_20030", "Longitude")),
                     GeneralNumber(photo.position->longitude),
                     HtmlText(language.LangText("Google_Dlg", "lang_20031", "Latitude")),
                     GeneralNumber(photo.position->latitude),
                     HtmlText(language.LangText("Google_Dlg", "lang_20034", "Timezone")),
                     HtmlText(context.zone_label),
                     HtmlText(context.formats.DateAndTime(photo.camera_time)),
                     TypedTextBlock(CaptionEscaping(photo.description)));
}

// Numbers run over the slides that are kept, not over the table's rows. If the second of three
// photos has no count, the first and third get index 0 and 1 and number 1 and 2.
TemplateValue::Rows SlideRows(const PhotoTable& slides) {
  TemplateValue::Rows rows;
  for (const PagePhoto& slide : slides) {
    if (!slide.count) continue;
    rows.push_back({{"index", rows.size()},
                    {"number", rows.size() + 1},
                    {"point", *slide.count},
                    {"html", ScriptString(slide.description)}});
  }
  return rows;
}

}  // namespace

PhotoTable MakeSlideTable(const PageContext& context, std::span<const Photo> photos) {
  PhotoTable table = PositionedPhotos(photos);
  for (PagePhoto& slide : table) {
    slide.copies.small.clear();
    slide.copies.pda.clear();
    // The table can be shorter than `photos`, so the photo is found by its stored row and not by
    // its place in the table.
    slide.description = SlideText(context, photos[slide.photo_row]);
  }
  return table;
}

std::string WriteSlideDeclarations(const PhotoTable& slides, bool slide_box) {
  if (slides.empty()) return {};
  // One number for each row of the table, those without a slide included: three photos of which
  // one has no count give three entries here but two slides.
  TemplateValue::Rows photos;
  while (photos.size() < slides.size()) photos.push_back({{"number", photos.size() + 1}});
  return RenderTemplate(
      "playback/slide_declarations.mustache",
      {{"photos", photos}, {"slides", SlideRows(slides)}, {"slide_box", slide_box}});
}

std::string WritePhotoSlides(const PhotoTable& slides) {
  return RenderTemplate("playback/photo_slides.mustache", {{"slides", SlideRows(slides)}});
}

}  // namespace velarion
