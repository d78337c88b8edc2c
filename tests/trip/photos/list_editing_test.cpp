// Editing the photo list by hand: delete, delete all, insert and the four moves.

#include "trip/photos/list_editing.h"

#include <gmock/gmock.h>

#include "photos/photo_list.h"
#include "support/jpeg_builder.h"
#include "support/staged_trip.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Photos p0 to p6 on points 0 to 6, each linked to its point and numbered on the page.
class StagedList {
 public:
  // The track has ten points for seven photos, so points 7 to 9 have no link. Row, point row,
  // marker number and link key all start out equal, so after an edit a difference shows which of
  // them moved.
  StagedList() {
    StageTrack(test_, StagedPoints(10));
    for (size_t i = 0; i < 7; ++i) {
      Photo& photo = StagePhoto(test_, "p" + std::to_string(i) + ".jpg", i);
      photo.marker_index = static_cast<int>(i);
      track().photo_links[i] = {.file_name = photo.file.filename(), .photo_row = i};
    }
  }

  Workspace& workspace() { return test_.workspace; }
  PhotoGrid& photos() { return test_.workspace.trip.photos; }
  OpenTrack& track() { return *test_.workspace.trip.track; }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Photo& photo : test_.workspace.trip.photos) names.push_back(photo.photo_name);
    return names;
  }

  // A photo of the dialog's folder, taken at `time` ("" for none).
  std::filesystem::path NewPhoto(const std::string& name, const std::string& time) {
    return test_.folder.Write("new/" + name, MakeJpeg({.capture_time = time}));
  }

  TestWorkspace test_;
};

// The deletes and inserts work on the fixture's own list; the move test builds a new StagedList
// for each of its cases.
class ListEditing : public testing::Test, public StagedList {};

TEST_F(ListEditing, DeleteTakesThePhotoAndItsPointLinkOnlyAndLeavesTheOtherNumbers) {
  DeletePhoto(workspace(), 3);

  EXPECT_THAT(Names(), ElementsAre("p0.jpg", "p1.jpg", "p2.jpg", "p4.jpg", "p5.jpg", "p6.jpg"));
  EXPECT_FALSE(track().photo_links.contains(3));
  EXPECT_EQ(track().photo_links.size(), 6U);
  // p4 has moved up to row 3 but keeps its marker 4: deleting does not renumber.
  EXPECT_EQ(photos()[3].marker_index, 4);  // the page still numbers it so
  EXPECT_TRUE(workspace().trip.photo_list_edited);
}

TEST_F(ListEditing, DeleteWithoutACurrentPhotoOnlyForgetsTheEditsAndAMadeUpTrack) {
  workspace().trip.photo_list_edited = true;
  DeletePhoto(workspace(), std::nullopt);
  EXPECT_EQ(photos().size(), 7U);
  EXPECT_FALSE(workspace().trip.photo_list_edited);
  EXPECT_TRUE(workspace().trip.track);

  // The same call as above now drops the track and the period, because photos_only is set. The
  // photos stay in both cases.
  workspace().trip.photos_only = true;
  workspace().trip.period = Period{};
  DeletePhoto(workspace(), std::nullopt);
  EXPECT_EQ(photos().size(), 7U);
  EXPECT_FALSE(workspace().trip.track);
  EXPECT_FALSE(workspace().trip.period);
}

TEST_F(ListEditing, DeleteAllEmptiesTheListAndLeavesTheTrack) {
  workspace().trip.photo_list_edited = true;
  DeleteAllPhotos(workspace());
  EXPECT_TRUE(photos().empty());
  EXPECT_FALSE(workspace().trip.photo_list_edited);
  // The links outlive the photos they name: all seven are still there beside an empty list.
  EXPECT_EQ(track().photo_links.size(), 7U);
}

TEST_F(ListEditing, AMoveTakesTheWholePhotoAlongAndNeverLeavesTheList) {
  struct Case {
    size_t row;
    int steps;
    size_t target;  // == row: nothing moves
  };
  // A step past either end is refused as a whole, not cut short. Row 4 with -5 would reach -1 and
  // stays at 4, and row 2 with 5 would reach 7 and stays at 2, while row 5 with -5 lands exactly
  // on 0 and row 1 with 5 on 6.
  const Case cases[] = {
      {0, -1, 0}, {1, -1, 0}, {6, 1, 6}, {5, 1, 6}, {4, -5, 4},
      {5, -5, 0}, {2, 5, 2},  {1, 5, 6}, {3, 1, 4}, {3, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", steps " << c.steps);
    StagedList fresh;
    // This must be a copy, because after the move the same row holds another photo.
    const Photo moved = fresh.photos()[c.row];
    EXPECT_EQ(MovePhoto(fresh.workspace(), c.row, c.steps), c.target);
    EXPECT_EQ(fresh.workspace().trip.photo_list_edited, c.target != c.row);

    const Photo& now = fresh.photos()[c.target];
    EXPECT_EQ(now.file, moved.file);
    EXPECT_EQ(now.point_row, moved.point_row);
    EXPECT_EQ(now.marker_index, moved.marker_index);
    EXPECT_EQ(now.position, moved.position);
    // The others keep their order.
    std::vector<std::string> others = fresh.Names();
    // With the moved photo taken out of both lists, at its new row here and at its old row below,
    // the other six must agree in order. For {5, -5, 0}, p5 comes out of row 0 here and out of row
    // 5 there.
    others.erase(others.begin() + static_cast<ptrdiff_t>(c.target));
    std::vector<std::string> expected = StagedList().Names();
    expected.erase(expected.begin() + static_cast<ptrdiff_t>(c.row));
    EXPECT_THAT(others, ElementsAreArray(expected));
  }
}

TEST_F(ListEditing, InsertedPhotosFollowTheCurrentOneInTheirOwnTimeOrderOnItsPoint) {
  // One dialog's answer holds five files, picked out of time order. Only three can be inserted,
  // and they must come out as a, b, c.
  test_.prompts.chosen_files.push_back({
      NewPhoto("c.jpg", "2024:05:01 10:05:00"),
      NewPhoto("a.jpg", "2024:05:01 10:01:00"),
      photos()[0].file,             // listed already
      NewPhoto("undated.jpg", ""),  // no capture time
      NewPhoto("b.jpg", "2024:05:01 10:03:00"),
  });
  InsertPhotos(workspace(), 2);

  EXPECT_THAT(Names(), ElementsAre("p0.jpg", "p1.jpg", "p2.jpg", "a.jpg", "b.jpg", "c.jpg",
                                   "p3.jpg", "p4.jpg", "p5.jpg", "p6.jpg"));
  // Rows 3 to 5 are the new photos, right behind p2. They take over its point 2 without being
  // measured against the track, and they have no number on the page yet.
  for (size_t row = 3; row < 6; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(photos()[row].position_state, PositionState::kBorrowed);
    EXPECT_EQ(photos()[row].match_seconds, kUnmeasuredMatchSeconds);
    EXPECT_EQ(photos()[row].point_row, 2U);
    EXPECT_FALSE(photos()[row].marker_index);
  }
  EXPECT_TRUE(workspace().trip.photo_list_edited);
  // Appending an empty name gives the expected folder a separator at its end, which the stored
  // setting has too.
  EXPECT_EQ(workspace().settings.ReadText("File", "LastPhotoPath"),
            (test_.folder / "new" / "").native());
}

TEST_F(ListEditing, AnInsertThatFindsNothingNewChangesNothingButTheFolder) {
  // One file is listed already and the other has no capture time, so nothing is left to insert.
  test_.prompts.chosen_files.push_back({photos()[1].file, NewPhoto("undated.jpg", "")});
  InsertPhotos(workspace(), 6);
  EXPECT_EQ(photos().size(), 7U);
  EXPECT_FALSE(workspace().trip.photo_list_edited);

  // After an unplaced photo the dialog does not even open.
  photos()[4].position_state = PositionState::kUnplaced;
  test_.prompts.chosen_files.push_back({NewPhoto("d.jpg", "2024:05:01 10:01:00")});
  InsertPhotos(workspace(), 4);
  EXPECT_EQ(photos().size(), 7U);
  // The one recorded choice comes from the first insert, though a second answer was waiting.
  EXPECT_EQ(test_.prompts.file_choices.size(), 1U);
}

}  // namespace
}  // namespace velarion
