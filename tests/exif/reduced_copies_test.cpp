/*
 * Checks how large pictures are reduced: first the size arithmetic, then the set of three copies
 * made from a photo, then previews and the scaling itself. The copies are read back from disk and
 * judged by size, by the colours of their quarters and by the absence of EXIF data. A set is made
 * as a whole or not at all, and the photo itself must survive either way.
 */
#include "exif/reduced_copies.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "camera_photo.h"
#include "exif/photo_properties.h"
#include "exif/picture_file.h"
#include "exif/picture_fit.h"
#include "exif/pictures.h"
#include "support/file_faults.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The stepped sizes match the largest of 100, 97, 94 and so on down to 10 per cent that fits the
// box. For 3264x2448 that is 19 per cent, 620x465, as 22 per cent would be 718 wide. At 10 per
// cent it stops, even if 8000x6000 then stays at 800x600, outside the box. Under both rules a side
// is at least 1. The proportional 639x479 for 4000x3000 is expected too, one pixel short of the
// box.
TEST(PictureFit, KeepsTheRoundingOfBothRules) {
  const struct {
    PixelSize picture, proportional, stepped;
  } cases[] = {
      {{4000, 3000}, {639, 479}, {640, 480}}, {{3000, 4000}, {479, 639}, {480, 640}},
      {{3264, 2448}, {640, 480}, {620, 465}}, {{2592, 1944}, {640, 480}, {570, 428}},
      {{1024, 768}, {640, 480}, {625, 468}},  {{6000, 4000}, {640, 426}, {600, 400}},
      {{700, 500}, {640, 457}, {637, 455}},   {{640, 640}, {480, 480}, {467, 467}},
      {{600, 400}, {600, 400}, {600, 400}},   {{8000, 6000}, {639, 479}, {800, 600}},
      {{10240, 2}, {640, 1}, {1024, 1}},
  };
  for (const auto& [picture, proportional, stepped] : cases) {
    // A square is not wider than high, so it gets the upright box: 640x640 becomes 480x480.
    const PixelSize box =
        picture.width > picture.height ? PixelSize{640, 480} : PixelSize{480, 640};
    EXPECT_EQ(FitProportionally(picture, box), proportional) << picture.width;
    EXPECT_EQ(FitInSteps(picture, box), stepped) << picture.width;
  }
}

class ReducedCopies : public testing::Test {
 protected:
  CopyRequest RequestFor(const std::string& jpeg) const {
    const auto photo = photos_.Write("a.JPG", jpeg);
    return {photo, copies_.path(), "a.JPG", ReadPhotoExif(photo).size};
  }

  // The sizes of the three copies, each of which must show `quarters` and have no tags.
  std::vector<QSize> Make(const CopyRequest& request, const std::string& quarters = "RGBY") const {
    const CopyResult result = MakePhotoCopySet(request);
    std::vector<QSize> sizes;
    for (const char* name : {"a.JPG", "S-a.JPG", "P-a.JPG"}) {
      const QImage copy((copies_ / name).c_str());
      EXPECT_EQ(Quarters(copy), quarters) << name;
      // The copies are stored upright, so an orientation tag carried over would make viewers turn
      // them again.
      EXPECT_EQ(ReadFile(copies_ / name).find("Exif"), std::string::npos);
      sizes.push_back(copy.size());
    }
    EXPECT_EQ(result.copies.value().reduced_size, (PixelSize{sizes[0].width(), sizes[0].height()}));
    return sizes;
  }

  const TempFolder photos_;
  const TempFolder copies_;
};

TEST_F(ReducedCopies, HaveTheSizesOfTheUprightPicture) {
  EXPECT_THAT(Make(RequestFor(MakeJpeg({.size = {2000, 1500}, .orientation = 6})), "BRYG"),
              ElementsAre(QSize(479, 639), QSize(45, 60), QSize(165, 220)));
  // The main copy is not enlarged, but the other two have fixed sizes whatever the proportions of
  // the photo.
  EXPECT_THAT(Make(RequestFor(MakeJpeg({.size = {100, 20}}))),
              ElementsAre(QSize(100, 20), QSize(80, 60), QSize(220, 165)));

  CopyRequest square = RequestFor(MakeJpeg({.size = {640, 640}}));
  square.fit = CopyFit::kStepped;
  EXPECT_THAT(Make(square), ElementsAre(QSize(467, 467), QSize(45, 60), QSize(165, 220)));
  // Without a size in the request the landscape sizes are used, though the picture itself is
  // square.
  square.size.reset();
  EXPECT_THAT(Make(square), ElementsAre(QSize(640, 480), QSize(80, 60), QSize(220, 165)));
}

TEST_F(ReducedCopies, AreMadeOfFiftyMegapixels) {
  // These are 50,331,648 pixels, about 201 MB at four bytes each.
  EXPECT_EQ(Make(RequestFor(MakeJpeg({.size = {8192, 6144}})))[0], QSize(640, 480));
}

TEST_F(ReducedCopies, AFailureLeavesNoCopyNotEvenAnOlderOne) {
  const CopyRequest request = RequestFor(MakeJpeg());
  Make(request);
  {
    // A full set exists already when the sixth operation in the copies folder fails. The old
    // copies must go as well, or they would pass for copies of the current photo.
    const FileFaults faults(copies_.path(), FileFaults::FailCall(6, ENOSPC));
    const CopyResult result = MakePhotoCopySet(request);
    EXPECT_FALSE(result.copies);
    EXPECT_EQ(result.failure.value().file, request.photo);
  }
  EXPECT_THAT(FolderContents(copies_.path()), IsEmpty());

  Make(request);
  EXPECT_TRUE(MakePhotoCopySet(RequestFor("no picture")).failure);
  EXPECT_THAT(FolderContents(copies_.path()), IsEmpty());
}

TEST_F(ReducedCopies, NeverTakeThePlaceOfTheirPhoto) {
  const std::string jpeg = MakeCameraPhoto();
  CopyRequest request = RequestFor(jpeg);
  // The main copy has the photo's own name, so in this folder it would overwrite the photo.
  request.folder = photos_.path();
  EXPECT_TRUE(MakePhotoCopySet(request).failure);
  EXPECT_EQ(ReadFile(request.photo), jpeg);
}

TEST(Pictures, PreviewsFitTheirBoxOrAreNull) {
  const TempFolder folder;
  const auto photo = folder.Write("a.jpg", MakeJpeg({.size = {640, 320}, .orientation = 8}));
  // Orientation 8 makes the picture 320x640 upright. The height of 120 is the tighter limit and
  // gives 60x120; a box larger than the picture doesn't enlarge it.
  EXPECT_EQ(ReadPreview(photo, {160, 120}).size(), QSize(60, 120));
  EXPECT_EQ(ReadPreview(photo, {999, 999}).size(), QSize(320, 640));
  EXPECT_TRUE(ReadPreview(folder.Write("b.jpg", MakeJpeg().substr(0, 99)), {160, 120}).isNull());
  EXPECT_TRUE(ReadPreview(folder / "missing.jpg", {160, 120}).isNull());
}

TEST(Pictures, ScalingAveragesFineDetailAndPutsTransparencyOnWhite) {
  QImage stripes(301, 301, QImage::Format_ARGB32);
  for (int y = 0; y < stripes.height(); ++y) {
    // The odd columns are transparent black: they count as white only if the alpha channel is
    // respected.
    for (int x = 0; x < stripes.width(); ++x) stripes.setPixel(x, y, x % 2 == 0 ? 0xFF000000 : 0);
  }
  const TempFolder folder;
  ASSERT_TRUE(stripes.save((folder / "a.png").c_str()));
  const QImage scaled = ScalePicture(PictureFile(folder / "a.png").Decode({43, 7}), {43, 7});
  ASSERT_EQ(scaled.size(), QSize(43, 7));
  // Picking single columns would give 0 or 255. Even a plain average over the 7 columns behind a
  // pixel gives about 109 or 146, so the filter must reach further to come near 127. The outermost
  // pixels are left out, as they have neighbours on one side only.
  for (int x = 2; x < 41; ++x) EXPECT_NEAR(qGray(scaled.pixel(x, 3)), 127, 3) << x;
}

}  // namespace
}  // namespace velarion
