#include "trip/tracks/take_track_file.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/file_replacement.h"
#include "base/files.h"
#include "track/track_import.h"
#include "trip/tracks/history_commands.h"
#include "trip/tracks/track_messages.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// The photo layout imports a whole file anew each time, since the logger may have added to it.
bool NeedsImport(const Workspace& workspace, const std::string& name) {
  const std::vector<HistoryRecord> job = workspace.history.JobOf(name);
  return job.empty() ||
         (workspace.edition.layout_mode == LayoutMode::kPhotos && job.front().file_name == name);
}

void Import(Workspace& workspace, const fs::path& source) {
  const fs::path folder = workspace.folders.imported_tracks();
  const std::vector<StoredTrack> stored = workspace.jobs.Run([&](Progress& progress) {
    const TrackFile file = TrackFile::Read(source);
    EnsureOutputFolder(folder, workspace.language);
    return ImportTrackFile(file, source, folder, progress);
  });
  workspace.history.Register(stored, workspace.formats);
  SaveHistorySoon(workspace);
}

// The whole file, and then its days from the latest to the earliest. None for a file that is
// itself one of the days.
std::vector<HistoryRecord> ChooserRows(const History& history, const std::string& name) {
  std::vector<HistoryRecord> rows = history.JobOf(name);
  std::erase_if(rows, [](const HistoryRecord& row) { return !IsBareName(row.file_name); });
  if (rows.empty() || rows.front().file_name != name) return {};
  std::ranges::sort(rows.begin() + 1, rows.end(), std::greater(), &HistoryRecord::file_name);
  return rows;
}

// Beside the source where that can be written, and never in the place of the source or its copy.
fs::path StoreCombined(const std::string& bytes, const fs::path& source, const fs::path& folder) {
  const fs::path name = fs::path("Combine") += source.extension();
  const fs::path beside = source.parent_path() / name;
  const bool taken = name == source.filename() || IsSameFile(beside, source);
  if (!taken) {
    try {
      ReplaceFile(beside, bytes);
      return beside;
    } catch (const FileError&) {
      // A logger is often mounted read-only.
    }
  }
  const fs::path stored = folder / (taken ? fs::path("Combine_2") += source.extension() : name);
  ReplaceFile(stored, bytes);
  return stored;
}

fs::path CombineDays(Workspace& workspace, const fs::path& source,
                     const std::vector<fs::path>& days) {
  try {
    return workspace.jobs.Run([&](Progress&) {
      return StoreCombined(CombineTrackFiles(days), source, workspace.folders.imported_tracks());
    });
  } catch (const FileError&) {
    ReportUnreadableTrack(workspace);
    return source;
  }
}

std::optional<fs::path> ChooseDays(Workspace& workspace, const fs::path& source) {
  const std::vector<HistoryRecord> rows = ChooserRows(workspace.history, source.filename());
  if (rows.size() < 2) return source;
  const std::vector<size_t> ticked = workspace.view.ChooseTracks(rows);
  if (ticked.empty()) return std::nullopt;

  const auto stored = [&](size_t row) {
    return workspace.folders.imported_tracks() / rows[row].file_name;
  };
  if (ticked.size() == 1) return stored(ticked.front());
  if (ticked.front() == 0 || ticked.size() == rows.size() - 1) return stored(0);

  std::vector<fs::path> days;
  std::transform(ticked.rbegin(), ticked.rend(), std::back_inserter(days), stored);
  return CombineDays(workspace, source, days);
}

}  // namespace

std::optional<fs::path> AskForTrackFile(Workspace& workspace) {
  const fs::path last = workspace.settings.ReadText("File", "LastLogFile");
  return workspace.prompts.ChooseFile(
      {.filter = "RazaZuzger files (*.pvx;*.dat;*.gpx)|*.pvx;*.dat;*.gpx",
       .start = FileExists(last) ? last : workspace.folders.program});
}

std::optional<fs::path> TakeTrackFile(Workspace& workspace, const fs::path& source,
                                      bool offer_days) {
  try {
    if (NeedsImport(workspace, source.filename())) Import(workspace, source);
  } catch (const FileError& failure) {
    ReportUnreadableTrack(workspace, failure.file() == source ? "" : failure.what());
    return std::nullopt;
  }
  return offer_days ? ChooseDays(workspace, source) : source;
}

}  // namespace velarion
