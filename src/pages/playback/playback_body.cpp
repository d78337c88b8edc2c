/*
 * Renders the plain playback page once for the map-only layout and twice for the others.
 * WritePlaybackPageBody first collects the values that both page texts share, with each photo
 * entered once as a thumbnail and once in the list. The photo block and the map cell are rendered
 * on their own and put back among the values, so the page template must come last.
 */
#include "pages/playback/playback_body.h"

#include <string_view>
#include <utility>

#include "base/edition.h"
#include "base/language.h"
#include "pages/escaping.h"
#include "pages/page_template.h"

namespace velarion {
namespace {

// The pictures' alternative texts, in attributes without quotes.
constexpr std::pair<const char*, LangKey> kHints[] = {
    {"stop_hint", {"Google_Maps", "lang_90023", "stop"}},
    {"play_hint", {"Google_Maps", "lang_90024", "play"}},
};

constexpr std::pair<const char*, LangKey> kLabels[] = {
    {"velocity_label", {"Google_Maps", "lang_90026", "play velocity"}},
    {"speed_label", {"Google_Dlg", "lang_20033", "Speed"}},
    {"altitude_label", {"Google_Dlg", "lang_20032", "Altitude"}},
    {"distance_label", {"Google_Dlg", "lang_20038", "Total distane"}},
};

// Each picture of a photo has its number; the thumbnails come first, then the list.
TemplateValue::Rows PhotoRows(std::span<const PagePhoto> photos, size_t first_picture) {
  // A photo that is left out uses up no number, so `index` counts the kept photos from 0. The
  // thumbnail and the list entry of one photo therefore share an index, although their picture
  // numbers differ.
  TemplateValue::Rows rows;
  for (const PagePhoto& photo : photos) {
    if (!photo.count || photo.copies.reduced.empty()) continue;
    const size_t index = rows.size();
    rows.push_back({{"address", FileAddress(photo.copies.reduced)},
                    {"picture", first_picture + index},
                    {"point", *photo.count},
                    {"index", index},
                    {"thumbnail", index + 1},
                    {"width", photo.copies.reduced_size.width},
                    {"height", photo.copies.reduced_size.height},
                    {"description", photo.description}});
  }
  return rows;
}

}  // namespace

PlaybackBodies WritePlaybackPageBody(const PageContext& context, const PlaybackBody& body) {
  const bool map_only = context.layout == LayoutMode::kMapOnly;
  TemplateValue::Rows thumbnails = PhotoRows(body.photos, 1);
  // Picture numbers go on where the thumbnails stop: with three kept photos the thumbnails are 1
  // to 3 and the list 4 to 6. The size has to be read here, before the thumbnails are moved into
  // the values.
  TemplateValue::Rows list = PhotoRows(body.photos, thumbnails.size() + 1);
  TemplateValues values = {
      {"pictures", WebAddress(context.service.maker_web_address)},
      {"distance", BareOrQuotedAttribute(body.distance)},
      {"map_only", map_only},
      {"map_width", context.ScreenMapSize().width},
      {"map_height", context.ScreenMapSize().height},
      {"thumbnails", std::move(thumbnails)},
      {"list", list},
      {"photos", ""},
      {"after_map", map_only ? "" : RenderTemplate("playback/playback_resize.mustache")},
  };
  for (const auto& [name, text] : kHints) {
    values[name] = BareOrQuotedAttribute(context.language.LangText(text));
  }
  // Labels stand as text between tags, so they are escaped as text and not as attributes like the
  // hints.
  for (const auto& [name, text] : kLabels) {
    values[name] = HtmlText(context.language.LangText(text));
  }

  // The block reads the thumbnails and the list out of the same values that it is then added to.
  // Without photos the entry stays an empty text.
  if (!list.empty()) values["photos"] = RenderTemplate("playback/playback_photos.mustache", values);
  // The map-only layout's map has the size of the program's screen; the others fill the window.
  const auto page = [&](std::string_view indent) {
    // Both entries are overwritten on every call, so nothing of the first page remains in the
    // second. The indent is set before the map cell is rendered, and the cell before the page that
    // takes it in.
    values["indent"] = indent;
    values["map_cell"] = RenderTemplate(
        map_only ? "playback/playback_sized_map.mustache" : "playback/playback_map_cell.mustache",
        values);
    return RenderTemplate("playback/playback_body.mustache", values);
  };
  PlaybackBodies bodies;
  bodies.first_page = page("");
  if (!map_only) bodies.second_page = page(" ");
  return bodies;
}

}  // namespace velarion
