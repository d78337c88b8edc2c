#include "track/track_import.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "track/decoder.h"
#include "track/geodesy.h"
#include "track/record_cursor.h"
#include "track/track_file_record.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

std::chrono::hours ZoneOf(const Reading& reading) {
  return LongitudeZone(reading.position.Exact().longitude);
}

class DaySplitter {
 public:
  void Take(const Reading& reading, const TrackFileRecord& record) {
    if (previous_ && std::abs(reading.time.year - base_year_) > 1) return;
    if (!between_days_) {
      if (DayOf(reading.utc) < DayOf(*previous_)) return;
      between_days_ = LeavesTheDay(reading);
    }
    if (between_days_) {
      if (record.HasErasedFlagByte() || record.HasErasedSpeedByte()) return;
      BeginDay(reading);
    }
    previous_ = reading.utc;
    split_.end = day().end = reading.utc + zone_;
    day().records += record.bytes();
  }

  TrackDays split() && { return std::move(split_); }

 private:
  TrackDay& day() { return split_.days[day_index_]; }

  // The zone is looked at anew only here, so that a track along a zone's edge does not flicker.
  bool LeavesTheDay(const Reading& reading) {
    const auto outside = [&] { return DayOf(reading.utc + zone_) != DayOf(day().start); };
    if (!outside()) return false;
    zone_ = ZoneOf(reading);
    return outside();
  }

  // At the date line, or when the clock steps back, a day can begin twice.
  void BeginDay(const Reading& reading) {
    if (!previous_) base_year_ = reading.time.year;
    zone_ = ZoneOf(reading);
    const DateTime start = reading.utc + zone_;
    const auto known = std::ranges::find(split_.days, DayOf(start),
                                         [](const TrackDay& day) { return DayOf(day.start); });
    day_index_ = static_cast<size_t>(known - split_.days.begin());
    if (known == split_.days.end()) split_.days.push_back({.start = start});
    between_days_ = false;
  }

  TrackDays split_;
  size_t day_index_ = 0;
  bool between_days_ = true;
  std::optional<DateTime> previous_;  // UTC
  std::chrono::hours zone_{0};
  int base_year_ = 0;
};

std::string PartName(const fs::path& source, DateTime start) {
  const std::string name = source.filename();
  const size_t dot = name.find('.');
  const std::string kind = dot == std::string::npos ? "" : name.substr(dot + 1, 3);
  const CivilTime date = ToCivil(start);
  return fmt::format("{}_{:04}{:02}{:02}.{}", source.stem().native(), date.year, date.month,
                     date.day, kind == "pvx" || kind == "PVX" ? "PVX" : "dat");
}

// The files that an import has added. They go again unless it succeeds.
class AddedFiles {
 public:
  ~AddedFiles() {
    for (const fs::path& file : files_) RemoveFile(file);
  }

  void Store(const fs::path& file, std::string_view head, std::string_view rest,
             Durability durability) {
    if (!FileExists(file)) files_.push_back(file);
    FileReplacement out(file, {durability});
    out.Write(head);
    out.Write(rest);
    out.Commit();
  }

  void Keep() { files_.clear(); }

 private:
  std::vector<fs::path> files_;
};

}  // namespace

TrackDays SplitByLocalDay(const TrackFile& file, Progress& progress) {
  DaySplitter splitter;
  progress.Start(file.size());
  for (size_t index = 0; index < file.size(); ++index) {
    if (const auto reading = DatedReadingAt(file, index)) splitter.Take(*reading, file[index]);
    progress.Set(index);
  }
  TrackDays split = std::move(splitter).split();
  if (split.days.empty()) throw BadTrackFile(BadTrackFile::Fault::kNoRecord);
  return split;
}

TrackImport::TrackImport(const TrackFile& file, fs::path source, Progress& progress)
    : file_(file), source_(std::move(source)), split_(SplitByLocalDay(file, progress)) {
  // A file that would open as no track is not worth a place in the history.
  RequireFirstPoint(file);
}

std::vector<StoredTrack> TrackImport::Store(const fs::path& folder) const {
  std::vector<StoredTrack> stored = {{source_.filename(), split_.days.front().start, split_.end}};
  AddedFiles added;
  if (split_.days.size() > 1) {
    for (const TrackDay& day : split_.days) {
      stored.push_back({PartName(source_, day.start), day.start, day.end});
      added.Store(folder / stored.back().file_name, file_.header().bytes, day.records,
                  Durability::kWorkFile);
    }
  }
  // Once the logger has been erased this is the only copy.
  if (const fs::path copy = folder / source_.filename(); !IsSameFile(source_, copy)) {
    added.Store(copy, {}, file_.bytes(), Durability::kUserFile);
  }
  added.Keep();
  return stored;
}

std::vector<StoredTrack> ImportTrackFile(const TrackFile& file, const fs::path& source,
                                         const fs::path& folder, Progress& progress) {
  return TrackImport(file, source, progress).Store(folder);
}

std::string CombineTrackFiles(std::span<const fs::path> parts) {
  std::string joined;
  for (const fs::path& part : parts) {
    std::string bytes = ReadFile(part);
    bytes.resize(bytes.size() - bytes.size() % kTrackBlockSize);
    joined.append(bytes, joined.empty() ? 0 : std::min(kTrackBlockSize, bytes.size()));
  }
  return joined;
}

}  // namespace velarion
