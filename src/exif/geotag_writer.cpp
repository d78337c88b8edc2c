/*
 * Puts a position, and optionally a mark and the camera's time, into a photo's EXIF block. The
 * file functions read the whole JPEG, have WithGeotag build the tagged one in memory, and only
 * then replace the file, so an error while tagging leaves it untouched. WithGeotag hands its tag
 * changes to a JpegEditor, which either applies them to the EXIF blocks present or makes a new
 * one.
 */
#include "exif/geotag_writer.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "exif/bytes.h"
#include "exif/jpeg_editor.h"
#include "exif/photo_error.h"
#include "exif/tags.h"
#include "exif/tiff_editor.h"
#include "exif/tiff_view.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

// The sv suffix keeps the zero bytes; a conversion from a plain literal would stop at the first.
constexpr std::string_view kGpsVersion = "\2\2\0\0"sv;

// Every step truncates. The reference is one letter and its zero byte.
void SetCoordinate(TiffEditor& tiff, const CoordinateTags& tags, double coordinate) {
  double degrees = 0;
  double minutes = 0;
  // The inner modf stores the whole degrees and the outer one the whole minutes. For -33.84375
  // that gives 33, then 0.84375 * 60 = 50.625, so 50 minutes, then 0.625 * 60 = 37.5 seconds,
  // stored as 3750/100.
  const double seconds = std::modf(std::modf(std::abs(coordinate), &degrees) * 60, &minutes) * 60;
  tiff.SetRationals(Ifd::kGps, tags.value,
                    {{static_cast<uint32_t>(degrees), 1},
                     {static_cast<uint32_t>(minutes), 1},
                     {static_cast<uint32_t>(seconds * 100), 100}});
  // The numbers above are unsigned, so the reference alone carries the sign. Zero counts as
  // positive.
  tiff.SetBytes(Ifd::kGps, tags.reference, TiffType::kAscii,
                std::string(coordinate >= 0 ? tags.positive : tags.negative) + '\0');
}

void SetDates(TiffEditor& tiff, DateTime camera_time) {
  const CivilTime time = ToCivil(camera_time);
  // The padding keeps every field at a fixed width: 19 characters for a four-digit year, and the
  // zero byte that ends EXIF text.
  const std::string text = fmt::format("{:04}:{:02}:{:02} {:02}:{:02}:{:02}", time.year, time.month,
                                       time.day, time.hour, time.minute, time.second) +
                           '\0';
  tiff.SetBytes(Ifd::kPrimary, tag::kDateTime, TiffType::kAscii, text);
  tiff.SetBytes(Ifd::kExif, tag::kDateTimeOriginal, TiffType::kAscii, text);
  tiff.SetBytes(Ifd::kExif, tag::kDateTimeDigitized, TiffType::kAscii, text);
}

// A block that the writer makes gets what the standard requires of a JPEG's primary directory: the
// resolution of the JFIF segment, where it gives one, and the usual centred chroma samples.
void SetRequiredPrimaryTags(TiffEditor& tiff, const JpegHead& head) {
  constexpr uint16_t kInches = 2;
  uint32_t x = 72;
  uint32_t y = 72;
  uint16_t unit = kInches;
  const JpegSegment* jfif = head.Find(kJfifSegment);
  const std::string_view payload = jfif ? jfif->payload() : "";
  // Twelve bytes cover all that is read below: the unit at 7, and the densities at 8 and 10, two
  // bytes each.
  if (payload.starts_with("JFIF\0"sv) && payload.size() >= 12) {
    const int units = payload[7];  // 1 per inch, 2 per centimetre
    const uint32_t x_density = DecodeUnsigned(payload.substr(8, 2), ByteOrder::kBigEndian);
    const uint32_t y_density = DecodeUnsigned(payload.substr(10, 2), ByteOrder::kBigEndian);
    // Unit and densities are taken together or not at all. A JFIF unit of 0 gives only an aspect
    // ratio, so 72 per inch stays.
    if ((units == 1 || units == 2) && x_density != 0 && y_density != 0) {
      x = x_density;
      y = y_density;
      // EXIF counts its units one higher than JFIF: inches go from 1 to 2, centimetres from 2 to
      // 3.
      unit = static_cast<uint16_t>(units + 1);
    }
  }
  tiff.SetRationals(Ifd::kPrimary, tag::kXResolution, {{x, 1}});
  tiff.SetRationals(Ifd::kPrimary, tag::kYResolution, {{y, 1}});
  tiff.SetShort(Ifd::kPrimary, tag::kResolutionUnit, unit);
  tiff.SetShort(Ifd::kPrimary, tag::kYCbCrPositioning, 1);
}

std::optional<FileFailure> WriteGeotag(const fs::path& file, const Geotag& geotag,
                                       std::optional<DraggedMark> mark, Durability durability) {
  return FailureOf(file, [&] {
    const std::string tagged = WithGeotag(ReadFile(file), geotag, mark);
    ReplaceFile(file, tagged, {.durability = durability});
  });
}

}  // namespace

std::optional<FileFailure> WritePhotoGeotag(const fs::path& photo, const Geotag& geotag,
                                            DraggedMark mark) {
  return WriteGeotag(photo, geotag, mark, Durability::kUserFile);
}

std::optional<FileFailure> WriteCopiesGeotag(const PhotoCopySet& copies, const Geotag& geotag) {
  std::optional<FileFailure> first_failure;
  for (const fs::path& copy : copies.files()) {
    if (!FileExists(copy)) continue;
    // A failure doesn't stop the loop, so the remaining copies still get the position.
    const auto failure = WriteGeotag(copy, geotag, std::nullopt, Durability::kWorkFile);
    if (!first_failure) first_failure = failure;
  }
  return first_failure;
}

std::string WithGeotag(std::string_view jpeg, const Geotag& geotag,
                       std::optional<DraggedMark> mark) {
  if (!geotag.position.IsOnEarth()) throw PhotoError("Impossible position");
  // Runs once for each EXIF segment, so it must depend only on the editor it is given and the
  // arguments.
  const auto set_tags = [&](TiffEditor& tiff) {
    // The standard requires the version in every GPS directory; one that a camera wrote stays.
    if (!tiff.Has(Ifd::kGps, tag::kGpsVersion)) {
      tiff.SetBytes(Ifd::kGps, tag::kGpsVersion, TiffType::kByte, kGpsVersion);
    }
    SetCoordinate(tiff, kLatitudeTags, geotag.position.latitude);
    SetCoordinate(tiff, kLongitudeTags, geotag.position.longitude);
    // Without a mark the tag isn't touched, so one already in the block stays.
    if (mark) {
      tiff.SetBytes(Ifd::kPrimary, tag::kDraggedMark, TiffType::kByte,
                    std::string(1, static_cast<char>(*mark)));
    }
    if (geotag.camera_time) SetDates(tiff, *geotag.camera_time);
  };

  JpegEditor editor(jpeg);
  // The required primary tags go only into a new block; an existing one keeps its own resolution.
  if (editor.head().Find(kExifSegment) != nullptr) {
    editor.ChangeExif(set_tags);
  } else {
    editor.CreateExif([&](TiffEditor& tiff) {
      SetRequiredPrimaryTags(tiff, editor.head());
      set_tags(tiff);
    });
  }
  return std::move(editor).Finish();
}

}  // namespace velarion
