/*
 * Turns photos clockwise by a quarter and has the result judged by Qt's own reader and by the
 * Judge helpers. RotatePhoto changes a file in place and returns a failure or nothing, while
 * RotatedJpeg maps bytes to bytes. Besides the picture, the tests cover what surrounds it: tags,
 * colour components, a trailer and a second picture.
 */
#include "exif/rotation.h"

#include <gmock/gmock.h>

#include <QImageReader>

#include "base/files.h"
#include "base/pixel_size.h"
#include "camera_photo.h"
#include "exif/pictures.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

// As a viewer shows it that shares no code with ours.
QImage Shown(const std::filesystem::path& file) {
  QImageReader reader(file.c_str());
  reader.setAutoTransform(true);
  return reader.read();
}

// 64x48 is whole blocks; 70x50 is not, and must be encoded again.
TEST(Rotation, TurnsTheUprightPictureClockwise) {
  const TempFolder folder;
  for (const PixelSize size : {PixelSize{64, 48}, PixelSize{70, 50}}) {
    // EXIF defines the orientations 1 to 8; 0 lies outside that range and must be handled as well.
    for (int orientation = 0; orientation <= 8; ++orientation) {
      SCOPED_TRACE(testing::Message() << size.width << " " << orientation);
      const auto file = folder.Write("a.jpg", MakeJpeg({.size = size, .orientation = orientation}));
      const QImage before = Shown(file);
      const std::string was = Quarters(before);
      EXPECT_EQ(Quarters(ReadPreview(file, {99, 99})), was);

      ASSERT_FALSE(RotatePhoto(file));
      // Quarters are named top left, top right, bottom left, bottom right. A clockwise turn brings
      // the bottom left one to the top left, so "RGBY" becomes "BRYG".
      EXPECT_EQ(Quarters(Shown(file)), (std::string{was[2], was[0], was[3], was[1]}));
      EXPECT_EQ(Shown(file).size(), before.size().transposed());
    }
  }
}

TEST(Rotation, FourTurnsOfWholeBlocksGiveTheSameFile) {
  const std::string jpeg = MakeJpeg();
  // Holds only if the turn loses nothing: encoding the picture again would change its bytes, and
  // so would metadata that doesn't return to its first state.
  EXPECT_EQ(RotatedJpeg(RotatedJpeg(RotatedJpeg(RotatedJpeg(jpeg)))), jpeg);
}

TEST(Rotation, CarriesTheMetadataOverButForTheThumbnail) {
  const TempFolder folder;
  for (const PixelSize size : {PixelSize{64, 48}, PixelSize{70, 50}}) {
    const auto file = folder.Write(
        "a.jpg", MakeCameraPhoto({.size = size, .orientation = 3, .big_endian = true}));
    Tags expected = JudgeTags(file);
    ASSERT_FALSE(RotatePhoto(file));

    Tags found = JudgeTags(file);
    // The expected tags are those from before the turn, with the permitted changes applied one by
    // one. IFD1 is the directory of the thumbnail.
    std::erase_if(expected, [](const auto& tag) { return tag.first.starts_with("IFD1:"); });
    // The pixels are upright after the turn, so both records of the orientation must say 1, or a
    // viewer would turn the picture once more.
    expected["IFD0:Orientation"] = expected["XMP-tiff:Orientation"] = "1";
    std::swap(expected["File:ImageWidth"], expected["File:ImageHeight"]);
    std::swap(expected["ExifIFD:ExifImageWidth"], expected["ExifIFD:ExifImageHeight"]);
    // Taken from the result, so any value passes: a quarter turn can swap horizontal and vertical
    // subsampling.
    expected["File:YCbCrSubSampling"] = found["File:YCbCrSubSampling"];
    EXPECT_EQ(found, expected);
    // The literals are separate because the "a" of the trailer is a hex digit and would become
    // part of the escape \xD9.
    EXPECT_TRUE(ReadFile(file).ends_with("\xFF\xD9" + std::string("a trailer")));
  }
}

TEST(Rotation, KeepsTheColoursOfGreyAndCmykPhotos) {
  const TempFolder folder;
  const auto rgb = folder.Write("rgb.jpg", MakeJpeg({.size = {70, 50}}));
  const auto file = folder / "a.jpg";
  for (const char* colours : {"Gray", "CMYK"}) {
    // Needs the external program "convert" on the machine.
    ASSERT_EQ(RunProgram("convert", {rgb, "-colorspace", colours, file}).exit_code, 0);
    const QRgb top_left = Shown(file).pixel(5, 5);
    const std::string components = JudgeTags(file)["File:ColorComponents"];
    ASSERT_FALSE(RotatePhoto(file));
    // In the turned picture, 50 pixels wide, the old point (5, 5) lies at x = 50 - 1 - 5 = 44 and
    // y = 5. The tolerance allows for the loss of encoding again.
    EXPECT_NEAR(qGray(Shown(file).pixel(44, 5)), qGray(top_left), 3) << colours;
    EXPECT_EQ(JudgeTags(file)["File:ColorComponents"], components);
  }
}

TEST(Rotation, KeepsTheIndexOfAMultiPictureFileRight) {
  const std::string second = MakeJpeg({.size = {16, 16}});
  // Turning the first picture can change its length and so move the second, which the index finds
  // by offset and length.
  const std::string jpeg = RotatedJpeg(WithSecondPicture(MakeJpeg({.size = {70, 50}}), second));
  const TempFolder folder;
  const auto file = folder.Write("a.jpg", jpeg);
  EXPECT_EQ(JudgeBinary(file, "MPImage2"), second);
  EXPECT_EQ(JudgeTags(file)["MPImage1:MPImageLength"], std::to_string(jpeg.size() - second.size()));
}

TEST(Rotation, LeavesADamagedPictureAsItIs) {
  std::string jpeg = MakeJpeg();
  // Removes the 40 bytes before the last two, so the end marker is still there and only the
  // picture data is short.
  jpeg.erase(jpeg.size() - 42, 40);
  const TempFolder folder;
  const auto file = folder.Write("a.jpg", jpeg);
  EXPECT_EQ(RotatePhoto(file).value().cause, "The picture is damaged");
  EXPECT_EQ(ReadFile(file), jpeg);
}

}  // namespace
}  // namespace velarion
