#include "trip/photos/photo_passes.h"

#include <gmock/gmock.h>

#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

// 4000 points five seconds apart, thinned on loading; photos at whole seconds of the track lie on
// points that only a match keeps. Row r of the whole track lies at 5 r seconds.
class PhotoPasses : public testing::Test, protected TestWorkspace {
 protected:
  PhotoPasses() {
    workspace.options.loading_speed = LoadingSpeed::kFast;
    const TrackBuilder builder = TrackBuilder().Start().Walk(3999, 5, {0.0001, 0});
    EXPECT_TRUE(OpenTrackFile(workspace, {folder.Write("a.pvx", builder.bytes())}));
    start_ = workspace.trip.track->points.front().utc;
  }

  void PhotosAt(std::initializer_list<int> seconds) {
    workspace.trip.photos.clear();
    for (const int s : seconds) {
      workspace.trip.photos.push_back({.camera_time = start_ + std::chrono::seconds(s)});
    }
  }

  // The seconds of the points that the track keeps for the photos, and that the photos lie on.
  std::vector<int> PhotoPoints() {
    std::vector<int> seconds;
    for (const Photo& photo : workspace.trip.photos) {
      EXPECT_EQ(photo.match_seconds, 0);
      const DateTime utc = workspace.trip.track->points.at(photo.point_row.value()).utc;
      seconds.push_back(static_cast<int>((utc - start_).count()));
    }
    return seconds;
  }

  DateTime start_;
};

TEST_F(PhotoPasses, EachMatchKeepsThePointsOfItsOwnPhotosOnly) {
  PhotosAt({5005, 10015});
  ASSERT_TRUE(MatchPhotos(workspace, {.quiet = true}));
  EXPECT_THAT(PhotoPoints(), testing::ElementsAre(5005, 10015));
  EXPECT_THAT(workspace.trip.photo_keep_points, testing::ElementsAre(1001, 2003));

  PhotosAt({15015, 5025, 15015});
  ASSERT_TRUE(MatchPhotos(workspace, {.quiet = true}));
  EXPECT_THAT(PhotoPoints(), testing::ElementsAre(15015, 5025, 15015));
  EXPECT_THAT(workspace.trip.photo_keep_points, testing::ElementsAre(1005, 3003));
  const size_t kept = workspace.trip.track->points.size();
  EXPECT_LT(kept, 1100u);

  // An edited list is not matched again: its points stay.
  workspace.trip.photo_list_edited = true;
  RunPhotoPasses(workspace, {.quiet = true});
  EXPECT_THAT(workspace.trip.photo_keep_points, testing::ElementsAre(1005, 3003));
  EXPECT_EQ(workspace.trip.track->points.size(), kept);
}

}  // namespace
}  // namespace velarion
