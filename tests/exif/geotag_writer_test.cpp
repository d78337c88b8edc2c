/*
 * Tags photos and checks two things each time: that the position reads back, and that nothing else
 * has changed. Sound photos come from the camera and JPEG builders, awkward ones are laid out
 * entry by entry with TiffBuilder. WithGeotag works on bytes in memory and throws, while the Write
 * functions work on files and return a failure that names the file and the cause. ExifTool judges
 * the results independently of the program's own reader.
 */
#include "exif/geotag_writer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/files.h"
#include "camera_photo.h"
#include "exif/jpeg_head.h"
#include "exif/photo_error.h"
#include "exif/photo_properties.h"
#include "support/jpeg_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Its longitude does not survive exactly: seconds are stored in hundredths, so 121.002244 reads
// back as 121.002242.
const Geotag kGeotag = {{24.775342, 121.002244}, MakeDateTime({2015, 12, 11, 8, 5, 9})};
// These are 33°30' and 70°15', whole minutes that survive storage, so tests can compare the
// position for equality. The signs call for the references S and W.
const Geotag kSouthWest = {{-33.5, -70.25}, kGeotag.camera_time};
constexpr auto kMatched = DraggedMark::kMatched;

std::string Tagged(const std::string& jpeg, const Geotag& geotag = kSouthWest) {
  return WithGeotag(jpeg, geotag, kMatched);
}

std::string WithoutExif(std::string jpeg) {
  // Needs a JPEG that has an Exif segment, as the result of Find is used unchecked. The view
  // points into `jpeg` itself, so its offset and size are taken before the erase changes the
  // string.
  const std::string_view segment = ParseJpegHead(jpeg).Find(kExifSegment)->bytes;
  return jpeg.erase(OffsetIn(jpeg, segment), segment.size());
}

TEST(GeotagWriter, SetsItsTagsAndChangesNothingElse) {
  for (const bool big_endian : {false, true}) {
    const TempFolder folder;
    const std::string before = MakeCameraPhoto({.big_endian = big_endian});
    const auto file = folder.Write("test.jpg", before);
    // Starts from what the judge finds before the write. Only the intended changes are added
    // below, so the comparison of whole maps also catches a lost or an extra tag.
    Tags expected = JudgeTags(file);
    // If the judge could not read the maker note or the thumbnail beforehand, their survival would
    // prove nothing.
    ASSERT_EQ(expected["Canon:CanonFirmwareVersion"], "Firmware 1.0.3");
    ASSERT_TRUE(expected.contains("IFD1:ThumbnailImage"));

    ASSERT_FALSE(WriteBatchPhotoGeotag(file, kSouthWest));

    expected.insert({{"GPS:GPSVersionID", "2 2 0 0"},
                     {"GPS:GPSLatitudeRef", "S"},
                     {"GPS:GPSLatitude", "33.5"},
                     {"GPS:GPSLongitudeRef", "W"},
                     {"GPS:GPSLongitude", "70.25"},
                     {"IFD0:Exif_0x0320", "49"}});
    // The photo had only DateTimeOriginal; the other two dates are created.
    for (const char* date : {"IFD0:ModifyDate", "ExifIFD:DateTimeOriginal", "ExifIFD:CreateDate"}) {
      expected[date] = "2015:12:11 08:05:09";
    }
    EXPECT_EQ(JudgeTags(file), expected);
    EXPECT_EQ(WithoutExif(ReadFile(file)), WithoutExif(before));
    // A batch write marks the photo as dragged; the later write with kMatched has to take that
    // mark away again.
    EXPECT_TRUE(ReadPhotoExif(file).dragged);

    const size_t size = ReadFile(file).size();
    ASSERT_FALSE(WritePhotoGeotag(file, kGeotag, kMatched));
    // The second write finds the first one's tags and reuses their room, so the file does not grow
    // with each tagging.
    EXPECT_EQ(ReadFile(file).size(), size);
    EXPECT_EQ(ReadPhotoExif(file).position(), (GeoPoint{24.775342, 121.002242}));
    EXPECT_FALSE(ReadPhotoExif(file).dragged);
  }
}

// Such a camera reserves the whole 64 KiB of its segment and pads what it does not use with zeros.
TEST(GeotagWriter, TagsAFullSegmentInItsPaddingAndToTheStandard) {
  constexpr size_t kFullSegment = 65535;
  for (const bool big_endian : {false, true}) {
    for (const bool thumbnail : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << "big endian " << big_endian << ", thumbnail " << thumbnail);
      const TempFolder folder;
      const std::string before =
          MakePaddedCameraPhoto({.big_endian = big_endian}, thumbnail, kFullSegment);
      const auto file = folder.Write("full.jpg", before);
      // The two extra bytes are the marker, which the segment's length does not count. This
      // confirms that the segment is as large as its 16-bit length can say.
      ASSERT_EQ(ParseJpegHead(before).Find(kExifSegment)->bytes.size(), 2 + kFullSegment);
      Tags expected = JudgeTags(file);
      const std::set<std::string> warnings = JudgeWarnings(file);

      ASSERT_FALSE(WriteBatchPhotoGeotag(file, kSouthWest));

      const std::string after = ReadFile(file);
      // An equal size shows that the tags went into the padding.
      EXPECT_EQ(after.size(), before.size());
      EXPECT_EQ(WithoutExif(after), WithoutExif(before));
      const Tags tags = JudgeTags(file);
      EXPECT_EQ(tags.at("GPS:GPSLatitude"), "33.5");
      EXPECT_EQ(tags.at("GPS:GPSLongitudeRef"), "W");
      EXPECT_EQ(tags.at("GPS:GPSVersionID"), "2 2 0 0");
      for (auto& [name, value] : expected) {
        // Leaves out the dates, which the write is meant to change, and the judge's "File" group.
        // For all others `at` throws if a tag has been lost.
        if (name.starts_with("File:") || name.ends_with("Date") || name.ends_with("Original"))
          continue;
        EXPECT_EQ(tags.at(name), value) << name;
      }
      // The standard's own checks find nothing new but the program's own mark.
      std::vector<std::string> added;
      // Both inputs must be sorted for set_difference, which std::set ensures. Warnings that the
      // photo had before do not count.
      std::ranges::set_difference(JudgeWarnings(file), warnings, std::back_inserter(added));
      EXPECT_THAT(added, testing::ElementsAre("[minor] Unknown IFD0 tag 0x0320"));

      ASSERT_FALSE(WritePhotoGeotag(file, kGeotag, kMatched));
      EXPECT_EQ(ReadFile(file).size(), before.size());
      EXPECT_EQ(ReadPhotoExif(file).position(), (GeoPoint{24.775342, 121.002242}));
    }
  }
}

// Zeros that a directory entry covers are that entry's value, and no padding; nor are those close
// behind what a maker note of unknown layout may point to.
TEST(GeotagWriter, TakesNoZerosThatMayBeInUse) {
  constexpr size_t kLargestBlock = 65535 - 2 - 6;
  constexpr size_t kValueOffset = 64;
  TiffBuilder covered;
  // The entry's value runs from byte 64 to the end of the block, 65463 bytes, so every zero that
  // the resize adds there belongs to it.
  std::string covered_block = covered.Block(
      covered.AddDirectory({{37510, 7, kLargestBlock - kValueOffset, covered.U32(kValueOffset)}}));
  covered_block.resize(kLargestBlock);

  TiffBuilder unknown;
  const uint32_t note = unknown.Add("Rv0207;Sf6C8");
  const uint32_t exif = unknown.AddDirectory({{37500, 7, 12, unknown.U32(note)}});
  std::string unknown_block = unknown.Block(unknown.AddDirectory({unknown.Long(34665, exif)}));
  unknown_block.resize(kLargestBlock);
  // Leaves 1999 zeros behind this last used byte. With a maker note of unknown layout they too may
  // be referenced, so the writer must report that it has no room.
  unknown_block[kLargestBlock - 2000] = 'x';

  const TempFolder folder;
  for (const std::string& block : {covered_block, unknown_block}) {
    const std::string jpeg = WithSegments(MakeJpeg(), MakeSegment(0xE1, "Exif\0\0"s + block));
    const auto file = folder.Write("a.jpg", jpeg);
    const auto failure = WritePhotoGeotag(file, kGeotag, kMatched);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->file, file);
    EXPECT_THAT(failure->cause, HasSubstr("No room"));
    // A refused photo keeps every byte.
    EXPECT_EQ(ReadFile(file), jpeg);
  }
}

TEST(GeotagWriter, CreatesTheBlockBehindJfifWithTruncatedHundredths) {
  const std::string plain = MakeJpeg();
  // Without a time in the geotag no date may be written, which the last check of this test
  // confirms.
  const std::string jpeg = Tagged(plain, {.position = kGeotag.position});
  EXPECT_EQ(WithoutExif(jpeg), plain);
  // Segment 0 remains the JFIF one, which has to stay directly behind the start marker.
  EXPECT_TRUE(ParseJpegHead(jpeg).segments[1].Is(kExifSegment));

  TiffBuilder tiff;
  const auto rationals = [&](uint32_t degrees, uint32_t minutes, uint32_t hundredths) {
    return tiff.U32(degrees) + tiff.U32(1) + tiff.U32(minutes) + tiff.U32(1) +
           tiff.U32(hundredths) + tiff.U32(100);
  };
  // 24.775342 degrees are 24° 46' 31.2312", stored as 3123 hundredths.
  EXPECT_THAT(jpeg, HasSubstr(rationals(24, 46, 3123)));
  // 0.002244 degrees are 8.078 seconds. Cut off that gives 807 hundredths, where rounding would
  // give 808.
  EXPECT_THAT(jpeg, HasSubstr(rationals(121, 0, 807)));
  // The directory begins with its count of five entries: the version, then a reference and a value
  // for each coordinate, in rising order of tags. The reference has a count of 2, for "N" and its
  // zero byte.
  EXPECT_THAT(jpeg, HasSubstr(tiff.U16(5) + tiff.U16(0) + tiff.U16(1) + tiff.U32(4) + "\2\2\0\0"s +
                              tiff.U16(1) + tiff.U16(2) + tiff.U32(2) + "N\0\0\0"s));
  EXPECT_FALSE(ParsePhotoExif(jpeg).date_time_original);
}

// Before it wrote to the standard, the program wrote each reference without its zero byte and no
// version; cameras do that too.
TEST(GeotagWriter, ReadsAndMendsAReferenceWithoutItsZeroByte) {
  // A count of 1 leaves the letter without its terminator. The reader must accept that, and the
  // writer must replace it so that the judge has no GPS warning left.
  const std::string jpeg = JpegWithEntries([](TiffBuilder& tiff) {
    const auto gps = tiff.AddDirectory({{1, 2, 1, "S\0\0\0"s},
                                        tiff.Rationals(2, {33, 1, 30, 1, 0, 100}),
                                        {3, 2, 1, "W\0\0\0"s},
                                        tiff.Rationals(4, {70, 1, 15, 1, 0, 100})});
    return std::vector{tiff.Long(34853, gps)};
  });
  EXPECT_EQ(ParsePhotoExif(jpeg).position(), kSouthWest.position);

  const TempFolder folder;
  const auto file = folder.Write("a.jpg", Tagged(jpeg, kGeotag));
  EXPECT_EQ(ParsePhotoExif(ReadFile(file)).position(), (GeoPoint{24.775342, 121.002242}));
  EXPECT_THAT(JudgeWarnings(file), testing::Not(testing::Contains(HasSubstr("GPS"))));
}

TEST(GeotagWriter, NeverOverwritesBytesThatAnotherTagShares) {
  // Two pairs share their bytes: the description with the modification date, and the latitude with
  // the longitude. Writing in place would change the description, or put the longitude over the
  // latitude.
  const std::string jpeg = Tagged(JpegWithEntries([](TiffBuilder& tiff) {
    const auto description = tiff.Text(270, "2001:01:01 01:01:01");
    const auto zeros = tiff.Rationals(2, {0, 1, 0, 1, 0, 1});
    return std::vector{description,
                       {306, 2, 20, description.field},
                       tiff.Long(34853, tiff.AddDirectory({zeros, {4, 5, 3, zeros.field}}))};
  }));
  const TempFolder folder;
  EXPECT_EQ(JudgeTags(folder.Write("a.jpg", jpeg))["IFD0:ImageDescription"], "2001:01:01 01:01:01");
  EXPECT_EQ(ParsePhotoExif(jpeg).position(), kSouthWest.position);
  // Tagging again with the same geotag finds everything in place and leaves the bytes as they are.
  EXPECT_EQ(Tagged(jpeg), jpeg);
}

// Four levels of SubIFDs, each naming the next a thousand times: a photo of 16 KB that would take
// 10^12 looks if each name were followed anew.
TEST(GeotagWriter, FollowsASharedSubDirectoryOnce) {
  constexpr int kNames = 1000;
  const std::string jpeg = JpegWithEntries([](TiffBuilder& tiff) {
    uint32_t level = tiff.AddDirectory({tiff.Short(274, 1)});
    TiffBuilder::Entry names;
    for (int depth = 0; depth < 4; ++depth) {
      std::string offsets;
      for (int i = 0; i < kNames; ++i) offsets += tiff.U32(level);
      names = tiff.Value(330, 4, kNames, offsets);
      // The fourth list is not put into a directory here but returned as the entry of the primary
      // one. Four lists of 4000 bytes make the 16 KB.
      if (depth < 3) level = tiff.AddDirectory({names});
    }
    return std::vector{names};
  });
  EXPECT_EQ(ParsePhotoExif(Tagged(jpeg)).position(), kSouthWest.position);
}

TEST(GeotagWriter, ReplacesThePointerToAStrippedDirectory) {
  // With a count of 0 the field holds a meaningless 999, with a count of 1 the offset is 0.
  // Neither leads to a directory, so a new one has to be made.
  for (const uint32_t count : {0, 1}) {
    const std::string jpeg = JpegWithEntries([&](TiffBuilder& tiff) {
      return std::vector<TiffBuilder::Entry>{{34853, 4, count, tiff.U32(count == 0 ? 999 : 0)}};
    });
    EXPECT_EQ(ParsePhotoExif(Tagged(jpeg)).position(), kSouthWest.position);
  }
}

TEST(GeotagWriter, LeavesNoOldPositionInASecondBlock) {
  const std::string photo = MakeJpeg({.position = GeoPoint{1, 2}});
  // Puts a copy of the photo's Exif segment in front, so the file holds two blocks that both say
  // 1, 2.
  const std::string jpeg =
      Tagged(WithSegments(photo, ParseJpegHead(photo).Find(kExifSegment)->bytes));
  EXPECT_EQ(ParsePhotoExif(jpeg).position(), kSouthWest.position);
  // With the first block cut out the reader finds the second, which must carry the new position as
  // well.
  EXPECT_EQ(ParsePhotoExif(WithoutExif(jpeg)).position(), kSouthWest.position);
}

TEST(GeotagWriter, AttachedPicturesStayReachable) {
  const std::string preview = MakeJpeg({.size = {16, 16}});
  // A description that shares the note's bytes would change with the pointer.
  const auto with_preview_at = [&](size_t offset, bool shared = false) {
    return JpegWithEntries([&](TiffBuilder& tiff) {
      // The note is a header with a directory behind it that holds the preview's offset and
      // length. The preview lies behind the JPEG, so its offset has to follow when the tags make
      // the file longer.
      const uint32_t note = tiff.Add("OLYMP\0\1\0"s);
      tiff.AddDirectory({tiff.Long(0x88, offset), tiff.Long(0x89, preview.size())});
      const uint32_t size = tiff.next_offset() - note;
      const uint32_t exif = tiff.AddDirectory({{37500, 7, size, tiff.U32(note)}});
      std::vector entries = {tiff.Text(271, "OLYMPUS"), tiff.Long(34665, exif)};
      // Goes to the front because 270 comes before 271, and entries are kept in rising order of
      // tags.
      if (shared) entries.insert(entries.begin(), {270, 7, size, tiff.U32(note)});
      return entries;
    });
  };
  constexpr size_t kTiffOffset = 12;
  const auto with_preview = [&](bool shared = false) {
    // The offset's width is fixed, so a first build with 0 tells where the preview will begin. The
    // 12 bytes in front of the TIFF header are taken off, as the offset counts from there.
    return with_preview_at(with_preview_at(0, shared).size() - kTiffOffset, shared) + preview;
  };
  const std::pair<std::string, std::string> cases[] = {
      {"PreviewImage", with_preview()},
      {"MPImage2", WithSecondPicture(MakeCameraPhoto(), preview)}};

  const TempFolder folder;
  for (const auto& [tag, jpeg] : cases) {
    // The preview must be found before tagging, or finding it afterwards would say nothing about
    // the writer.
    ASSERT_EQ(JudgeBinary(folder.Write("a.jpg", jpeg), tag), preview) << tag;
    EXPECT_EQ(JudgeBinary(folder.Write("a.jpg", Tagged(jpeg)), tag), preview) << tag;
  }

  const std::string shared = with_preview(true);
  ASSERT_EQ(JudgeBinary(folder.Write("a.jpg", shared), "PreviewImage"), preview);
  // The pointer cannot be corrected without changing the description, so the photo is refused.
  EXPECT_THROW(Tagged(shared), PhotoError);
}

TEST(GeotagWriter, RefusesWhatItCannotTagSafely) {
  const auto with_entry = [](uint16_t tag, uint16_t type, uint32_t count, uint32_t field) {
    return JpegWithEntries([&](TiffBuilder& tiff) {
      return std::vector<TiffBuilder::Entry>{{tag, type, count, tiff.U32(field)}};
    });
  };
  TiffBuilder circle;
  const std::string photo = MakeJpeg({.orientation = 1});
  // Several cases aim at arithmetic: 0x20000001 rationals of 8 bytes are 0x100000008 bytes, which
  // 32 bits would cut to a harmless 8. In the circle the directory at offset 8 names itself as the
  // next one, and a walk that did not notice would never end.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Not a JPEG"},
      {"\x89PNG\r\n", "Not a JPEG"},
      {photo.substr(0, 20), "Incomplete"},
      {photo.substr(0, photo.size() - 10), "Incomplete"},
      {std::string(photo).replace(12, 2, "XX"), "Damaged"},
      {with_entry(34665, 4, 1, 0xFFFFFFF0), "Damaged"},
      {with_entry(270, 2, 100, 20), "Damaged"},
      {with_entry(282, 5, 0x20000001, 8), "Damaged"},
      {WithSegments(MakeJpeg(), circle.ExifSegment(circle.AddDirectory({}, 8))), "Damaged"},
      {MakeJpeg({.make = std::string(65'400, 'x')}), "No room"},
  };
  const TempFolder folder;
  for (const auto& [bytes, cause] : cases) {
    const auto file = folder.Write("a.jpg", bytes);
    const auto failure = WritePhotoGeotag(file, kGeotag, kMatched);
    ASSERT_TRUE(failure) << cause;
    EXPECT_EQ(failure->file, file);
    EXPECT_THAT(failure->cause, HasSubstr(cause));
    EXPECT_EQ(ReadFile(file), bytes);
  }
  // A position that is not a number is refused even for a sound photo.
  EXPECT_TRUE(WritePhotoGeotag(folder.Write("a.jpg", photo), {{NAN, 0}}, kMatched));
}

TEST(GeotagWriter, TagsTheCopiesThatExistWithoutAMark) {
  const TempFolder folder;
  const PhotoCopySet copies = PhotoCopySet::Named(folder.path(), "a.jpg");
  folder.Write(copies.pda, MakeJpeg());
  // Only the PDA copy exists here; the missing ones are passed over and are no failure.
  EXPECT_FALSE(WriteCopiesGeotag(copies, kSouthWest));
  Tags tags = JudgeTags(copies.pda);
  EXPECT_EQ(tags["ExifIFD:DateTimeOriginal"], "2015:12:11 08:05:09");
  EXPECT_FALSE(tags.contains("IFD0:Exif_0x0320"));

  folder.Write(copies.reduced, "damaged");
  // The damaged copy is reported, yet the sound one still gets the new position.
  EXPECT_EQ(WriteCopiesGeotag(copies, {{1, 2}})->file, copies.reduced);
  EXPECT_EQ(ReadPhotoExif(copies.pda).position(), (GeoPoint{1, 2}));
}

}  // namespace
}  // namespace velarion
