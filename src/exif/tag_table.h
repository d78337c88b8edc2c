#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// The known TIFF and EXIF tags, with the value texts of one photo.
class ExifTagTable {
 public:
  struct Row {
    uint16_t tag = 0;
    std::string_view name;             // a label; not unique
    std::optional<std::string> value;  // empty: not found in the photo
  };

  // Every row has its name and is not found.
  ExifTagTable();

  // Marks the row found. A value is cut to 4200 bytes; an unknown tag is ignored.
  void Set(uint16_t tag, std::string_view value);

  // `key` is "tag" and the number in five digits. Null for any other text, and for tag 1.
  const Row* Find(std::string_view key) const;

  // The row's value up to its first zero byte, or `default_text` when it is not found.
  std::string Answer(std::string_view key, std::string_view default_text) const;

 private:
  std::vector<Row> rows_;
};

}  // namespace velarion
