#include "support/jpeg_builder.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace velarion {
namespace {

using namespace std::string_literals;
using Entries = std::vector<TiffBuilder::Entry>;

std::string QuarteredPicture(PixelSize size) {
  constexpr QRgb kQuarters[2][2] = {{0xFFFF0000, 0xFF00FF00}, {0xFF0000FF, 0xFFFFFF00}};
  QImage picture(size.width, size.height, QImage::Format_RGB32);
  for (int y = 0; y < size.height; ++y) {
    const auto& colours = kQuarters[y >= size.height / 2];
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    std::fill(line, line + size.width / 2, colours[0]);
    std::fill(line + size.width / 2, line + size.width, colours[1]);
  }
  QBuffer buffer;
  picture.save(&buffer, "JPEG", 85);
  return buffer.data().toStdString();
}

TiffBuilder::Entry Coordinate(TiffBuilder& tiff, uint16_t tag, double degrees) {
  const auto milliseconds = static_cast<uint32_t>(std::lround(std::abs(degrees) * 3'600'000));
  return tiff.Rationals(tag, {milliseconds / 3'600'000, 1, milliseconds / 60'000 % 60, 1,
                              milliseconds % 60'000, 1000});
}

Entries GpsEntries(TiffBuilder& tiff, GeoPoint position) {
  return {tiff.Text(1, position.latitude < 0 ? "S" : "N"), Coordinate(tiff, 2, position.latitude),
          tiff.Text(3, position.longitude < 0 ? "W" : "E"),
          Coordinate(tiff, 4, position.longitude)};
}

}  // namespace

std::string MakeJpeg(const JpegSpec& spec) {
  TiffBuilder tiff(spec.big_endian);
  Entries primary;
  if (!spec.make.empty()) primary.push_back(tiff.Text(271, spec.make));
  if (!spec.model.empty()) primary.push_back(tiff.Text(272, spec.model));
  if (spec.orientation != 0) primary.push_back(tiff.Short(274, spec.orientation));
  if (spec.dragged) primary.push_back(tiff.Value(800, 1, 1, "1"));
  if (!spec.capture_time.empty()) {
    primary.push_back(tiff.Long(34665, tiff.AddDirectory({tiff.Text(36867, spec.capture_time),
                                                          tiff.Long(40962, spec.size.width),
                                                          tiff.Long(40963, spec.size.height)})));
  }
  if (spec.position) {
    primary.push_back(tiff.Long(34853, tiff.AddDirectory(GpsEntries(tiff, *spec.position))));
  }
  const std::string picture = QuarteredPicture(spec.size);
  if (primary.empty()) return picture;
  return WithSegments(picture, tiff.ExifSegment(tiff.AddDirectory(primary)));
}

std::string MakeSegment(uint8_t marker, std::string_view payload) {
  const auto length = static_cast<uint32_t>(payload.size() + 2);
  return TiffBuilder(true).U16(0xFF00 | marker) + TiffBuilder(true).U16(length).append(payload);
}

std::string WithSegments(std::string_view jpeg, std::string_view segments) {
  return std::string(jpeg).insert(2, segments);
}

std::string TiffBuilder::U16(uint32_t value) const {
  const auto low = static_cast<char>(value);
  const auto high = static_cast<char>(value >> 8);
  return big_endian_ ? std::string{high, low} : std::string{low, high};
}

std::string TiffBuilder::U32(uint32_t value) const {
  return big_endian_ ? U16(value >> 16) + U16(value) : U16(value) + U16(value >> 16);
}

uint32_t TiffBuilder::Add(std::string_view bytes) {
  const uint32_t offset = next_offset();
  block_.append(bytes).append(bytes.size() % 2, '\0');
  return offset;
}

uint32_t TiffBuilder::AddDirectory(Entries entries, uint32_t next) {
  std::ranges::stable_sort(entries, {}, &Entry::tag);
  std::string bytes = U16(static_cast<uint32_t>(entries.size()));
  for (const Entry& entry : entries) {
    bytes += U16(entry.tag) + U16(entry.type) + U32(entry.count) + entry.field;
  }
  return Add(bytes + U32(next));
}

TiffBuilder::Entry TiffBuilder::Value(uint16_t tag, uint16_t type, size_t count,
                                      std::string_view bytes) {
  std::string field = bytes.size() > 4 ? U32(Add(bytes)) : std::string(bytes);
  field.resize(4);
  return {tag, type, static_cast<uint32_t>(count), field};
}

TiffBuilder::Entry TiffBuilder::Text(uint16_t tag, const std::string& text) {
  return Value(tag, 2, text.size() + 1, text + '\0');
}

TiffBuilder::Entry TiffBuilder::Rationals(
    uint16_t tag, const std::vector<uint32_t>& numerators_and_denominators) {
  std::string bytes;
  for (const uint32_t number : numerators_and_denominators) bytes += U32(number);
  return Value(tag, 5, numerators_and_denominators.size() / 2, bytes);
}

std::string TiffBuilder::Block(uint32_t first_directory) const {
  return (big_endian_ ? "MM" : "II") + U16(42) + U32(first_directory) + block_.substr(8);
}

std::string TiffBuilder::ExifSegment(uint32_t first_directory) const {
  return MakeSegment(0xE1, "Exif\0\0"s + Block(first_directory));
}

}  // namespace velarion
