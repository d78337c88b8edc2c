#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "base/jobs.h"
#include "track/stored_track_ledger.h"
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

// What storing an import may write over, of the files that are there already.
enum class Overwrite {
  kEverything,    // the user has said so: a saved cut goes too
  kImportedOnly,  // what an import stored there; a cut, or a change by someone else, stays
  kNothing,       // only missing files are written
};

// A copy of a track file, which was read from `source`, and a part file for each of its days
// when there are several.
class TrackImport {
 public:
  // Throws BadTrackFile, kNoRecord first and then the decoder's own faults.
  TrackImport(TrackFile file, std::filesystem::path source, Progress& progress);

  // The files in `folder` that storing would write over although they hold what no import
  // stored there: a cut that was saved, or a change by someone else. In the order of Store's
  // result. Throws FileError.
  std::vector<std::string> HeldWork(const std::filesystem::path& folder,
                                    const StoredTrackLedger& ledger) const;

  // Stores them in `folder` as far as `overwrite` lets it, notes in `ledger` what it wrote, and
  // saves that. Returns the whole file and then the parts, whether written or kept. Throws
  // FileError after removing the files that it has added.
  std::vector<StoredTrack> Store(const std::filesystem::path& folder, StoredTrackLedger& ledger,
                                 Overwrite overwrite) const;

 private:
  TrackFile file_;
  std::filesystem::path source_;
  TrackDays split_;
};

// The first part's head and the whole records of all parts. Throws FileError.
std::string CombineTrackFiles(std::span<const std::filesystem::path> parts);

}  // namespace velarion
