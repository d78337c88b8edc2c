/*
 * Gathers the size, time, position and dragged mark that a photo's head holds. Both entry points
 * parse a JpegHead and hand it to PropertiesOf, which reads the primary directory and, through it,
 * the EXIF and GPS directories. A value that cannot be read leaves its own field empty and does
 * not stop the others. The head points into the bytes read, so these must live until PropertiesOf
 * has returned.
 */
#include "exif/photo_properties.h"

#include <cmath>

#include "base/errors.h"
#include "base/files.h"
#include "base/numbers.h"
#include "exif/bytes.h"
#include "exif/geotag_writer.h"
#include "exif/jpeg_head.h"
#include "exif/orientation.h"
#include "exif/tags.h"
#include "exif/tiff_view.h"

namespace velarion {
namespace {

constexpr size_t kUsualHeadSize = 96 * 1024;
constexpr size_t kLongestTimeValue = 34;

// Degrees, minutes and seconds, each a fraction.
std::optional<double> DecodeAngle(std::string_view rationals, ByteOrder order) {
  double angle = 0;
  double per_degree = 1;
  // The divisor goes 1, 60, 3600: 48/1, 30/1 and 36/1 give 48 + 0.5 + 0.01 = 48.51 degrees.
  for (size_t i = 0; i < 3; ++i, per_degree *= 60) {
    const double numerator = DecodeUnsigned(rationals.substr(8 * i, 4), order);
    const double denominator = DecodeUnsigned(rationals.substr(8 * i + 4, 4), order);
    if (i == 2 && numerator == 0) break;  // cameras write 0/0 for "no seconds"
    if (denominator == 0) return std::nullopt;
    angle += numerator / denominator / per_degree;
  }
  return angle;
}

std::optional<double> ReadCoordinate(const TiffView& tiff, const TiffDirectory& gps,
                                     const CoordinateTags& tags) {
  // Only the first character counts, since the stored text usually ends in a zero byte. A missing
  // tag leaves an empty reference.
  const std::string_view reference = tiff.Bytes(gps, tags.reference).value_or("").substr(0, 1);
  const std::string_view rationals = tiff.Bytes(gps, tags.value).value_or("");
  // DecodeAngle reads three fractions of eight bytes each without checking the length, so all 24
  // must be there.
  if ((reference != tags.positive && reference != tags.negative) || rationals.size() < 24) {
    return std::nullopt;
  }
  const TiffType type = gps.Find(tags.value)->type;
  if (type != TiffType::kRational && type != TiffType::kSignedRational) return std::nullopt;

  const std::optional<double> angle = DecodeAngle(rationals, tiff.order());
  if (!angle || *angle > tags.limit) return std::nullopt;
  const double rounded = std::round(*angle * 1e6) / 1e6;
  // Zero is returned without a sign: 0.0000001 degrees on the negative side rounds to 0, not to
  // -0.
  return reference == tags.negative && rounded != 0 ? -rounded : rounded;
}

std::optional<std::string> ReadTimeText(const TiffView& tiff, const TiffDirectory& directory) {
  const auto value = tiff.Bytes(directory, tag::kDateTimeOriginal);
  // An overlong value counts as missing, so PropertiesOf still tries the primary directory after
  // the EXIF one.
  if (!value || value->size() > kLongestTimeValue) return std::nullopt;
  return std::string(*tiff.Text(directory, tag::kDateTimeOriginal));
}

PhotoProperties PropertiesOf(const JpegHead& head) {
  PhotoProperties photo;
  // A complete head always has a frame, which the next line relies on.
  if (head.state != JpegHead::State::kComplete) return photo;
  photo.size = Orientation::Of(head).Apply(head.frame->size);

  const auto tiff = head.Exif();
  const auto primary = tiff ? tiff->PrimaryDirectory() : std::nullopt;
  if (!primary) return photo;

  if (const auto exif = tiff->SubDirectory(*primary, tag::kExifOffset)) {
    photo.date_time_original = ReadTimeText(*tiff, *exif);
  }
  // Some raw converters put it here.
  if (!photo.date_time_original) photo.date_time_original = ReadTimeText(*tiff, *primary);
  // A missing text becomes an empty one, which ParseExifTime refuses for its length.
  photo.capture_time = ParseExifTime(photo.date_time_original.value_or(""));

  if (const auto gps = tiff->SubDirectory(*primary, tag::kGpsInfo)) {
    photo.latitude = ReadCoordinate(*tiff, *gps, kLatitudeTags);
    photo.longitude = ReadCoordinate(*tiff, *gps, kLongitudeTags);
  }
  const std::string_view mark = tiff->Bytes(*primary, tag::kDraggedMark).value_or("");
  photo.dragged = mark.starts_with(static_cast<char>(DraggedMark::kSetByHand));
  return photo;
}

}  // namespace

PhotoProperties ReadPhotoExif(const std::filesystem::path& file) {
  try {
    // The first pass reads 96 KB, the next 384 KB, and so on, each from the start of the file, as
    // long as the head is cut short. Fewer bytes than the limit mean that the file has no more to
    // give, so what was found is used.
    for (size_t limit = kUsualHeadSize;; limit *= 4) {
      const std::string bytes = ReadFile(file, limit);
      const JpegHead head = ParseJpegHead(bytes);
      if (head.state != JpegHead::State::kCutShort || bytes.size() < limit) {
        return PropertiesOf(head);
      }
    }
  } catch (const FileError&) {
    return {};
  }
}

PhotoProperties ParsePhotoExif(std::string_view jpeg) { return PropertiesOf(ParseJpegHead(jpeg)); }

std::optional<DateTime> ParseExifTime(std::string_view text) {
  // Text behind the first 19 characters is ignored, and so are the separators:
  // "2015-06-01T08:30:05" is read like the usual form.
  if (text.size() < 19) return std::nullopt;
  const auto field = [&](size_t offset, size_t size) {
    // A field that is no number becomes -1, which no part of a date or time can be.
    return ParseInteger(text.substr(offset, size)).value_or(-1);
  };
  return MakeDateTime(
      {field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)});
}

}  // namespace velarion
