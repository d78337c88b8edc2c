/*
 * Makes the reduced copies of listed photos. MakeReducedPhotoCopies picks the rows that need them,
 * and MakeCopiesOf settles the names, makes the files in a job, and enters the results in the list
 * afterwards.
 */
#include "trip/photos/photo_copies.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/file_batch.h"
#include "base/files.h"
#include "photos/copy_names.h"

namespace velarion {

void MakeCopiesOf(Workspace& workspace, const std::vector<size_t>& rows, CopyFit fit) {
  PhotoGrid& photos = workspace.trip.photos;
  const std::filesystem::path folder = workspace.folders.photo_copies();
  EnsureOutputFolder(folder, workspace.language);

  std::vector<std::filesystem::path> files;
  for (const size_t row : rows) {
    // Cleared for all rows before CopyNames looks at the list, so that the names given up here do
    // not count as taken.
    photos[row].copies.reset();
    files.push_back(photos[row].file);
  }
  const std::vector<std::string> names = CopyNames(photos).TakeFor(files);

  // Sized in advance, so that each step fills the slot of its own index and `results[i]` belongs
  // to `rows[i]`.
  std::vector<CopyResult> results(rows.size());
  const std::vector<FileFailure> failures = workspace.jobs.Run([&](Progress& progress) {
    return ForEachFile(rows.size(), progress, [&](size_t i) {
      results[i] = MakePhotoCopySet({files[i], folder, names[i], photos[rows[i]].size, fit});
      return results[i].failure;
    });
  });
  for (size_t i = 0; i < rows.size(); ++i) photos[rows[i]].copies = std::move(results[i].copies);
  workspace.prompts.ShowFailures(
      workspace.language.LangText("Messages", "lang_20101",
                                  "No reduced copies could be made of these photos:"),
      failures);
}

void MakeReducedPhotoCopies(Workspace& workspace) {
  PhotoGrid& photos = workspace.trip.photos;
  if (photos.empty()) return;
  std::vector<size_t> rows;
  for (size_t row = 0; row < photos.size(); ++row) {
    Photo& photo = photos[row];
    if (!photo.position) {
      // Only the entry in the list goes; the files are not deleted here.
      photo.copies.reset();
    } else if (!photo.copies || !std::ranges::all_of(photo.copies->files(), FileExists)) {
      rows.push_back(row);
    }
  }
  MakeCopiesOf(workspace, rows, CopyFit::kProportional);
}

}  // namespace velarion
