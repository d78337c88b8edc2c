#include "pages/photopage/photo_script.h"

#include <optional>

#include "base/edition.h"
#include "pages/page_template.h"

namespace velarion {
namespace {

TemplateValue MarkedPhotos(const PagePhotos& photos, const PageTrack& track) {
  return track.points.empty() ? TemplateValue() : photos.rows();
}

std::string PathBody(PhotoPageKind kind, const PageTrack& track, const GeoBounds& bounds) {
  if (kind == PhotoPageKind::kPhotoPage) return RenderTemplate("photopage/photo_page_path.js");
  if (kind == PhotoPageKind::kPda) return WriteTrackLines(track.points, std::nullopt);
  return WriteTrackLines(track.points, bounds.Centre());
}

}  // namespace

std::string WritePhotoMarkerEntries(const PagePhotos& photos, const PageTrack& track) {
  return RenderTemplate("photopage/photo_markers.mustache",
                        {{"photos", MarkedPhotos(photos, track)}});
}

ReplayScript PhotoScript(const PageContext& context, PhotoPageKind kind, const PagePhotos& photos,
                         const PageTrack& track, const GeoBounds& bounds) {
  const bool pda = kind == PhotoPageKind::kPda;
  const TemplateValues values = {{"photos", MarkedPhotos(photos, track)},
                                 {"pda", pda},
                                 {"shows_track", kind != PhotoPageKind::kPhotoPage}};
  const bool triggered = !pda && context.layout == LayoutMode::kPhotos;
  return {
      .replay = pda ? Replay::kNone : Replay::kSlideShow,
      .points = track.points,
      .draw_at_load = kind != PhotoPageKind::kPhotosOnly,
      .declarations = RenderTemplate("photopage/content_lists.mustache", values),
      .triggers = triggered ? RenderTemplate("photopage/photo_triggers.mustache", values) : "",
      .path = PathBody(kind, track, bounds),
      .functions = RenderTemplate("photopage/photo_functions.mustache", values),
  };
}

}  // namespace velarion
