/*
 * Builds JPEGs in memory and checks what size, capture time and position are read from their EXIF
 * data. ReadPhotoExif is given paths in a temporary folder, ParsePhotoExif the bytes themselves. A
 * property that can't be read is an empty optional and doesn't take the others with it.
 */
#include "exif/photo_properties.h"

#include <gtest/gtest.h>

#include "camera_photo.h"
#include "support/jpeg_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

// The EXIF segment comes after an XMP segment with the same marker, two extra 0xFF bytes and
// 600,000 bytes of 0xFF payload, so neither the first APP1 segment nor a search for 0xFF is enough
// to find it.
TEST(PhotoProperties, ReadsUprightSizeTimePositionAndMarkBehindALongHead) {
  std::string other_segments = MakeSegment(0xE1, "http://ns.adobe.com/xap/1.0/") + "\xFF\xFF";
  for (int i = 0; i < 10; ++i) other_segments += MakeSegment(0xE2, std::string(60'000, '\xFF'));
  const TempFolder folder;
  for (const bool big_endian : {false, true}) {
    const std::string jpeg = MakeJpeg({.capture_time = "2015:06:01 08:30:05",
                                       .position = GeoPoint{-24.775342, 121.002244},
                                       .dragged = true,
                                       .orientation = 6,
                                       .big_endian = big_endian});
    const auto photo = ReadPhotoExif(folder.Write("a.jpg", WithSegments(jpeg, other_segments)));
    // Orientation 6 is a quarter turn, so width and height change places.
    EXPECT_EQ(photo.size, (PixelSize{48, 64}));
    EXPECT_EQ(photo.capture_time, MakeDateTime({2015, 6, 1, 8, 30, 5}));
    EXPECT_EQ(photo.position(), (GeoPoint{-24.775342, 121.002244}));
    EXPECT_TRUE(photo.dragged);
  }
}

TEST(PhotoProperties, AFileThatIsNoPhotoHasNone) {
  const TempFolder folder;
  for (const auto& file : {folder.Write("empty.jpg", ""), folder.Write("text.jpg", "text"),
                           folder.Write("cut.jpg", MakeCameraPhoto().substr(0, 300)),
                           folder / "missing.jpg", folder.path()}) {
    const PhotoProperties photo = ReadPhotoExif(file);
    EXPECT_FALSE(photo.size || photo.date_time_original || photo.position()) << file;
  }
}

TEST(PhotoProperties, DividesAllThreeRationalsOfACoordinate) {
  // The numbers are pairs of numerator and denominator: 24/1 + 46/1/60 + 3123/100/3600 =
  // 24.775342. The second case gives 24.7753416..., so the result must be rounded to six decimals
  // to compare equal. Seconds of 0/0 count as zero, but 5/0 or 0/0 degrees void the latitude, as
  // does anything beyond 90 degrees.
  const struct {
    std::string reference;
    std::vector<uint32_t> rationals;
    std::optional<double> latitude;
  } cases[] = {
      {"N", {24, 1, 46, 1, 3123, 100}, 24.775342},
      {"S", {24, 1, 465205, 10000, 0, 1}, -24.775342},
      {"N", {49, 2, 0, 1, 0, 0}, 24.5},
      {"N", {24, 1, 46, 1, 5, 0}, {}},
      {"N", {0, 0, 0, 0, 0, 0}, {}},
      {"N", {90, 1, 0, 1, 1, 1}, {}},
      {"N", {24, 1, 46, 1}, {}},
      {"E", {24, 1, 46, 1, 0, 1}, {}},
      {"", {24, 1, 46, 1, 0, 1}, {}},
  };
  for (const auto& test : cases) {
    const PhotoProperties photo = ParsePhotoExif(JpegWithEntries([&](TiffBuilder& tiff) {
      return std::vector{tiff.Long(
          34853, tiff.AddDirectory({tiff.Text(1, test.reference), tiff.Rationals(2, test.rationals),
                                    tiff.Text(3, "W"), tiff.Rationals(4, {121, 1, 0, 1, 0, 1})}))};
    }));
    EXPECT_EQ(photo.latitude, test.latitude) << testing::PrintToString(test.rationals);
    // Checked in each case, because a bad latitude must leave the longitude alone.
    EXPECT_EQ(photo.longitude, -121);
  }
}

TEST(PhotoProperties, AnImpossibleTimeIsTextOnlyAndAnOverlongOneIsIgnored) {
  for (const char* text : {"0000:00:00 00:00:00", "2015:02:30 08:30:05", "2015:06:01", "    :  "}) {
    const PhotoProperties photo = ParsePhotoExif(MakeJpeg({.capture_time = text}));
    EXPECT_EQ(photo.date_time_original, text);
    EXPECT_FALSE(photo.capture_time);
  }
  // Dashes, a "T" and trailing blanks are accepted. At 33 characters the text is still read; at 34
  // even the raw text is dropped.
  std::string padded = "2015-06-01T08:30:05";
  padded.resize(33, ' ');
  EXPECT_TRUE(ParsePhotoExif(MakeJpeg({.capture_time = padded})).capture_time);
  EXPECT_FALSE(ParsePhotoExif(MakeJpeg({.capture_time = padded + " "})).date_time_original);
}

}  // namespace
}  // namespace velarion
