#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exif/attached_pictures.h"
#include "exif/jpeg_head.h"
#include "exif/tiff_editor.h"

namespace velarion {

// Collects changes to a JPEG, which it does not own, and gives the changed file. All other bytes
// stay as they are, trailers included; only a pointer to an attached picture follows when that
// picture has moved. Every failure is a PhotoError.
class JpegEditor {
 public:
  using TagChange = std::function<void(TiffEditor&)>;

  // Refuses a file that ends too early: it may still be on its way from the camera.
  explicit JpegEditor(std::string_view jpeg);

  const JpegHead& head() const { return head_; }

  // Applies `change` to every EXIF block, since readers differ in which of several they believe.
  void ChangeExif(const TagChange& change);

  // For a file without EXIF block.
  void CreateExif(const TagChange& change);

  // `part` points into the JPEG and overlaps no other changed part.
  void Replace(std::string_view part, std::string bytes);

  void InsertBeforeScan(std::string_view segment);

  // Takes the tables and the compressed data of another JPEG, and none of its metadata.
  void ReplacePicture(std::string_view other_jpeg);

  std::string Finish() &&;

 private:
  struct Change {
    size_t offset = 0;
    size_t size = 0;
    std::string bytes;
  };

  size_t Moved(size_t offset) const;

  std::string_view jpeg_;
  JpegHead head_;
  size_t picture_end_ = 0;
  std::vector<StoredDistance> distances_;
  std::vector<Change> changes_;
};

}  // namespace velarion
