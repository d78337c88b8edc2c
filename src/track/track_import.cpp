/*
 * Stores a track file in a folder, as a copy and, when it covers several local days, as a part
 * file for each day. The constructor splits the records once. HeldWork and Store then derive the
 * same list of files from that split and compare each with what the folder and the ledger hold, so
 * HeldWork can name in advance what Store would replace only with full permission. Files that
 * Store adds are removed again if anything fails before the ledger is saved.
 */
#include "track/track_import.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <ranges>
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

// Take must get the readings in file order. `previous_` is the time of the last one kept, and
// while `between_days_` is set a reading has to begin a day before day() may be used.
class DaySplitter {
 public:
  void Take(const Reading& reading, const TrackFileRecord& record) {
    // The first kept record sets the year: after one from 2021, only 2020 to 2022 get through.
    if (previous_ && std::abs(reading.time.year - base_year_) > 1) return;
    if (!between_days_) {
      // Whole UTC days are compared, so a clock that steps back a few minutes within the day loses
      // nothing.
      if (DayOf(reading.utc) < DayOf(*previous_)) return;
      between_days_ = LeavesTheDay(reading);
    }
    if (between_days_) {
      // A partly erased record may not begin a day, though inside one it is kept. `between_days_`
      // stays set, so a later reading tries instead.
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
    // In zone +1, 23:00 UTC is midnight and so a new day. If the longitude now gives zone 0, it is
    // still 23:00 of the old day, which goes on in the new zone.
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
    // An index stays valid when the vector grows. For a new day it equals the old size, just where
    // push_back puts it.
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
  // The first dot counts here but the last one for stem(), so "trip.pvx.bak" with a start on 5
  // March 2021 becomes "trip.pvx_20210305.PVX".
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
    // Noted before the write, so that a failure halfway is covered too. A file that was there
    // already is not listed and stays.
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

// A file that an import stores, with its bytes as a head and the rest.
struct Planned {
  std::string name;
  // Both are views, into the TrackFile and TrackDays given to Plan or into the constant heads, so
  // a plan must not outlive them.
  std::string_view head;
  std::string_view rest;
  Durability durability;
};

// The copy first; a source that is its own copy is not stored again.
std::vector<Planned> Plan(const TrackFile& file, const fs::path& source, const TrackDays& split,
                          const fs::path& folder) {
  std::vector<Planned> planned;
  if (!IsSameFile(source, folder / source.filename())) {
    planned.push_back({source.filename(), {}, file.bytes(), Durability::kUserFile});
  }
  if (split.days.size() > 1) {
    for (const TrackDay& day : split.days) {
      planned.push_back(
          {PartName(source, day.start), file.header().bytes, day.records, Durability::kWorkFile});
    }
  }
  return planned;
}

enum class Holding {
  kNothing,    // the file is missing
  kTheSame,    // what this import would store
  kAnImport,   // what an earlier import stored
  kOtherWork,  // a saved cut, or a change by someone else
};

Holding HoldingOf(const fs::path& folder, const Planned& planned, const StoredTrackLedger& ledger) {
  const fs::path file = folder / planned.name;
  if (!FileExists(file)) return Holding::kNothing;
  const uint64_t size = planned.head.size() + planned.rest.size();
  // One byte more than the larger of the planned and the noted size is enough to show that a file
  // is longer: for 160 and 320 the limit is 321.
  const std::string bytes =
      ReadFile(file, std::max(size, ledger.SizeOf(planned.name).value_or(0)) + 1);
  const std::string_view held = bytes;
  if (held.size() == size && held.starts_with(planned.head) &&
      held.substr(planned.head.size()) == planned.rest) {
    return Holding::kTheSame;
  }
  const auto writer = ledger.WriterOf(planned.name, StoredContent::Of(held));
  return writer == StoredTrackLedger::Writer::kImport ? Holding::kAnImport : Holding::kOtherWork;
}

bool MayWriteOver(Holding holding, Overwrite overwrite) {
  switch (holding) {
    case Holding::kNothing:
      return true;
    case Holding::kAnImport:
      return overwrite != Overwrite::kNothing;
    case Holding::kOtherWork:
      return overwrite == Overwrite::kEverything;
    case Holding::kTheSame:
      break;
  }
  return false;
}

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

// `split_` is built from the member `file_`, as the parameter has been moved from by then. The
// class must therefore declare `file_` before `split_`.
TrackImport::TrackImport(TrackFile file, fs::path source, Progress& progress)
    : file_(std::move(file)), source_(std::move(source)), split_(SplitByLocalDay(file_, progress)) {
  // A file that would open as no track is not worth a place in the history.
  RequireFirstPoint(file_);
}

std::vector<std::string> TrackImport::HeldWork(const fs::path& folder,
                                               const StoredTrackLedger& ledger) const {
  std::vector<std::string> held;
  for (const Planned& planned : Plan(file_, source_, split_, folder)) {
    if (HoldingOf(folder, planned, ledger) == Holding::kOtherWork) held.push_back(planned.name);
  }
  return held;
}

std::vector<StoredTrack> TrackImport::Store(const fs::path& folder, StoredTrackLedger& ledger,
                                            Overwrite overwrite) const {
  std::vector<StoredTrack> stored = {{source_.filename(), split_.days.front().start, split_.end}};
  if (split_.days.size() > 1) {
    for (const TrackDay& day : split_.days) {
      stored.push_back({PartName(source_, day.start), day.start, day.end});
    }
  }
  AddedFiles added;
  // The copy goes last: once the logger has been erased it is the only one.
  const std::vector<Planned> plan = Plan(file_, source_, split_, folder);
  for (const Planned& planned : std::views::reverse(plan)) {
    const Holding holding = HoldingOf(folder, planned, ledger);
    // A file that already holds the same bytes is noted without being written. One that may not be
    // replaced is not noted either, so the ledger does not credit its content to this import.
    if (holding != Holding::kTheSame) {
      if (!MayWriteOver(holding, overwrite)) continue;
      added.Store(folder / planned.name, planned.head, planned.rest, planned.durability);
    }
    ledger.Note(planned.name, StoredContent::Of(planned.head, planned.rest),
                StoredTrackLedger::Writer::kImport);
  }
  // Keep comes after Save: if the ledger cannot be saved, the added files go again.
  ledger.Save();
  added.Keep();
  return stored;
}

std::string CombineTrackFiles(std::span<const fs::path> parts) {
  std::string joined;
  for (const fs::path& part : parts) {
    std::string bytes = ReadFile(part);
    bytes.resize(bytes.size() - bytes.size() % kTrackBlockSize);
    // Parts of 40 and 50 bytes are cut to 32 and 48, and give 32 + 32 = 64. The first part with a
    // whole block supplies the head. The minimum is for a part cut to nothing, since append throws
    // when the start lies beyond the end.
    joined.append(bytes, joined.empty() ? 0 : std::min(kTrackBlockSize, bytes.size()));
  }
  return joined;
}

}  // namespace velarion
