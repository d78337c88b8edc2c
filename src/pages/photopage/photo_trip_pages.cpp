#include "pages/photopage/photo_trip_pages.h"

#include <utility>

#include "pages/map_page_head.h"
#include "pages/page_bridge.h"
#include "pages/page_markers.h"
#include "pages/photopage/page_photos.h"
#include "pages/photopage/photo_script.h"
#include "pages/playback/map_sizing.h"
#include "pages/playback/page_body.h"
#include "pages/playback/replay_script.h"
#include "pages/trackpage/path_markers.h"

namespace velarion {
namespace {

MapPageHead HeadOfPhotos(const PhotoTrip& trip, const PhotoTable& table) {
  MapPageHead head{.title = trip.title, .photos = trip.photos};
  for (const PagePhoto& photo : table) head.bounds.Extend(photo.position);
  return head;
}

std::string WriteGallery(const PagePhotos& photos) {
  return RenderTemplate("photopage/gallery.mustache",
                        {{"photos", photos.rows()},
                         {"gallery_start", page_marker::kGalleryStart},
                         {"gallery_end", page_marker::kGalleryEnd}});
}

}  // namespace

PhotoTripPages RenderPhotoTripPages(const PageContext& context, const PhotoTrip& trip) {
  const PageTrack& track = trip.track;
  const PagePhotos photos(
      context, trip.photos, track,
      trip.use_photo_time_zone ? CaptionTime::kIsoBesideZone : CaptionTime::kAboveZone);
  const std::string photo_markers = WritePhotoMarkerEntries(photos, track);

  MapPageHead head = HeadOfTrack(trip.title, track, trip.photos, trip.photo_list_edited);
  if (trip.photos_only) head.run_marker.reset();
  const bool marks_segments = !trip.photos_only && track.points.size() > 1;
  const std::string trip_start = WriteMapPageHead(context, head) + photo_markers +
                                 (marks_segments ? WriteSegmentMarkers(context, track) : "");
  const std::string photo_start =
      WriteMapPageHead(context, HeadOfPhotos(trip, photos.table())) + photo_markers;

  const auto script = [&](PhotoPageKind kind, const MapSizing& sizing) {
    ReplayScript parts = PhotoScript(context, kind, photos, track, head.bounds);
    parts.sizing = sizing.WithStrip({.row_height = 65, .rows = photos.table().size()});
    return WriteReplayScript(parts);
  };
  const auto body = [&](std::string functions, std::string ending) {
    return WritePageBody(context, {.distance = track.distance,
                                   .thumbnails = photos.rows(),
                                   .functions = std::move(functions),
                                   .ending = std::move(ending)});
  };
  const PhotoPageKind kind = trip.photos_only ? PhotoPageKind::kPhotosOnly : PhotoPageKind::kTrip;
  const std::string gallery_body = body("", WriteGallery(photos));
  const std::string bridge_body = body(WriteBridgeFunctions(context, BridgePage::kPhotoTrip),
                                       WriteBridgeElements(BridgePage::kPhotoTrip));
  return {
      .main_page = trip_start + script(kind, FullPageSizing(context.screen)) + gallery_body,
      .small_page = trip_start + script(kind, kSmallPageSizing) + bridge_body,
      .photo_page =
          photo_start + script(PhotoPageKind::kPhotoPage, kPhotoPageSizing) + gallery_body,
      .photo_table = photos.table(),
  };
}

}  // namespace velarion
