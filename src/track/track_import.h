#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/jobs.h"
#include "track/track_file.h"

namespace velarion {

// A file in the folder of imported tracks. Its times are local by the track's longitude.
struct StoredTrack {
  std::string file_name;
  DateTime start;
  DateTime end;

  bool operator==(const StoredTrack&) const = default;
};

// The records of one local day, in file order.
struct TrackDay {
  DateTime start;
  DateTime end;
  std::string records;
};

struct TrackDays {
  DateTime end;                // of the last record kept
  std::vector<TrackDay> days;  // in the order in which they begin; never empty
};

// Throws BadTrackFile when no record is usable.
TrackDays SplitByLocalDay(const TrackFile& file, Progress& progress);

// A copy of `file`, which was read from `source`, and a part file for each of its days when there
// are several.
class TrackImport {
 public:
  // Throws BadTrackFile, kNoRecord first and then the decoder's own faults. `file` must outlive it.
  TrackImport(const TrackFile& file, std::filesystem::path source, Progress& progress);

  // Stores them in `folder`, and returns the whole file and then the parts. Throws FileError after
  // removing the files that it has added.
  std::vector<StoredTrack> Store(const std::filesystem::path& folder) const;

 private:
  const TrackFile& file_;
  std::filesystem::path source_;
  TrackDays split_;
};

// Both steps at once.
std::vector<StoredTrack> ImportTrackFile(const TrackFile& file, const std::filesystem::path& source,
                                         const std::filesystem::path& folder, Progress& progress);

// The first part's head and the whole records of all parts. Throws FileError.
std::string CombineTrackFiles(std::span<const std::filesystem::path> parts);

}  // namespace velarion
