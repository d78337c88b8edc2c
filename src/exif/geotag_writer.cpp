#include "exif/geotag_writer.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "exif/jpeg_editor.h"
#include "exif/photo_error.h"
#include "exif/tags.h"
#include "exif/tiff_editor.h"
#include "exif/tiff_view.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// Every step truncates. The reference is one letter without a zero byte.
void SetCoordinate(TiffEditor& tiff, const CoordinateTags& tags, double coordinate) {
  double degrees = 0;
  double minutes = 0;
  const double seconds = std::modf(std::modf(std::abs(coordinate), &degrees) * 60, &minutes) * 60;
  tiff.SetRationals(Ifd::kGps, tags.value,
                    {{static_cast<uint32_t>(degrees), 1},
                     {static_cast<uint32_t>(minutes), 1},
                     {static_cast<uint32_t>(seconds * 100), 100}});
  tiff.SetBytes(Ifd::kGps, tags.reference, TiffType::kAscii,
                coordinate >= 0 ? tags.positive : tags.negative);
}

void SetDates(TiffEditor& tiff, DateTime camera_time) {
  const CivilTime time = ToCivil(camera_time);
  const std::string text = fmt::format("{:04}:{:02}:{:02} {:02}:{:02}:{:02}", time.year, time.month,
                                       time.day, time.hour, time.minute, time.second) +
                           '\0';
  tiff.SetBytes(Ifd::kPrimary, tag::kDateTime, TiffType::kAscii, text);
  tiff.SetBytes(Ifd::kExif, tag::kDateTimeOriginal, TiffType::kAscii, text);
  tiff.SetBytes(Ifd::kExif, tag::kDateTimeDigitized, TiffType::kAscii, text);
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
    const auto failure = WriteGeotag(copy, geotag, std::nullopt, Durability::kWorkFile);
    if (!first_failure) first_failure = failure;
  }
  return first_failure;
}

std::string WithGeotag(std::string_view jpeg, const Geotag& geotag,
                       std::optional<DraggedMark> mark) {
  if (!geotag.position.IsOnEarth()) throw PhotoError("Impossible position");
  const auto set_tags = [&](TiffEditor& tiff) {
    SetCoordinate(tiff, kLatitudeTags, geotag.position.latitude);
    SetCoordinate(tiff, kLongitudeTags, geotag.position.longitude);
    if (mark) {
      tiff.SetBytes(Ifd::kPrimary, tag::kDraggedMark, TiffType::kByte,
                    std::string(1, static_cast<char>(*mark)));
    }
    if (geotag.camera_time) SetDates(tiff, *geotag.camera_time);
  };

  JpegEditor editor(jpeg);
  if (editor.head().Find(kExifSegment) != nullptr) {
    editor.ChangeExif(set_tags);
  } else {
    editor.CreateExif(set_tags);
  }
  return std::move(editor).Finish();
}

}  // namespace velarion
