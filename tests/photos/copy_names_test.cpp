#include "photos/copy_names.h"

#include <gmock/gmock.h>

namespace velarion {
namespace {

// The copies of all photos share one folder; a name is taken when any of a photo's three copies
// would meet one of another's. "S-IMG_2.JPG" is the small copy of "IMG_2.JPG", and its numbered
// names "-2" and "-3" are the small copies of two names already taken.
TEST(CopyNames, APhotoKeepsItsOwnNameAndALaterClashGetsAnotherOne) {
  PhotoGrid listed(1);
  listed[0].copies = PhotoCopySet::Named("/copies", "IMG_1.JPG");
  CopyNames names(listed);
  EXPECT_FALSE(names.IsFree("IMG_1.JPG"));
  EXPECT_THAT(names.TakeFor({"/day1/IMG_2.JPG", "/day2/IMG_2.JPG", "/day1/IMG_1.JPG",
                             "/day1/S-IMG_2.JPG", "/day3/IMG_2-2.JPG"}),
              testing::ElementsAre("IMG_2.JPG", "IMG_2-3.JPG", "IMG_1-2.JPG", "S-IMG_2-4.JPG",
                                   "IMG_2-2.JPG"));

  names.Release(*listed[0].copies);
  EXPECT_TRUE(names.IsFree("IMG_1.JPG"));
}

}  // namespace
}  // namespace velarion
