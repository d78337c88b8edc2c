/*
 * Turns files into photos by reading their properties in parallel, then filters them on the
 * calling thread. Each job writes only to the slot of its own index in a vector sized beforehand,
 * so the order does not depend on which job ends first.
 */
#include "photos/photo_reading.h"

#include <optional>
#include <string>
#include <utility>

#include "base/files.h"
#include "photos/photo_list.h"

namespace velarion {
namespace {

// Empty for a file that is empty or cannot be opened.
std::optional<PhotoProperties> PropertiesOf(const std::filesystem::path& file) {
  // A picture size is taken as proof that the file has content, so the one-byte read is made only
  // for files without one.
  PhotoProperties properties = ReadPhotoExif(file);
  if (properties.size) return properties;
  try {
    if (!ReadFile(file, 1).empty()) return properties;
  } catch (const FileError&) {
    // It leaves the list like an empty one.
  }
  return std::nullopt;
}

// No date, or a bare "0", counts as undated and not as misdated, so such a photo stays in the list
// with the time `now`. A text from 1999 is misdated by its start, one that starts with 20 only
// when it gave no capture time.
bool IsMisdated(const PhotoProperties& properties) {
  const std::string text = properties.date_time_original.value_or("");
  if (text.empty() || text == "0") return false;
  return !text.starts_with("20") || !properties.capture_time;
}

}  // namespace

void TakeProperties(Photo& photo, const PhotoProperties& properties, DateTime now) {
  photo.photo_name = photo.file.filename();
  photo.has_capture_time = properties.capture_time.has_value();
  photo.camera_time = properties.capture_time.value_or(now);
  if (photo.size != properties.size) photo.copies.reset();  // another program has changed it
  photo.size = properties.size;
  if (!photo.position) photo.position = properties.position();
  if (properties.dragged) photo.dragged = true;
}

PhotoReading ReadPhotos(PhotoGrid photos, DateTime now, Progress& progress) {
  std::vector<std::optional<PhotoProperties>> found(photos.size());
  progress.Start(photos.size());
  ParallelFor(photos.size(), [&](size_t i) {
    found[i] = PropertiesOf(photos[i].file);
    progress.Step();
  });

  PhotoReading reading;
  reading.photos.reserve(photos.size());
  for (size_t i = 0; i < photos.size(); ++i) {
    if (!found[i]) continue;
    if (IsMisdated(*found[i])) {
      // The text is present here, since IsMisdated is false without one.
      reading.misdated.push_back({photos[i].file, *found[i]->date_time_original});
    } else {
      TakeProperties(reading.photos.emplace_back(std::move(photos[i])), *found[i], now);
    }
  }
  return reading;
}

PhotoGrid ReadDatedPhotos(const std::vector<std::filesystem::path>& files, Progress& progress) {
  PhotoGrid photos(files.size());
  progress.Start(files.size());
  ParallelFor(files.size(), [&](size_t i) {
    photos[i].file = files[i];
    // The empty `now` reaches no caller: a photo that takes it has no capture time and is erased
    // below.
    TakeProperties(photos[i], ReadPhotoExif(files[i]), {});
    progress.Step();
  });
  std::erase_if(photos, [](const Photo& photo) { return !photo.has_capture_time; });
  SortPhotosByTime(photos);
  return photos;
}

}  // namespace velarion
