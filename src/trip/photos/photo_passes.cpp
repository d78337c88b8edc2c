#include "trip/photos/photo_passes.h"

#include <algorithm>

#include "photos/matching.h"
#include "photos/photo_list.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/tracks/load_track.h"

namespace velarion {
namespace {

constexpr LangKey kSomeUnmatched{"String", "lang_10002",
                                 "Some photos still combine nothing, Please Check Camera Time"};
constexpr LangKey kAllUnmatched{"String", "lang_10003",
                                "All Photos combine nothing, Please Check Camera Time"};

Matches MatchesIn(const TrackGrid& points, const Workspace& workspace) {
  return AutomaticCombine(workspace.trip.photos, points, workspace.camera_offset,
                          std::chrono::seconds(workspace.options.interval_seconds));
}

void WarnOfCameraTime(Workspace& workspace, const LangKey& text) {
  workspace.view.Refresh();
  workspace.prompts.Show(
      {.text = workspace.language.LangText(text) + " !",
       .caption = workspace.language.LangText("Google_Maps", "lang_90173", "Message"),
       .kind = MessageKind::kWarning});
  workspace.view.ShowPage(MainPage::kTimeCorrect);
}

// The track may have been cut, or thinned otherwise, since these photos were matched.
void KeepHandMadeList(Workspace& workspace) {
  Trip& trip = workspace.trip;
  ReloadTrackKeeping(workspace, trip.photo_keep_points);
  for (Photo& photo : trip.photos) {
    if (photo.point_row)
      photo.point_row = std::min(*photo.point_row, trip.track->points.size() - 1);
  }
}

}  // namespace

bool MatchPhotos(Workspace& workspace, const PhotoPassRequest& request) {
  Trip& trip = workspace.trip;
  if (request.drop_unplaced) {
    std::erase_if(trip.photos, [](const Photo& photo) {
      return photo.position_state == PositionState::kUnplaced;
    });
  }
  trip.photo_keep_points = MatchedRows(MatchesIn(EveryTrackPoint(workspace), workspace));
  ReloadTrackKeeping(workspace, trip.photo_keep_points);
  const Matches matches = MatchesIn(trip.track->points, workspace);
  ApplyMatches(trip.photos, matches, trip.track->points);
  trip.track->photo_links.clear();

  const size_t unmatched = std::ranges::count(matches, std::optional<PointMatch>());
  const bool none = unmatched == matches.size();
  if (!request.quiet) {
    NumberMarkers(trip.photos);
    if (unmatched > 0) WarnOfCameraTime(workspace, none ? kAllUnmatched : kSomeUnmatched);
  }
  return !none;
}

void RunPhotoPasses(Workspace& workspace, const PhotoPassRequest& request) {
  Trip& trip = workspace.trip;
  trip.no_photo_matched = false;
  if (trip.photo_list_edited) {
    KeepHandMadeList(workspace);
  } else if (!MatchPhotos(workspace, request)) {
    trip.no_photo_matched = true;
    return;
  }
  WritePhotoTripPages(workspace,
                      {.quiet = request.quiet, .record_in_history = request.record_in_history});
}

}  // namespace velarion
