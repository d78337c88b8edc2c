/*
 * Builds photos as cameras write them, segment by segment, and reads files back through ExifTool
 * as an independent judge. The Exif block is laid out from the inside outwards: values first, then
 * the directories that point to them, the primary one last. The judge functions turn the program's
 * output into maps, sets and strings that a test can compare before and after a change.
 */
#include "camera_photo.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/text.h"
#include "support/run_program.h"

namespace velarion {
namespace {

using namespace std::string_literals;

// The segment that a camera writes, padded with zeros to `segment_length` when that is larger.
std::string CameraExif(const JpegSpec& spec, bool thumbnail = true, size_t segment_length = 0) {
  TiffBuilder tiff(spec.big_endian);
  const TiffBuilder::Entry firmware = tiff.Text(7, "Firmware 1.0.3");
  // The note is a bare directory with one entry: 2 bytes of count, 12 of entry and 4 of next
  // offset make 18. Its text lies outside those 18 bytes at an offset from the start of the block,
  // so moving either one breaks the link.
  const TiffBuilder::Entry maker_note = {37500, 7, 18, tiff.U32(tiff.AddDirectory({firmware}))};
  const uint32_t exif = tiff.AddDirectory(
      {tiff.Rationals(33434, {1, 250}), tiff.Text(36867, "2015:06:01 08:30:05"), maker_note,
       tiff.Long(40962, spec.size.width), tiff.Short(40963, spec.size.height)});
  const uint32_t gps = tiff.AddDirectory({tiff.Rationals(6, {1234, 10})});
  // Zero as the next-directory offset means that no directory follows.
  uint32_t thumbnail_directory = 0;
  if (thumbnail) {
    const std::string picture = MakeJpeg({.size = {8, 8}});
    thumbnail_directory =
        tiff.AddDirectory({tiff.Long(513, tiff.Add(picture)), tiff.Long(514, picture.size())});
  }
  // An orientation of 0 in the spec is raised to 1, the lowest value that Exif defines.
  std::string block = tiff.Block(
      tiff.AddDirectory({tiff.Text(271, "Canon"), tiff.Short(274, std::max(1, spec.orientation)),
                         tiff.Long(34665, exif), tiff.Long(34853, gps)},
                        thumbnail_directory));
  // The segment's length counts its own two bytes and the six of "Exif" with its zeros, but not
  // the marker. A length of 65535 thus leaves 65527 bytes for the block.
  constexpr size_t kLengthAndHeader = 2 + 6;
  if (segment_length > kLengthAndHeader + block.size())
    block.resize(segment_length - kLengthAndHeader);
  return MakeSegment(0xE1, "Exif\0\0"s + block);
}

std::string Xmp(int orientation) {
  // The `s` suffix makes a string of the full length; a plain literal would end at the zero behind
  // the identifier.
  return "http://ns.adobe.com/xap/1.0/\0<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF "
         "xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'><rdf:Description "
         "xmlns:tiff='http://ns.adobe.com/tiff/1.0/' tiff:Artist='Ada' tiff:Orientation='"s +
         std::to_string(orientation) + "'/></rdf:RDF></x:xmpmeta>";
}

std::string ColourProfile() {
  // A header of 128 bytes and a tag count of zero make the 132 bytes that the first field states.
  // The text written here has only 24 bytes, so the resize must come before the signature is put
  // at 36.
  std::string profile = TiffBuilder(true).U32(132) + "\0\0\0\0\2\0\0\0mntrRGB XYZ "s;
  profile.resize(132);
  return "ICC_PROFILE\0\1\1"s + profile.replace(36, 4, "acsp");
}

}  // namespace

std::string MakeCameraPhoto(const JpegSpec& spec) { return MakePaddedCameraPhoto(spec, true, 0); }

std::string MakePaddedCameraPhoto(const JpegSpec& spec, bool thumbnail, size_t segment_length) {
  const std::string segments = CameraExif(spec, thumbnail, segment_length) +
                               MakeSegment(0xE1, Xmp(std::max(1, spec.orientation))) +
                               MakeSegment(0xE2, ColourProfile()) + MakeSegment(0xFE, "A comment");
  // Only the size goes to MakeJpeg, as the other properties are already in the segments.
  return WithSegments(MakeJpeg({.size = spec.size}), segments) + "a trailer";
}

std::string JpegWithEntries(
    const std::function<std::vector<TiffBuilder::Entry>(TiffBuilder&)>& lay_out, bool big_endian) {
  TiffBuilder tiff(big_endian);
  // The callback runs before its directory is added, so the values and subdirectories it adds lie
  // in front of that directory.
  return WithSegments(MakeJpeg(), tiff.ExifSegment(tiff.AddDirectory(lay_out(tiff))));
}

std::string WithSecondPicture(std::string_view photo, std::string_view second) {
  const auto index = [&](size_t first_length) {
    constexpr size_t kIndexOffset = 10;
    TiffBuilder tiff(true);
    const std::string entries = tiff.U32(0x20030000) + tiff.U32(first_length) + tiff.U32(0) +
                                tiff.U32(0) + tiff.U32(0) + tiff.U32(second.size()) +
                                tiff.U32(first_length - kIndexOffset) + tiff.U32(0);
    const uint32_t directory =
        tiff.AddDirectory({tiff.Long(45057, 2), tiff.Value(45058, 7, entries.size(), entries)});
    return MakeSegment(0xE2, "MPF\0"s + tiff.Block(directory));
  };
  // The index states a length that includes itself. Its numbers have a fixed width, so a trial
  // with 0 already has the final size.
  return WithSegments(photo, index(photo.size() + index(0).size())).append(second);
}

Tags JudgeTags(const std::filesystem::path& file) {
  // Duplicate and unknown tags are asked for too, so that a stray one shows up in a comparison.
  // Composite tags are derived from others and System tags describe the file on disk, so both are
  // left out.
  const ProgramResult result = RunProgram("exiftool", {"-json", "-a", "-u", "-G1", "-n", "-b",
                                                       "--Composite:all", "--System:all", file});
  // An ASSERT cannot be used here, because it returns without a value.
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  const QJsonObject found = QJsonDocument::fromJson(result.output.c_str())[0].toObject();
  Tags tags;
  for (const QString& name : found.keys()) {
    tags[name.toStdString()] = found[name].toVariant().toString().toStdString();
  }
  return tags;
}

std::set<std::string> JudgeWarnings(const std::filesystem::path& file) {
  const ProgramResult result = RunProgram("exiftool", {"-validate", "-warning", "-a", "-s", file});
  std::set<std::string> warnings;
  for (const std::string_view line : Split(result.output, '\n')) {
    // What follows the first colon is kept without its surrounding spaces, and equal warnings
    // count once.
    if (line.starts_with("Warning")) warnings.emplace(Trim(line.substr(line.find(':') + 1)));
  }
  return warnings;
}

std::string JudgeBinary(const std::filesystem::path& file, const std::string& tag) {
  return RunProgram("exiftool", {"-b", "-" + tag, file}).output;
}

std::string Quarters(const QImage& picture) {
  std::string colours;
  // Samples the middle of each quarter, away from the borders where JPEG blurs colours: for 64 by
  // 48 at x 16 and 48, y 12 and 36.
  for (const int y : {picture.height() / 4, picture.height() * 3 / 4}) {
    for (const int x : {picture.width() / 4, picture.width() * 3 / 4}) {
      const QRgb rgb = picture.pixel(x, y);
      // Red adds 1, green 2 and blue 4 to the index, so yellow, which is red and green, gives 3.
      // The threshold in the middle allows for JPEG's losses.
      colours += "-RGYB???"[(qRed(rgb) > 127) + 2 * (qGreen(rgb) > 127) + 4 * (qBlue(rgb) > 127)];
    }
  }
  return colours;
}

}  // namespace velarion
