/*
 * Drags photo markers through the bridge to the map page and checks the row, the photo's EXIF data
 * and its tag page. StartDrag marks a row as being dragged, the page then supplies ADDY and ADDX
 * as text, and ConfirmDrag reads them and ends the drag. While one row is being dragged, no other
 * can start.
 */
#include "trip/map/marker_drag.h"

#include <gmock/gmock.h>

#include "exif/photo_properties.h"
#include "pages/album/tag_page_reader.h"
#include "support/jpeg_builder.h"
#include "support/test_workspace.h"
#include "trip/map/map_bridge.h"
#include "trip/photos/comments.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr GeoPoint kMatched{24.5, 121.25};

// An unplaced photo, then markers 0 and 1, under a decimal comma.
class MarkerDrag : public testing::Test, protected TestWorkspace {
 protected:
  // The page sends coordinates with a decimal point whatever the locale, so a comma here reveals
  // parsing that follows the user's settings.
  MarkerDrag() : TestWorkspace({}, {}, {.decimal_separator = ','}) {
    // Rows and markers differ by one: row 2 has marker 1, and row 0 has none.
    photos = {{.position_state = PositionState::kUnplaced},
              {.position = kMatched, .marker_index = 0},
              {.position = kMatched, .marker_index = 1}};
    for (size_t i = 0; i < photos.size(); ++i) {
      photos[i].file = folder.Write("photos/" + std::to_string(i) + ".jpg", MakeJpeg());
    }
  }

  // The values are set between the two calls, as the page would do when the marker is dropped.
  void DragTo(size_t row, const char* latitude, const char* longitude) {
    StartDrag(workspace, row);
    view.bridge_values["ADDY"] = latitude;
    view.bridge_values["ADDX"] = longitude;
    ConfirmDrag(workspace, row);
  }

  PhotoGrid& photos = workspace.trip.photos;
};

TEST_F(MarkerDrag, AddressesAPhotoByItsMarkerAndNeverOneWithout) {
  // Only this call may reach the page. The next two address the row without a marker, so they add
  // no clicks and leave MarkerNum at 1.
  ShowPhotoOnMap(workspace, 2);
  ShowPhotoOnMap(workspace, 0);
  DragTo(0, "1", "2");

  EXPECT_EQ(view.bridge_values["MarkerNum"], "1");
  EXPECT_THAT(view.bridge_clicks, ElementsAre("CLICKICON", "CLOSEINFO"));
  EXPECT_FALSE(photos[0].position || photos[0].dragged);
}

TEST_F(MarkerDrag, IsOfferedForOnePhotoAtATime) {
  EXPECT_FALSE(CanStartDrag(workspace.trip, 0));
  ASSERT_TRUE(CanStartDrag(workspace.trip, 1));
  StartDrag(workspace, 1);
  EXPECT_FALSE(CanStartDrag(workspace.trip, 1) || CanStartDrag(workspace.trip, 2));
  // A match_seconds value alone does not make a row confirmable; the drag must have been started
  // on it.
  photos[2].match_seconds = 1000;
  EXPECT_FALSE(CanConfirmDrag(workspace.trip, 2));
  ASSERT_TRUE(CanConfirmDrag(workspace.trip, 1));

  ConfirmDrag(workspace, 1);
  EXPECT_TRUE(CanStartDrag(workspace.trip, 2));
  // A photo with a borrowed position cannot be dragged, even though it has a marker.
  photos[2].position_state = PositionState::kBorrowed;
  EXPECT_FALSE(CanStartDrag(workspace.trip, 2));
}

TEST_F(MarkerDrag, WritesThePlaceIntoThePhotoAndItsTagPage) {
  SaveComment(workspace, 2, "kept");
  // SaveComment may already have set the flag, so it is cleared to show that the drag sets it.
  workspace.trip.photo_list_edited = false;

  DragTo(2, "-33.5", "-70.25");

  constexpr GeoPoint kMoved{-33.5, -70.25};
  EXPECT_THAT(view.bridge_clicks, ElementsAre("DRAGICON", "CLOSEICON"));
  EXPECT_EQ(photos[2].match_seconds, 500);
  EXPECT_TRUE(workspace.trip.photo_list_edited);
  const PhotoProperties written = ReadPhotoExif(photos[2].file);
  EXPECT_EQ(written.position(), kMoved);
  EXPECT_TRUE(written.dragged);
  Photo reopened{.file = photos[2].file};
  ReadTagPage(reopened);
  EXPECT_EQ(reopened.position, kMoved);
  EXPECT_EQ(reopened.description, "kept");
  EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_F(MarkerDrag, KeepsThePositionUnlessThePageGivesAWholeOne) {
  // Missing, half-given and non-numeric values are refused, as are a latitude beyond 90, a
  // longitude beyond 180 and a decimal comma.
  const std::pair<const char*, const char*> cases[] = {{"", ""},    {"1", ""},     {"NaN", "2"},
                                                       {"91", "2"}, {"1", "-181"}, {"1,5", "2"}};
  for (const auto& [latitude, longitude] : cases) {
    DragTo(1, latitude, longitude);
    // The confirmed drag still writes to the photo, but with the position it had before.
    EXPECT_EQ(ReadPhotoExif(photos[1].file).position(), kMatched) << latitude << ' ' << longitude;
  }
  EXPECT_TRUE(photos[1].dragged);
}

TEST_F(MarkerDrag, NamesAPhotoThatCannotBeWritten) {
  std::filesystem::remove(photos[1].file);
  DragTo(1, "1", "2");
  EXPECT_THAT(prompts.messages, ElementsAre(HasSubstr("1.jpg")));
  // The drag ends despite the failed write; otherwise no other photo could be dragged.
  EXPECT_FALSE(photos[1].being_dragged);
}

}  // namespace
}  // namespace velarion
