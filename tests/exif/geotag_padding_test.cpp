#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "camera_photo.h"
#include "exif/geotag_writer.h"
#include "exif/jpeg_head.h"
#include "exif/photo_properties.h"
#include "support/jpeg_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using namespace std::string_literals;

constexpr size_t kFullSegment = 65535;
// Behind the start marker, the segment's marker and length, and "Exif" with its two zeros.
constexpr size_t kTiffOffset = 12;

// Bytes of the block that something references.
struct Kept {
  uint32_t offset = 0;
  size_t size = 0;
};

struct Layout {
  uint32_t primary = 0;
  std::vector<Kept> kept;
};

// Where the bytes added behind a directory of `entries` entries will begin.
uint32_t Behind(const TiffBuilder& tiff, size_t entries) {
  return tiff.next_offset() + 2 + 12 * static_cast<uint32_t>(entries) + 4;
}

Kept DirectoryOf(uint32_t offset, size_t entries) { return {offset, 2 + 12 * entries + 4}; }

constexpr uint32_t kOneEntryDirectory = 18;

// Its last pixels are black.
Layout ThumbnailStripLast(TiffBuilder& tiff) {
  const uint32_t thumbnail = Behind(tiff, 1);
  const uint32_t primary = tiff.AddDirectory({tiff.Text(271, "Cam")}, thumbnail);
  std::string pixels(8 * 8 * 3, '\0');
  pixels.replace(0, 100, 100, '\x7F');
  const uint32_t strip = Behind(tiff, 8);
  tiff.AddDirectory({tiff.Long(256, 8), tiff.Long(257, 8), tiff.Short(259, 1), tiff.Short(262, 2),
                     tiff.Long(273, strip), tiff.Short(277, 3), tiff.Short(278, 8),
                     tiff.Long(279, pixels.size())});
  tiff.Add(pixels);
  return {primary, {{strip, pixels.size()}}};
}

// Three tiles whose places and sizes are arrays of SHORTs; the last tile is black.
Layout TilesLast(TiffBuilder& tiff) {
  constexpr size_t kTileSize = 16;
  const uint32_t offsets = Behind(tiff, 4);
  const uint32_t sizes = offsets + 6;
  const uint32_t tiles = sizes + 6;
  const uint32_t primary = tiff.AddDirectory({tiff.Long(322, 4),
                                              tiff.Long(323, 4),
                                              {324, 3, 3, tiff.U32(offsets)},
                                              {325, 3, 3, tiff.U32(sizes)}});
  tiff.Add(tiff.U16(tiles) + tiff.U16(tiles + kTileSize) + tiff.U16(tiles + 2 * kTileSize));
  tiff.Add(tiff.U16(kTileSize) + tiff.U16(kTileSize) + tiff.U16(kTileSize));
  tiff.Add(std::string(2 * kTileSize, '\x40') + std::string(kTileSize, '\0'));
  return {primary, {{offsets, 6}, {sizes, 6}, {tiles, 3 * kTileSize}}};
}

// A YResolution of 72/1, which ends in zeros when it is little-endian.
Layout SubDirectoryValueLast(TiffBuilder& tiff) {
  const uint32_t sub = Behind(tiff, 1);
  const uint32_t primary = tiff.AddDirectory({tiff.Long(330, sub)});
  const uint32_t value = Behind(tiff, 1);
  tiff.AddDirectory({{283, 5, 1, tiff.U32(value)}});
  tiff.Add(tiff.U32(72) + tiff.U32(1));
  return {primary, {DirectoryOf(sub, 1), {value, 8}}};
}

// Its next-directory offset is zero.
Layout SubDirectoryLast(TiffBuilder& tiff) {
  constexpr uint32_t kRationalSize = 8;
  const uint32_t sub = Behind(tiff, 1) + kRationalSize;
  const uint32_t primary = tiff.AddDirectory({tiff.Long(330, sub)});
  const TiffBuilder::Entry resolution = tiff.Rationals(283, {72, 1});
  tiff.AddDirectory({resolution});
  return {primary, {DirectoryOf(sub, 1), {sub - kRationalSize, kRationalSize}}};
}

// An Exif directory whose only entry is the maker note `note`, which lies behind it.
uint32_t WithMakerNote(TiffBuilder& tiff, std::string_view note) {
  const uint32_t exif = Behind(tiff, 1);
  const uint32_t primary = tiff.AddDirectory({tiff.Long(34665, exif)});
  tiff.AddDirectory({{37500, 7, static_cast<uint32_t>(note.size()), tiff.U32(Behind(tiff, 1))}});
  tiff.Add(note);
  return primary;
}

// In a field of fixed length, as makers write their texts.
const std::string kFirmware = "Firmware 1.0.3"s + std::string(6, '\0');

// A directory behind `header` whose text lies behind the note's length.
Layout MakerNoteTextLast(TiffBuilder& tiff, std::string_view header, bool from_note) {
  const uint32_t note = tiff.next_offset() + 2 * kOneEntryDirectory;
  const uint32_t text = note + static_cast<uint32_t>(header.size()) + kOneEntryDirectory;
  const std::string directory = tiff.U16(1) + tiff.U16(7) + tiff.U16(2) +
                                tiff.U32(static_cast<uint32_t>(kFirmware.size())) +
                                tiff.U32(from_note ? text - note : text) + tiff.U32(0);
  const uint32_t primary = WithMakerNote(tiff, std::string(header) + directory);
  tiff.Add(kFirmware);
  return {primary,
          {DirectoryOf(note + static_cast<uint32_t>(header.size()), 1), {text, kFirmware.size()}}};
}

// Nothing that the writer knows references the text behind it.
Layout UnknownMakerNote(TiffBuilder& tiff) {
  const uint32_t primary = WithMakerNote(tiff, "Rv0207;Sf6C8"s + '\0');
  return {primary, {{tiff.Add(kFirmware), kFirmware.size()}}};
}

// The checker bounds the directories behind the primary one by the bytes from that one to the end.
Layout LargerThumbnailDirectory(TiffBuilder& tiff) {
  const uint32_t thumbnail = Behind(tiff, 1);
  const uint32_t primary = tiff.AddDirectory({tiff.Text(271, "Cam")}, thumbnail);
  tiff.AddDirectory({tiff.Long(256, 8), tiff.Long(257, 8), tiff.Short(259, 1), tiff.Short(262, 2),
                     tiff.Short(274, 1), tiff.Short(277, 3), tiff.Short(296, 2),
                     tiff.Short(531, 1)});
  return {primary, {DirectoryOf(thumbnail, 8)}};
}

struct Case {
  std::string name;
  std::function<Layout(TiffBuilder&)> lay_out;
  std::vector<bool> big_endian = {false, true};
  size_t segment_length = kFullSegment;  // 0: as laid out
};

struct Photo {
  std::string jpeg;
  std::vector<Kept> kept;
};

Photo PhotoOf(const Case& test, bool big_endian) {
  TiffBuilder tiff(big_endian);
  const Layout layout = test.lay_out(tiff);
  std::string block = tiff.Block(layout.primary);
  if (test.segment_length != 0) block.resize(test.segment_length - 2 - 6);
  return {WithSegments(MakeJpeg(), MakeSegment(0xE1, "Exif\0\0"s + block)), layout.kept};
}

std::string WithoutExif(std::string jpeg) {
  const std::string_view segment = ParseJpegHead(jpeg).Find(kExifSegment)->bytes;
  return jpeg.erase(OffsetIn(jpeg, segment), segment.size());
}

TEST(GeotagPadding, TagsLeaveEveryReferencedByteAndPassTheStandardsCheck) {
  const Case cases[] = {
      {"uncompressed thumbnail last", ThumbnailStripLast},
      {"tiles last", TilesLast},
      {"SubIFD value last", SubDirectoryValueLast, {false}},
      {"SubIFD last", SubDirectoryLast},
      {"maker note text last, from the block",
       [](TiffBuilder& tiff) { return MakerNoteTextLast(tiff, "", false); }},
      {"maker note text last, from the note",
       [](TiffBuilder& tiff) { return MakerNoteTextLast(tiff, "Maker\0\1\0"s, true); }},
      {"maker note of unknown layout", UnknownMakerNote},
      {"thumbnail directory larger than the primary", LargerThumbnailDirectory, {false, true}, 0},
  };
  // Without a time, so that the writer adds no Exif directory, which would lack required tags.
  const Geotag geotag = {.position = {24.775342, 121.002244}};
  const TempFolder folder;
  for (const Case& test : cases) {
    for (const bool big_endian : test.big_endian) {
      SCOPED_TRACE(test.name + (big_endian ? ", big-endian" : ", little-endian"));
      const auto [before, kept] = PhotoOf(test, big_endian);
      const std::set<std::string> warnings = JudgeWarnings(folder.Write("before.jpg", before));

      const std::string after = WithGeotag(before, geotag, DraggedMark::kMatched);

      EXPECT_EQ(WithoutExif(after), WithoutExif(before));
      for (const Kept& bytes : kept) {
        EXPECT_EQ(after.substr(kTiffOffset + bytes.offset, bytes.size),
                  before.substr(kTiffOffset + bytes.offset, bytes.size))
            << "at " << bytes.offset;
      }
      EXPECT_EQ(ParsePhotoExif(after).position(), (GeoPoint{24.775342, 121.002242}));
      std::vector<std::string> added;
      std::ranges::set_difference(JudgeWarnings(folder.Write("after.jpg", after)), warnings,
                                  std::back_inserter(added));
      EXPECT_THAT(added, testing::IsSubsetOf({"[minor] Unknown IFD0 tag 0x0320"}));
    }
  }
}

}  // namespace
}  // namespace velarion
