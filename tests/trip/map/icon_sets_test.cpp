/*
 * Lists icon pictures from prepared folders, then compares the shipped sets with their names and
 * with the pictures a local service delivers under the same numbers. The last test stores an icon
 * number for a photo and reads it back from the tag page, which is where the choice outlives the
 * session.
 */
#include "trip/map/icon_sets.h"

#include <gmock/gmock.h>

#include "net/http.h"
#include "pages/album/tag_page_reader.h"
#include "support/jpeg_builder.h"
#include "support/local_service.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

using testing::ElementsAre;

TEST(IconSets, ListTheFirstFiftyPicturesInNameOrder) {
  const TempFolder folder;
  // Sorting must ignore case, or B.JPG would precede a.jpg. Other extensions and pictures in
  // subfolders are left out.
  for (const char* name : {"B.JPG", "a.jpg", "c.Jpg", "d.png", "e.jpg/inside"}) {
    folder.Write(std::filesystem::path("JPG") / name, "");
  }
  // Written from 160 down to 101, so creation order cannot pass for name order. The fiftieth of
  // these 60 names is 150.jpg.
  for (int number = 160; number > 100; --number)
    folder.Write("JPG1/" + std::to_string(number) + ".jpg", "");
  const Folders folders{.shipped = folder.path()};

  EXPECT_THAT(ListIconFiles(folders, IconSet::kPhotoMarkers),
              ElementsAre(folder / "JPG/a.jpg", folder / "JPG/B.JPG"));
  const auto vehicles = ListIconFiles(folders, IconSet::kVehicles);
  ASSERT_EQ(vehicles.size(), 50);
  EXPECT_EQ(vehicles.back().filename(), "150.jpg");
}

TEST(IconSets, EveryShippedIconHasANameAndATwinInTheService) {
  const LocalService service;
  for (const auto& [set, twin] : {std::pair(IconSet::kVehicles, "Newpic/play"),
                                  std::pair(IconSet::kPhotoMarkers, "Newpic/class")}) {
    const size_t count = ListIconFiles(Folders::OfUser(), set).size();
    for (size_t number = 0; number < count; ++number) {
      EXPECT_NE(IconName({}, set, number), "");
      EXPECT_NO_THROW(Fetch({service.Address(twin + std::to_string(number) + ".png")}));
    }
    // The first number past the set yields an empty name rather than an error.
    EXPECT_EQ(IconName({}, set, count), "");
  }
}

TEST(IconSets, APhotoKeepsItsIconInItsTagPageOrNotAtAll) {
  TestWorkspace test;
  PhotoGrid& photos = test.workspace.trip.photos;
  photos = {{.file = test.folder.Write("good/a.jpg", MakeJpeg())},
            {.file = test.folder.Write("bad/a.jpg", MakeJpeg())}};
  // A plain file named tag keeps the folder of that name from being created, so the second save
  // fails and its row must stay without an icon.
  test.folder.Write("bad/tag", "a file in the folder's place");

  SetPhotoIcon(test.workspace, 0, 3);
  EXPECT_THROW(SetPhotoIcon(test.workspace, 1, 3), Error);

  Photo reopened{.file = photos[0].file};
  ReadTagPage(reopened);
  EXPECT_EQ(reopened.pic_class, 3);
  EXPECT_EQ(photos[1].pic_class, std::nullopt);
}

}  // namespace
}  // namespace velarion
