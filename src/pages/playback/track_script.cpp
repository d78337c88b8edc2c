/*
 * Builds the ReplayScript of a track page in two steps. PathPageScript fills in the points, the
 * coloured lines and the photo slides, and TrackMapPageScript takes that result, gives it a sizing
 * and adds to its setup. The layout in the context must be the same for both, since it chooses the
 * slides in the first step and the logos or read-out sizes in the second.
 */
#include "pages/playback/track_script.h"

#include <string>
#include <utility>

#include "base/files.h"
#include "pages/escaping.h"
#include "pages/page_template.h"
#include "pages/playback/photo_slides.h"

namespace velarion {
namespace {

std::string WriteLogoControls(const TrackMapOptions& options) {
  TemplateValue::Rows logos;
  for (const PersonalLogo& logo : options.logos) {
    // A logo whose picture file is missing is passed over and leaves no gap, because the height
    // below counts the logos kept so far: 100, 170, 240 and so on.
    if (!FileExists(logo.picture)) continue;
    logos.push_back({{"picture", FileAddress(logo.picture)},
                     {"link", ScriptString(HtmlAttribute(WebAddress("http://" + logo.link)))},
                     {"top", 100 + 70 * logos.size()}});
  }
  if (logos.empty()) return {};
  return RenderTemplate("playback/logo_controls.mustache", {{"logos", std::move(logos)}});
}

}  // namespace

MapSizing TrackMapSizing(LayoutMode layout, bool second_page) {
  const bool photo_layout = layout == LayoutMode::kPhotos;
  if (second_page) return photo_layout ? MapSizing{30, 200, 230} : MapSizing{30, 180, 210};
  return photo_layout ? MapSizing{370, 140, 170} : MapSizing{380, 150, 180};
}

ReplayScript PathPageScript(const PageContext& context, const PageTrack& track,
                            const GeoBounds& bounds, const PhotoTable& slides) {
  const bool with_slides = context.layout == LayoutMode::kPhotos;
  // `points` is a span and not a copy, so the track's points must outlive the script until
  // WriteReplayScript has run. Members not named here keep their defaults, among them the replay
  // along the track.
  return {
      .points = track.points,
      .declarations = WriteSlideDeclarations(slides, with_slides),
      .triggers = with_slides ? WritePhotoSlides(slides) : "",
      .path = WriteTrackLines(track.points, bounds.Centre()),
      .functions = RenderTemplate("playback/track_showpic.js"),
  };
}

ReplayScript TrackMapPageScript(const PageContext& context, ReplayScript path_page_script,
                                const TrackMapOptions& options) {
  const bool photo_layout = context.layout == LayoutMode::kPhotos;
  // Replaces any sizing set before, whereas the setup is appended, so statements already there run
  // first.
  path_page_script.sizing = TrackMapSizing(context.layout, options.second_page);
  path_page_script.setup +=
      photo_layout ? WriteLogoControls(options) : RenderTemplate("playback/readout_sizes.js");
  return path_page_script;
}

}  // namespace velarion
