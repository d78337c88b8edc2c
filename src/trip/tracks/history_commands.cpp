#include "trip/tracks/history_commands.h"

#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

bool IsPhotoHistory(const Workspace& workspace) {
  return workspace.edition.layout_mode == LayoutMode::kPhotos;
}

std::optional<fs::path> HistoryFile(const Workspace& workspace) {
  if (workspace.edition.layout_mode == LayoutMode::kMapOnly) return std::nullopt;
  return workspace.folders.program /
         (IsPhotoHistory(workspace) ? "PhotoRecord.csv" : "VozarAecord.csv");
}

// Anyone can edit the history file, so a name in it must not lead out of its folder. "0" stands
// for no file.
std::optional<fs::path> FileIn(const fs::path& folder, const std::string& name) {
  if (!IsBareName(name) || name == "0") return std::nullopt;
  return folder / name;
}

std::optional<fs::path> StoredFile(const Workspace& workspace, size_t row) {
  return FileIn(workspace.folders.imported_tracks(), workspace.history.rows().at(row).file_name);
}

std::vector<fs::path> ExistingPages(const Workspace& workspace, size_t row) {
  std::vector<fs::path> pages;
  const auto look_in = [&](const fs::path& folder) {
    const auto page = FileIn(folder, workspace.history.rows().at(row).page_name);
    if (page && FileExists(*page)) pages.push_back(*page);
  };
  look_in(workspace.folders.track_pages());
  if (IsPhotoHistory(workspace)) look_in(workspace.folders.photo_pages());
  return pages;
}

}  // namespace

void LoadHistoryFile(Workspace& workspace) {
  const std::optional<fs::path> file = HistoryFile(workspace);
  if (!file || !FileExists(*file)) return;
  try {
    workspace.history = History(ReadFile(*file));
  } catch (const FileError& failure) {
    workspace.history_unreadable = true;
    return workspace.prompts.ShowError(failure.what());
  }
  if (const std::optional<std::string> number = workspace.history.BadJobNumber()) {
    workspace.prompts.ShowError(ReplaceFirst(
        workspace.language.LangText("Messages", "lang_10102",
                                    "The history has a job number that is not a number: '%s'"),
        "%s", *number));
  }
}

void SaveHistoryFile(Workspace& workspace) {
  const std::optional<fs::path> file = HistoryFile(workspace);
  if (!file || workspace.history_unreadable) return;
  EnsureFolder(workspace.folders.program);
  ReplaceFile(*file, workspace.history.Text(HistoryCaptions(workspace)), {Durability::kUserFile});
  workspace.history_failure_told = false;
}

void SaveHistorySoon(Workspace& workspace) {
  try {
    SaveHistoryFile(workspace);
  } catch (const FileError& failure) {
    if (!std::exchange(workspace.history_failure_told, true)) {
      workspace.prompts.ShowError(failure.what());
    }
  }
}

History::Captions HistoryCaptions(const Workspace& workspace) {
  const Language& language = workspace.language;
  return {
      "",
      language.LangText("Grid_Dlg", "lang_00212", "FileName"),
      language.LangText("Google_Dlg", "lang_20013", "Start"),
      language.LangText("Google_Dlg", "lang_20014", "End"),
      language.LangText("Grid_Dlg", "lang_00213", "Comment"),
      IsPhotoHistory(workspace) ? language.LangText("Grid_Dlg", "lang_00214", "Path HTML")
                                : language.LangText("Grid_Dlg", "lang_00214", "HTML"),
      IsPhotoHistory(workspace) ? language.LangText("Grid_Dlg", "lang_00215", "Photo HTML") : ""};
}

void RegroupHistory(Workspace& workspace) {
  if (workspace.history.rows().empty()) return;
  workspace.history.Regroup(workspace.formats);
  if (IsPhotoHistory(workspace)) SaveHistoryFile(workspace);
}

void RecordTrackPage(Workspace& workspace, const fs::path& page) {
  if (const std::optional<OpenTrack>& track = workspace.trip.track) {
    const bool changed =
        workspace.history.SetPageName(track->file.filename().native(), page.filename().native());
    if (changed || workspace.history_failure_told) SaveHistorySoon(workspace);
  }
}

void OpenHistoryTrack(Workspace& workspace, size_t row) {
  if (const std::optional<fs::path> file = StoredFile(workspace, row)) {
    OpenTrackFile(workspace,
                  {*file, IsPhotoHistory(workspace) ? TrackIntake::kAsItIs : TrackIntake::kImport});
  }
}

void OpenHistoryPage(Workspace& workspace, size_t row) {
  for (const fs::path& page : ExistingPages(workspace, row)) workspace.launcher.OpenFile(page);
}

void CommentHistoryRow(Workspace& workspace, size_t row, std::string_view comment) {
  workspace.history.SetComment(row, comment);
  SaveHistoryFile(workspace);
}

void DeleteHistoryRow(Workspace& workspace, size_t row) {
  const Language& language = workspace.language;
  if (!workspace.prompts.AskYesNo(
          language.LangText("Google_Maps", "lang_90186",
                            "Are you sure you want to delete the Track file ?"),
          language.LangText("Google_Maps", "lang_90185", "Delete file"))) {
    return;
  }
  // The row goes only with its files, so that none of them is left behind unlisted.
  std::vector<fs::path> files = ExistingPages(workspace, row);
  if (const std::optional<fs::path> file = StoredFile(workspace, row))
    files.insert(files.begin(), *file);
  for (const fs::path& file : files) {
    if (!RemoveFile(file)) throw FileError("delete", file, errno);
  }
  workspace.history.Remove(row);
  SaveHistoryFile(workspace);
}

void SaveHistoryTrackCopy(Workspace& workspace, size_t row) {
  const std::optional<fs::path> file = StoredFile(workspace, row);
  if (!file) return;
  const std::optional<fs::path> target = workspace.prompts.ChooseSaveFile(
      {.filter = "RazaZuzger files (*.pvx;*.dat)|*.pvx;*.dat", .start = file->filename()});
  if (!target) return;
  workspace.jobs.Run([&](Progress&) { ReplaceWithCopy(*file, *target, {Durability::kUserFile}); });
  workspace.prompts.Show(
      {workspace.language.LangText("Google_Maps", "lang_90150", "Save success")});
}

}  // namespace velarion
