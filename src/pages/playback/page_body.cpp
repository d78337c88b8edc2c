/*
 * Fills one template for two kinds of page, and whether thumbnails were handed in decides which
 * kind comes out. WritePageBody gathers addresses, element names, translated hints and the
 * caller's own script and HTML in one set of values and renders them together. TotalDistanceText
 * supplies the distance, which is then escaped for an attribute.
 */
#include "pages/playback/page_body.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "base/language.h"
#include "base/numbers.h"
#include "pages/escaping.h"
#include "pages/page_markers.h"

namespace velarion {
namespace {

constexpr std::pair<const char*, LangKey> kHints[] = {
    {"stop_hint", {"Google_Maps", "lang_90023", "stop"}},
    {"play_hint", {"Google_Maps", "lang_90024", "play"}},
    {"velocity_hint", {"Google_Maps", "lang_90026", "play velocity"}},
    {"speed_hint", {"Google_Dlg", "lang_20033", "Speed"}},
    {"altitude_hint", {"Google_Dlg", "lang_20032", "Altitude"}},
    {"distance_hint", {"Google_Dlg", "lang_20038", "Total distane"}},
    {"top_hint", {"Google_Maps", "lang_90196", "Top"}},
    {"groups_hint", {"Google_Maps", "lang_90197", "My Groups"}},
    {"news_hint", {"Google_Maps", "lang_90198", "News"}},
    {"categories_hint", {"Google_Maps", "lang_90199", "Categories"}},
    {"previous_hint", {"Google_Maps", "lang_90102", "Preview"}},
    {"next_hint", {"Google_Maps", "lang_90103", "Next"}},
};

}  // namespace

std::string WritePageBody(const PageContext& context, const PageBody& body) {
  // Only the presence of the optional counts, so an empty list of thumbnails still makes a
  // photo-trip page. The choice must agree with the page's script: WriteReplayScript writes to
  // "alti" for Replay::kSlideShow and to "alt" otherwise.
  const bool photo_trip = body.thumbnails.has_value();
  TemplateValues values = {
      {"pictures", context.PictureBase()},
      {"site", context.SiteAddress()},
      {"logo_anchor", fmt::format("{}{}{}", page_marker::kLogoAnchor, context.SiteAddress(),
                                  page_marker::kLogoAnchorEnd)},
      {"distance", HtmlAttribute(TotalDistanceText(body.distance, context.formats))},
      {"photo_trip", photo_trip},
      {"photos", body.thumbnails.value_or(TemplateValue::Rows())},
      {"altitude_box", photo_trip ? "alti" : "alt"},
      {"upper_button", photo_trip ? "DownB" : "UpB"},
      {"lower_button", photo_trip ? "UpB" : "DownB"},
      {"step_up", photo_trip ? "ISL_ScrUp" : "Marquee"},
      {"step_down", photo_trip ? "ISL_ScrDown" : "Marquee2"},
      {"functions", body.functions},
      {"ending", body.ending},
  };
  // The table's names are the template's keys, so a renamed hint has to change in both places.
  for (const auto& [name, text] : kHints) {
    values[name] = HtmlAttribute(context.language.LangText(text));
  }
  return RenderTemplate("playback/page_body.mustache", values);
}

// Dividing by 100.0 gives tenths of a kilometre, which are rounded to a whole number before the
// last division: 12345 m becomes 123.45, then 123, then 12.3. In the default rounding mode a tie
// goes to the even tenth, so 250 m reads 0.2.
std::string TotalDistanceText(int metres, const RegionalFormats& formats) {
  return formats.Number(GeneralNumber(std::nearbyint(metres / 100.0) / 10));
}

}  // namespace velarion
