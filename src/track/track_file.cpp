#include "track/track_file.h"

#include <optional>
#include <utility>

#include "base/files.h"

namespace velarion {

BadTrackFile::BadTrackFile(Fault fault) : Error("The file holds no track"), fault_(fault) {}

TrackFile::TrackFile(std::string bytes) : bytes_(std::move(bytes)) {
  const std::optional<TrackFileHeader> header = ParseTrackFileHeader(bytes_);
  if (!header) throw BadTrackFile(BadTrackFile::Fault::kRefused);
  if (bytes_.size() < kTrackBlockSize) throw BadTrackFile(BadTrackFile::Fault::kNoRecord);
  header_ = *header;

  // Early loggers wrote no brand, so only the records can tell their files from any other.
  if (!HasBrandTag(bytes_) && !IsMostlyWellFormed()) {
    throw BadTrackFile(BadTrackFile::Fault::kRefused);
  }
}

TrackFile TrackFile::Read(const std::filesystem::path& file) {
  // Far above any logger's memory, and a million points take 16 MB. A larger file is no track,
  // and is refused before it is read.
  constexpr size_t kLargestFile = size_t{256} << 20;
  std::error_code unknown;
  if (std::filesystem::file_size(file, unknown) > kLargestFile && !unknown) {
    throw BadTrackFile(BadTrackFile::Fault::kRefused);
  }
  std::string bytes = ReadFile(file, kLargestFile + 1);
  if (bytes.size() > kLargestFile) throw BadTrackFile(BadTrackFile::Fault::kRefused);
  return TrackFile(std::move(bytes));
}

bool TrackFile::IsMostlyWellFormed() const {
  size_t written = 0;
  size_t well_formed = 0;
  for (size_t index = 0; index < size(); ++index) {
    const TrackFileRecord record = (*this)[index];
    if (record.IsBlank()) continue;
    ++written;
    if (record.HasWellFormedPosition()) ++well_formed;
  }
  return 2 * well_formed >= written;
}

}  // namespace velarion
