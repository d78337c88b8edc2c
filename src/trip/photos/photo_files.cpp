#include "trip/photos/photo_files.h"

#include <cerrno>

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "base/file_batch.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "exif/photo_error.h"
#include "exif/photo_properties.h"
#include "exif/rotation.h"
#include "pages/album/tag_page.h"
#include "photos/copy_names.h"
#include "trip/photos/photo_copies.h"
#include "trip/photos/save_geotags.h"

namespace velarion {
namespace {

struct Renaming {
  std::filesystem::path from;
  std::filesystem::path to;
};

std::vector<Renaming> CopyRenamings(const PhotoCopySet& from, const PhotoCopySet& to) {
  std::vector<Renaming> renamings = {
      {from.reduced, to.reduced}, {from.small, to.small}, {from.pda, to.pda}};
  // From "a" to "S-a", the small copy has to make room first.
  if (to.reduced.native().size() > from.reduced.native().size()) std::ranges::reverse(renamings);
  std::erase_if(renamings, [](const Renaming& r) { return r.from == r.to || !FileExists(r.from); });
  return renamings;
}

// All or none. A file in the way of a copy is a stale copy; one in the way of the photo is not
// ours.
bool RenameTogether(const Renaming& photo, std::span<const Renaming> companions) {
  std::vector<Renaming> done;
  try {
    RenameToFreeName(photo.from, photo.to);
    done.push_back(photo);
    for (const Renaming& companion : companions) {
      RemoveFile(companion.to);
      RenameToFreeName(companion.from, companion.to);
      done.push_back(companion);
    }
    return true;
  } catch (const FileError& failure) {
    for (; !done.empty(); done.pop_back()) RenameToFreeName(done.back().to, done.back().from);
    if (failure.error_number() != EEXIST) throw;  // not a clash of names: say what went wrong
    return false;
  }
}

// The page is named without the extension, so "a.jpg" and "a.jpeg" of one folder would share it.
bool HasOwnTagPage(const std::filesystem::path& photo) {
  const std::filesystem::path page = TagPagePath(photo);
  if (!FileExists(page)) return false;
  return std::ranges::none_of(ListFiles(photo.parent_path()), [&](const auto& other) {
    return other != photo && TagPagePath(other) == page;
  });
}

bool TryRename(Photo& photo, const std::string& name, CopyNames copy_names) {
  if (!IsBareName(name)) return false;
  std::optional<PhotoCopySet> copies;
  std::vector<Renaming> companions;
  if (photo.copies) {
    copy_names.Release(*photo.copies);
    if (!copy_names.IsFree(name)) return false;
    copies = PhotoCopySet::Named(photo.copies->reduced.parent_path(), name);
    copies->reduced_size = photo.copies->reduced_size;
    companions = CopyRenamings(*photo.copies, *copies);
  }
  const std::filesystem::path file = photo.file.parent_path() / name;
  // Left behind, the page would give its comment and hand-set position to a later photo that
  // takes the old name, as the next one of a camera that counts anew does.
  if (HasOwnTagPage(photo.file) && !std::filesystem::exists(TagPagePath(file))) {
    companions.push_back({TagPagePath(photo.file), TagPagePath(file)});
  }
  if (!RenameTogether({photo.file, file}, companions)) return false;
  photo.file = file;
  photo.photo_name = name;
  photo.copies = copies;
  return true;
}

void ThrowIfFailed(const std::optional<FileFailure>& failure) {
  if (failure) throw Error(failure->file.string() + ": " + failure->cause);
}

void TurnInPlace(Workspace& workspace, size_t row, int quarter_turns) {
  Trip& trip = workspace.trip;
  Photo& photo = trip.photos.at(row);
  ThrowIfFailed(
      workspace.jobs.Run([&](Progress&) { return RotatePhoto(photo.file, quarter_turns); }));
  photo.size = ReadPhotoExif(photo.file).size;
  photo.copies.reset();
  if (!trip.track || !photo.position) return;

  trip.photo_list_edited = true;
  MakeCopiesOf(workspace, {row}, CopyFit::kStepped);
  ThrowIfFailed(WriteGeotag(photo, GeotagTargets::kCopies));
}

}  // namespace

bool RenamePhoto(Workspace& workspace, size_t row, const std::string& stem) {
  Trip& trip = workspace.trip;
  Photo& photo = trip.photos.at(row);
  const std::string name = stem + photo.file.extension().string();
  if (name == photo.file.filename() || !FileExists(photo.file)) return true;
  if (!TryRename(photo, name, CopyNames(trip.photos))) {
    workspace.prompts.ShowError(
        workspace.language.LangText("Google_Maps", "lang_90099", "Have the same name !!"));
    return false;
  }
  trip.photo_list_edited = true;
  return true;
}

void TurnPhoto(Workspace& workspace, size_t row, int quarter_turns) {
  const Photo& photo = workspace.trip.photos.at(row);
  std::vector<std::filesystem::path> rewritten = {photo.file};
  const auto add_copies = [&] {
    if (photo.copies) std::ranges::copy(photo.copies->files(), std::back_inserter(rewritten));
  };
  add_copies();
  // The files keep their names, so whatever the turn got to rewrite, also when it fails halfway,
  // is shown anew: the copies from before the turn and those made by it.
  const auto show_anew = [&] {
    add_copies();
    workspace.view.ShowPicturesAnew(rewritten);
  };
  try {
    TurnInPlace(workspace, row, quarter_turns);
  } catch (...) {
    show_anew();
    throw;
  }
  show_anew();
}

void SaveTurnedTestPhoto(Workspace& workspace) {
  if (workspace.trip.photos.empty()) return;
  ThrowIfFailed(workspace.jobs.Run([&](Progress&) {
    return SaveRotatedPhoto(workspace.trip.photos[0].file, workspace.folders.program / "TEST.jpg");
  }));
}

void BackUpPhotos(Workspace& workspace) {
  const PhotoGrid& photos = workspace.trip.photos;
  if (photos.empty()) return;
  const auto backup_of = [](const Photo& photo) {
    return photo.file.parent_path() / "GeoPhoto" / photo.file.filename();
  };
  for (const Photo& photo : photos) {
    EnsureOutputFolder(backup_of(photo).parent_path(), workspace.language);
  }
  const std::vector<FileFailure> failures = workspace.jobs.Run([&](Progress& progress) {
    return ForEachFile(photos.size(), progress, [&](size_t i) {
      return FailureOf(photos[i].file, [&] {
        ReplaceWithCopy(photos[i].file, backup_of(photos[i]), {Durability::kUserFile});
      });
    });
  });
  if (failures.empty()) return workspace.prompts.Show({"Backup photos"});
  workspace.prompts.ShowFailures(
      workspace.language.LangText("Messages", "lang_20103", "These photos could not be backed up:"),
      failures);
}

}  // namespace velarion
