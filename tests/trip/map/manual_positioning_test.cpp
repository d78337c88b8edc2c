/*
 * Imports photos into a separate grid, gives them picked positions and saves these into the files
 * after a confirmation. Import and Save queue the prompt's answer before the call that consumes
 * it. Results are read back from the EXIF data and the tag page, not from the grid.
 */
#include "trip/map/manual_positioning.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "exif/photo_properties.h"
#include "pages/album/tag_page_reader.h"
#include "support/jpeg_builder.h"
#include "support/test_workspace.h"
#include "trip/photos/comments.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr GeoPoint kPicked{-12.5, 45.25};

class ManualPositioning : public testing::Test, protected TestWorkspace {
 protected:
  void Import(const std::vector<std::filesystem::path>& files) {
    prompts.chosen_files.push_back(files);
    ImportPhotosToPosition(workspace, photos);
  }

  void Save(bool answer) {
    prompts.answers.push_back(answer);
    SavePickedPositions(workspace, photos);
  }

  PhotoGrid photos;
  const std::filesystem::path undated = folder.Write("in/undated.jpg", MakeJpeg());
  // A capture time of zeros is present but is no date, so it has to be treated like a missing one.
  const std::filesystem::path zeroed =
      folder.Write("in/zeroed.jpg", MakeJpeg({.capture_time = "0000:00:00 00:00:00"}));
};

TEST_F(ManualPositioning, ListsEachPhotoOnceWithWhatItCarries) {
  const auto tagged = folder.Write(
      "in/tagged.jpg", MakeJpeg({.capture_time = "1999:06:01 08:30:05", .position = {{1.5, 2.5}}}));
  Import({undated, zeroed});
  photos[0].position = kPicked;
  // The undated photo comes a second time. It must neither add a row nor lose its picked position,
  // so three rows remain.
  Import({undated, tagged});

  ASSERT_EQ(photos.size(), 3);
  EXPECT_EQ(photos[0].position, kPicked);
  // Without a usable capture time, the row takes the current time of the test's clock.
  EXPECT_EQ(photos[1].camera_time, clock.now);
  EXPECT_EQ(photos[2].camera_time, MakeDateTime({1999, 6, 1, 8, 30, 5}));
  EXPECT_EQ(photos[2].position, (GeoPoint{1.5, 2.5}));
  EXPECT_THAT(workspace.trip.photos, IsEmpty());
}

TEST_F(ManualPositioning, WritesOnlyPlacedPhotosAndOnlyAfterYes) {
  Import({undated, zeroed});
  const auto before = FolderContents(folder / "in");
  // Nothing is placed yet, so no question may be asked; no answer is queued for one either.
  SavePickedPositions(workspace, photos);
  EXPECT_THAT(prompts.questions, IsEmpty());
  photos[0].position = kPicked;
  Save(false);
  EXPECT_EQ(FolderContents(folder / "in"), before);

  Save(true);

  const PhotoProperties written = ReadPhotoExif(undated);
  EXPECT_EQ(written.position(), kPicked);
  EXPECT_TRUE(written.dragged);
  EXPECT_EQ(written.date_time_original, std::nullopt);
  EXPECT_EQ(ReadFile(zeroed), before.at("zeroed.jpg"));
  EXPECT_THAT(prompts.messages, ElementsAre("Save Geotagging Location tags"));
}

TEST_F(ManualPositioning, GoesOnPastABadFileAndOverridesAnEarlierDrag) {
  // The trip holds the same file with an older dragged position, which the new pick has to replace
  // without losing the comment.
  workspace.trip.photos = {{.file = undated, .position = {{1, 2}}, .dragged = true}};
  SaveComment(workspace, 0, "kept");
  // The unreadable file comes first, so the good one is saved only if the loop continues after a
  // failure.
  Import({folder.Write("in/text.jpg", "no picture"), undated});
  for (Photo& photo : photos) photo.position = kPicked;

  Save(true);

  EXPECT_THAT(prompts.messages, ElementsAre(HasSubstr("text.jpg")));
  Photo reopened{.file = undated};
  ReadTagPage(reopened);
  EXPECT_EQ(reopened.position, kPicked);
  EXPECT_EQ(reopened.description, "kept");
}

}  // namespace
}  // namespace velarion
