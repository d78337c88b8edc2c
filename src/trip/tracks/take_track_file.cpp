#include "trip/tracks/take_track_file.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"
#include "track/track_import.h"
#include "trip/tracks/history_commands.h"
#include "trip/tracks/load_track.h"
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

TrackImport PrepareImport(Workspace& workspace, const fs::path& file) {
  return workspace.jobs.Run(
      [&](Progress& progress) { return TrackImport(TrackFile::Read(file), file, progress); });
}

StoredTrackLedger LedgerOf(const Workspace& workspace) {
  return {workspace.folders.stored_tracks_ledger(), workspace.folders.imported_tracks()};
}

void Store(Workspace& workspace, const TrackImport& import, Overwrite overwrite) {
  const fs::path folder = workspace.folders.imported_tracks();
  const std::vector<StoredTrack> stored = workspace.jobs.Run([&](Progress&) {
    EnsureOutputFolder(folder, workspace.language);
    StoredTrackLedger ledger = LedgerOf(workspace);
    return import.Store(folder, ledger, overwrite);
  });
  workspace.history.Register(stored, workspace.formats);
  SaveHistorySoon(workspace);
}

Answer AskToReplaceHeldWork(Workspace& workspace, const fs::path& source,
                            const std::vector<std::string>& held) {
  std::string names;
  for (const std::string& name : held) names += (names.empty() ? "" : ", ") + name;
  const std::string question = workspace.language.LangText(
      "Messages", "lang_10103",
      "Of the files stored from %s, these hold a cut that was saved, or another change: %s. "
      "Replace them with this file? If not, every stored file stays as it is, and the stored "
      "copy of the whole file opens.");
  return workspace.prompts.AskYesNoCancel(
      ReplaceFirst(ReplaceFirst(question, "%s", source.filename().native()), "%s", names), {});
}

// The file that was imported: the source, or its stored copy as it is. Empty when the user
// cancels.
std::optional<fs::path> Import(Workspace& workspace, const fs::path& source, TakenBy taken_by) {
  const TrackImport import = PrepareImport(workspace, source);
  const std::vector<std::string> held = workspace.jobs.Run([&](Progress&) {
    return taken_by == TakenBy::kUser
               ? import.HeldWork(workspace.folders.imported_tracks(), LedgerOf(workspace))
               : std::vector<std::string>();
  });
  switch (held.empty() ? Answer::kYes : AskToReplaceHeldWork(workspace, source, held)) {
    case Answer::kYes:
      Store(workspace, import, held.empty() ? Overwrite::kImportedOnly : Overwrite::kEverything);
      return source;
    case Answer::kNo: {
      // The days are those of the stored copy, which may differ from the source's.
      const fs::path copy = workspace.folders.imported_tracks() / source.filename();
      if (!FileExists(copy)) {
        Store(workspace, import, Overwrite::kNothing);
        return source;
      }
      Store(workspace, PrepareImport(workspace, copy), Overwrite::kNothing);
      return copy;
    }
    case Answer::kCancel:
      break;
  }
  return std::nullopt;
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
                                      TakenBy taken_by) {
  // The file opened whole is the stored copy, which writes its text files under the same names.
  RefuseToWriteOverTrack(workspace, source);
  std::optional<fs::path> taken = source;
  try {
    if (NeedsImport(workspace, source.filename())) taken = Import(workspace, source, taken_by);
  } catch (const FileError& failure) {
    // A file that the import could not write is no fault of the track's.
    if (failure.file() == source) {
      ReportUnreadableTrack(workspace);
    } else {
      workspace.prompts.ShowError(failure.what());
    }
    return std::nullopt;
  }
  if (!taken || taken_by == TakenBy::kProgram) return taken;
  return ChooseDays(workspace, *taken);
}

}  // namespace velarion
