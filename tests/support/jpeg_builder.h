#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/geo_point.h"
#include "base/pixel_size.h"

// Makes photos for tests, with no help from the code that they test.
namespace velarion {

// The stored picture has four flat quarters: red and green above, blue and yellow below.
struct JpegSpec {
  PixelSize size = {64, 48};  // as stored, before the orientation is applied
  std::string capture_time;   // "2015:06:01 08:30:05", or any other text; empty: no tag
  std::optional<GeoPoint> position;
  bool dragged = false;
  int orientation = 0;  // 1 to 8; 0: no tag
  std::string make;
  std::string model;
  bool big_endian = false;
};

// SOI, the EXIF block when any tag is asked for, JFIF, the picture.
std::string MakeJpeg(const JpegSpec& spec = {});

// A whole segment: marker, length and payload.
std::string MakeSegment(uint8_t marker, std::string_view payload);

// `jpeg` with `segments` right behind its start marker.
std::string WithSegments(std::string_view jpeg, std::string_view segments);

// Lays out a TIFF block piece by piece: what a directory points to is added before it.
class TiffBuilder {
 public:
  struct Entry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    std::string field;  // four bytes
  };

  explicit TiffBuilder(bool big_endian = false) : big_endian_(big_endian) {}

  std::string U16(uint32_t value) const;
  std::string U32(uint32_t value) const;

  // These return the offset of what they add.
  uint32_t Add(std::string_view bytes);
  uint32_t AddDirectory(std::vector<Entry> entries, uint32_t next = 0);
  uint32_t next_offset() const { return static_cast<uint32_t>(block_.size()); }

  Entry Value(uint16_t tag, uint16_t type, size_t count, std::string_view bytes);
  Entry Text(uint16_t tag, const std::string& text);
  Entry Rationals(uint16_t tag, const std::vector<uint32_t>& numerators_and_denominators);
  Entry Short(uint16_t tag, uint32_t value) { return Value(tag, 3, 1, U16(value)); }
  Entry Long(uint16_t tag, uint32_t value) { return Value(tag, 4, 1, U32(value)); }

  std::string Block(uint32_t first_directory) const;
  std::string ExifSegment(uint32_t first_directory) const;

 private:
  bool big_endian_;
  std::string block_ = std::string(8, '\0');
};

}  // namespace velarion
