/*
 * Cuts pieces out of a logger's track in a working copy, and puts that copy in the track's place
 * when the user agrees. The constructor makes the copy, WritePages renders it, Run applies one cut
 * to it, and Restore overwrites it with the track's own file. Save copies in the other direction
 * and sets saved_, which Close reads to decide how the track is opened again. The workspace is
 * held by reference, so it must outlive the cutter.
 */
#include "trip/cutter/track_cutter.h"

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"
#include "pages/trackpage/cut_pages.h"
#include "track/statistics.h"
#include "track/stored_track_ledger.h"
#include "trip/pages/page_writing.h"
#include "trip/photos/comments.h"
#include "trip/tracks/load_track.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSmallPageEnding = "_path_small_cut.html";
constexpr const char* kFullPageEnding = "_path_cut.html";

TrackGrid ShownRows(const fs::path& file, const Thinning& thinning, Progress& progress) {
  TrackGrid rows = ThinTrack(DecodeTrackFile(TrackFile::Read(file), progress), thinning);
  // Checked before CompleteTrackGrid, so a file that yields no rows ends in an error and no page
  // is rendered from it.
  if (rows.empty()) throw BadTrackFile(BadTrackFile::Fault::kNoData);
  CompleteTrackGrid(rows);
  return rows;
}

}  // namespace

TrackCutter::TrackCutter(Workspace& workspace)
    : workspace_(workspace), working_file_(workspace.folders.program / "tmpA") {
  // The working file itself is refused as the open track: Restore would copy it onto itself, and
  // the destructor would delete it.
  const std::optional<OpenTrack>& track = workspace.trip.track;
  if (!track || !track->decoded || IsSameFile(track->file, working_file_)) {
    throw Error(workspace.language.LangText("Cutter", "lang_10110",
                                            "Only a logger's track file can be cut."));
  }
  track_file_ = track->file;
  Restore();
}

TrackCutter::~TrackCutter() {
  RemovePages();
  RemoveFile(working_file_);
}

fs::path TrackCutter::WritePages() {
  const TrackGrid rows = workspace_.jobs.Run([this](Progress& progress) {
    return ShownRows(working_file_, ChosenThinning(workspace_.options), progress);
  });
  // The name handed over is that of the full page without its extension: for a track day1.dat it
  // is day1_path_cut.
  const CutPages pages =
      RenderCutPages(PageContextOf(workspace_), PagePath(kFullPageEnding).stem().native(),
                     {rows, workspace_.trip.track->time_shift});
  EnsureOutputFolder(workspace_.folders.track_pages(), workspace_.language);
  ReplacePageFiles({{PagePath(kSmallPageEnding), pages.small_page},
                    {PagePath(kFullPageEnding), pages.full_page}});
  return PagePath(kSmallPageEnding);
}

void TrackCutter::RemovePages() {
  RemoveFile(PagePath(kSmallPageEnding));
  RemoveFile(PagePath(kFullPageEnding));
}

bool TrackCutter::Run(const Cut& cut) {
  const auto refuse = [this](const LangKey& reason) {
    workspace_.prompts.Show({workspace_.language.LangText(reason), {}, MessageKind::kWarning});
    return false;
  };
  if (!cut.IsComplete()) {
    return refuse({"Cutter", "lang_10111", "Please mark on the map what is to be cut."});
  }
  // The cut is applied to the whole working file, not to the thinned rows that the pages show.
  // When CutTrack returns nothing, the file is not touched and the earlier cuts stay in it.
  const bool done = workspace_.jobs.Run([&](Progress& progress) {
    const std::optional<std::string> bytes =
        CutTrack(TrackFile::Read(working_file_), cut, progress);
    if (bytes) ReplaceFile(working_file_, *bytes);
    return bytes.has_value();
  });
  return done || refuse({"Cutter", "lang_10112", "This cut would leave no point of the track."});
}

void TrackCutter::Restore() {
  workspace_.jobs.Run([this](Progress&) { ReplaceWithCopy(track_file_, working_file_); });
}

void TrackCutter::Save() {
  const Language& language = workspace_.language;
  const std::string question = language.LangText(
      "Cutter", "lang_10113", "Replace %s with the cut track? This cannot be undone.");
  if (!workspace_.prompts.AskYesNo(ReplaceFirst(question, "%s", track_file_.native()),
                                   language.LangText("Cutter", "lang_10108", "Save"))) {
    return;
  }
  workspace_.jobs.Run([this](Progress&) {
    // The note follows the copy, so a copy that throws leaves the ledger without an entry for a
    // cut that was not saved.
    ReplaceWithCopy(working_file_, track_file_, {Durability::kUserFile});
    NoteTheCut();
  });
  // Reached only if the job has not thrown. A later Restore leaves it set, because the saved cut
  // is still in the track's file.
  saved_ = true;
  workspace_.prompts.Show({language.LangText("Google_Maps", "lang_90150", "Save success")});
}

// Opening the logger's file again asks before it replaces a stored file that holds a cut. A cut
// that is not noted is asked about all the same, as a change by someone else, so a ledger that
// cannot be written is no failure of the save.
void TrackCutter::NoteTheCut() const {
  const Folders& folders = workspace_.folders;
  // A track that lies outside the folder of imported tracks is not noted.
  if (!IsSameFile(track_file_.parent_path(), folders.imported_tracks())) return;
  try {
    StoredTrackLedger ledger(folders.stored_tracks_ledger(), folders.imported_tracks());
    // Save has just copied the working file over the track, so its bytes stand for the stored
    // content.
    ledger.Note(track_file_.filename(), StoredContent::Of(ReadFile(working_file_)),
                StoredTrackLedger::Writer::kCutter);
    ledger.Save();
  } catch (const FileError&) {
  }
}

void TrackCutter::Close() {
  // The rows that an edited photo list refers to are gone, so it has to be matched anew.
  if (saved_) workspace_.trip.photo_list_edited = false;
  ReadTagPages(workspace_);
  const bool import = saved_ && workspace_.online;
  OpenTrackFile(workspace_, {track_file_, import ? TrackIntake::kImport : TrackIntake::kAsItIs,
                             PhotoHandling::kKeepPlaced});
}

// stem() returns a new path, so += changes that copy and not track_file_, and adds the ending
// without a separator.
fs::path TrackCutter::PagePath(const char* ending) const {
  return workspace_.folders.track_pages() / (track_file_.stem() += ending);
}

}  // namespace velarion
