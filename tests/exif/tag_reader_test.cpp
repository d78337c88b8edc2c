/*
 * Asks for single EXIF tags by key and checks the exact text that comes back. Most tests go
 * through Ask, which stores the JPEG in a file for ReadExifTag; the last one looks at the parsed
 * table itself. The reader searches less far than ReadPhotoExif does, and these limits are pinned
 * down here to the byte.
 */
#include "exif/tag_reader.h"

#include <gtest/gtest.h>

#include "base/geo_point.h"
#include "camera_photo.h"
#include "support/jpeg_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using namespace std::string_literals;

const std::string kTime = "2015:06:01 08:30:05";

std::string Ask(const std::string& jpeg, std::string_view key) {
  const TempFolder folder;
  // The fallback "default" tells a tag that isn't found from one that is found but empty.
  return ReadExifTag(folder.Write("a.jpg", jpeg), key, "default");
}

// A JPEG whose Exif directory has one entry, and whose EXIF block is at least `padding` bytes long.
std::string WithExifEntry(const TiffBuilder::Entry& entry, size_t padding, bool big_endian) {
  return JpegWithEntries(
      [&](TiffBuilder& tiff) {
        // Padding comes before the directory, so it lengthens the block without changing the entry
        // under test.
        tiff.Add(std::string(padding, ' '));
        return std::vector{tiff.Long(34665, tiff.AddDirectory({entry}))};
      },
      big_endian);
}

TEST(TagReader, AnswersTheKnownKeysInBothByteOrders) {
  for (const bool big_endian : {false, true}) {
    const std::string jpeg = MakeJpeg({.capture_time = kTime,
                                       .position = GeoPoint{1, 2},
                                       .orientation = 6,
                                       .make = "LG",
                                       .model = "Model <1>",
                                       .big_endian = big_endian});
    EXPECT_EQ(Ask(jpeg, kDateTimeOriginalKey), kTime);
    EXPECT_EQ(Ask(jpeg, kMakeKey), "LG");
    EXPECT_EQ(Ask(jpeg, kModelKey), "Model <1>");
    EXPECT_EQ(Ask(jpeg, "tag34665"), "  26");
    EXPECT_EQ(Ask(jpeg, "tag40963"), "48");
    // The directory is returned as raw bytes and read as text up to the first zero byte. Its entry
    // count of 4 is stored as 04 00 or 00 04, hence "\4" or nothing.
    EXPECT_EQ(Ask(jpeg, "tag34853"), big_endian ? "" : "\4");
    // Keys must match exactly: other case, a missing digit or an extra zero gives the fallback.
    for (const char* key : {"TAG36867", "tag3686", "tag036867", "tag00001", "tag00274"}) {
      EXPECT_EQ(Ask(jpeg, key), "default") << key;
    }
  }
}

TEST(TagReader, LooksOnlyAtAFirstApp1SegmentNearTheStart) {
  const std::string jpeg = MakeJpeg({.capture_time = kTime});
  const auto behind = [&](const std::string& bytes) {
    return Ask(WithSegments(jpeg, bytes), kDateTimeOriginalKey);
  };
  EXPECT_EQ(behind(MakeSegment(0xE0, "JFIF\0"s)), kTime);
  // The two bytes subtracted are the start marker of the JPEG. The EXIF segment may thus begin at
  // offset 524288 at the latest.
  EXPECT_EQ(behind(std::string(524288 - 2, ' ')), kTime);
  EXPECT_EQ(behind(std::string(524289 - 2, ' ')), "default");
  EXPECT_EQ(behind(MakeSegment(0xE1, "http://ns.adobe.com/xap/1.0/")), "default");
  // One stray 0xFF right before the segment is enough to hide it from this reader.
  EXPECT_EQ(behind("\xFF"), "default");

  for (const std::string& bytes : {""s, "text"s, MakeJpeg(), jpeg.substr(0, 40)}) {
    EXPECT_EQ(Ask(bytes, kDateTimeOriginalKey), "default");
  }
  EXPECT_EQ(ReadExifTag("/missing.jpg", kMakeKey, "0"), "0");
}

TEST(TagReader, PassesOverFieldsBeyondTheSegment) {
  const TiffBuilder::Entry big_width = TiffBuilder(true).Short(40962, 4000);
  // The width is the same in both calls, yet it is answered or not depending on the length of the
  // block.
  EXPECT_EQ(Ask(WithExifEntry(big_width, 4000, true), "tag40962"), "4000");
  EXPECT_EQ(Ask(WithExifEntry(big_width, 2900, true), "tag40962"), "default");
  EXPECT_EQ(Ask(WithExifEntry(TiffBuilder().Long(40962, 4000), 0, false), "tag40962"), "default");

  const auto time = [](uint32_t count, uint32_t offset) {
    return Ask(WithExifEntry({36867, 2, count, TiffBuilder().U32(offset)}, 20, false), "tag36867");
  };
  EXPECT_EQ(time(1, 0), "");
  // In 32 bits, 0xFFFFFFF0 + 20 wraps round to 4, and 0xFFFFFFFF + 8 to 7. Both ends would then
  // seem to lie inside the segment, so the range check must not overflow.
  EXPECT_EQ(time(20, 0xFFFFFFF0), "default");
  EXPECT_EQ(time(0xFFFFFFFF, 8), "default");
}

TEST(TagReader, CutsALargeGpsDirectoryToTheRow) {
  const ExifTagTable table = ParseExifTags(JpegWithEntries([](TiffBuilder& tiff) {
    // The directory holds 500 copies of one entry. At 12 bytes each they take 6000 bytes, more
    // than the 4200 that are kept.
    return std::vector{tiff.Long(34853, tiff.AddDirectory({500, tiff.Short(5, 0)}))};
  }));
  EXPECT_EQ(table.Find("tag34853")->value->size(), 4200U);
  // Two different keys must not share a row, nor may both be missing, since two null results would
  // be equal.
  EXPECT_NE(table.Find("tag37387"), table.Find("tag41483"));
}

}  // namespace
}  // namespace velarion
