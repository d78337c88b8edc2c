#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "track/track_file_header.h"
#include "track/track_file_record.h"

namespace velarion {

// A file that holds no track. The commands have a message of their own for each fault.
class BadTrackFile : public Error {
 public:
  enum class Fault {
    kRefused,   // not a logger file at all
    kNoRecord,  // it ends before its first usable record
    kNoData,    // the recording ends before its first point
  };

  explicit BadTrackFile(Fault fault);

  Fault fault() const { return fault_; }

 private:
  Fault fault_;
};

// The bytes of a logger file, as a head and its whole records.
class TrackFile {
 public:
  // Throws BadTrackFile when the bytes are no logger file.
  explicit TrackFile(std::string bytes);

  // Throws FileError as well. A file of more than 256 MiB is refused unread.
  static TrackFile Read(const std::filesystem::path& file);

  std::string_view bytes() const { return bytes_; }
  const TrackFileHeader& header() const { return header_; }

  size_t size() const { return bytes_.size() / kTrackBlockSize - 1; }
  TrackFileRecord operator[](size_t index) const {
    return {Records(index, index + 1), header_.layout()};
  }

  // The bytes of the records from `first` up to, but not including, `end`.
  std::string_view Records(size_t first, size_t end) const {
    return bytes().substr((first + 1) * kTrackBlockSize, (end - first) * kTrackBlockSize);
  }

 private:
  bool IsMostlyWellFormed() const;

  std::string bytes_;
  TrackFileHeader header_;
};

}  // namespace velarion
