/*
 * Builds three pages as text, each from a map head, the segment markers and a replay script,
 * followed by the body template. The two photo pages share WriteMapAndScript and differ in page
 * kind, sizing and body. Each makes a single PagePhotos, from which the map markers, the script
 * and the rows of the body are all taken. The path page gets its head from the caller and builds
 * its script in steps.
 */
#include "pages/album/blog_pages.h"

#include <string_view>
#include <utility>

#include "base/edition.h"
#include "base/language.h"
#include "pages/escaping.h"
#include "pages/page_template.h"
#include "pages/photopage/page_photos.h"
#include "pages/photopage/photo_script.h"
#include "pages/playback/map_sizing.h"
#include "pages/playback/page_body.h"
#include "pages/playback/replay_script.h"
#include "pages/playback/track_script.h"
#include "pages/trackpage/list_markers.h"
#include "pages/trackpage/path_markers.h"
#include "pages/typed_text.h"

namespace velarion {
namespace {

PagePhotos PhotosOf(const PageContext& context, const PhotoTrip& trip) {
  return {context, trip.photos, trip.track,
          trip.use_photo_time_zone ? CaptionTime::kBesideZone : CaptionTime::kAboveZone};
}

// Everything before the body.
std::string WriteMapAndScript(const PageContext& context, const PhotoTrip& trip,
                              const PagePhotos& photos, PhotoPageKind kind, MapSizing sizing) {
  MapPageHead head = HeadOfTrack(trip.title, trip.track, trip.photos, trip.photo_list_edited);
  // Only the trip page keeps the run marker. It has to go before the head is written further down;
  // the bounds that the script takes from the head are not touched by this.
  if (kind != PhotoPageKind::kTrip) head.run_marker.reset();
  ReplayScript script = PhotoScript(context, kind, photos, trip.track, head.bounds);
  // The sizing is the page's own choice: the blog page passes a fixed one, the small-screen page
  // one that depends on the screen.
  script.sizing = sizing;
  return WriteMapPageHead(context, head) + WritePhotoMarkerEntries(photos, trip.track) +
         WriteSegmentMarkers(context, trip.track) + WriteReplayScript(script);
}

// The caller names the altitude box because the two blog bodies use different names, "alti" on the
// photo page and "alt" on the path page.
TemplateValues PlayBarValues(const PageContext& context, const PageTrack& track,
                             std::string_view altitude_box) {
  const Language& language = context.language;
  return {
      {"pictures", context.PictureBase()},
      {"stop_hint", BareOrQuotedAttribute(language.LangText("Google_Maps", "lang_90023", "stop"))},
      {"play_hint", BareOrQuotedAttribute(language.LangText("Google_Maps", "lang_90024", "play"))},
      {"altitude_box", altitude_box},
      {"distance", BareOrQuotedAttribute(TotalDistanceText(track.distance, context.formats))}};
}

}  // namespace

BlogPage RenderBlogPage(const PageContext& context, const PhotoTrip& trip) {
  const PagePhotos photos = PhotosOf(context, trip);
  const PhotoPageKind kind = trip.photos_only ? PhotoPageKind::kPhotosOnly : PhotoPageKind::kTrip;
  TemplateValues body = PlayBarValues(context, trip.track, "alti");
  body["photos"] = photos.rows();
  return {WriteMapAndScript(context, trip, photos, kind, kBlogPageSizing) +
              RenderTemplate("album/blog_body.mustache", body),
          photos.table()};
}

std::string RenderPdaPage(const PageContext& context, const PhotoTrip& trip) {
  const PagePhotos photos = PhotosOf(context, trip);
  TemplateValue::Rows rows = photos.rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Row i and table entry i must be the same photo. A change that filters or sorts one of the
    // two has to do the same to the other, or comments and parking links land on the wrong photos.
    const PagePhoto& photo = photos.table()[i];
    rows[i]["comment"] = TypedTextInline(photo.new_description);
    rows[i]["has_comment"] = !photo.new_description.empty();
    rows[i]["parking_link"] = ParkingLink(context, photo.position, "showPOI.aspx");
  }
  return WriteMapAndScript(context, trip, photos, PhotoPageKind::kPda,
                           FullPageSizing(context.screen)) +
         RenderTemplate("album/pda_body.mustache", {{"photos", std::move(rows)}});
}

std::string RenderPathBlogPage(const PageContext& context, const MapPageHead& head,
                               const PageTrack& track, const PhotoTable& slides,
                               std::span<const Stop> stops, std::span<const PersonalLogo> logos) {
  ReplayScript path_script = PathPageScript(context, track, head.bounds, slides);
  if (context.layout == LayoutMode::kTrackOnly) {
    // The triggers must be in place before the script is moved into TrackMapPageScript below;
    // after that path_script is no longer to be used. In the other layouts `stops` has no effect.
    path_script.triggers = WriteStopPlaybackTriggers(context, track, stops);
  }
  const ReplayScript script = TrackMapPageScript(context, std::move(path_script), {.logos = logos});

  const bool photo_layout = context.layout == LayoutMode::kPhotos;
  TemplateValues body = PlayBarValues(context, track, "alt");
  // Every layout but kPhotos has a fixed size, and of those only kTrackOnly is indented. The
  // margin for old Explorer is 30 larger in either case: 230 against 200 with photos, 210 against
  // 180 without.
  body.merge(TemplateValues{{"fixed_size", !photo_layout},
                            {"indented", context.layout == LayoutMode::kTrackOnly},
                            {"map_width", context.ScreenMapSize().width},
                            {"map_height", context.ScreenMapSize().height},
                            {"height_margin", photo_layout ? 200 : 180},
                            {"old_explorer_height_margin", photo_layout ? 230 : 210}});
  return WriteMapPageHead(context, head) + WriteSegmentMarkers(context, track) +
         WriteReplayScript(script) + RenderTemplate("album/path_blog_body.mustache", body);
}

}  // namespace velarion
