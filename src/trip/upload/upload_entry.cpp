/*
 * Readies the trip before an upload and asks the user first when it has too many photos. Both
 * entries show the map page and then test the count. PrepareUpload tells its caller whether to go
 * on, while PreparePhotosOnlyUpload writes the trip itself and simply stops on a No.
 */
#include "trip/upload/upload_entry.h"

#include <fmt/core.h>

#include "photos/photo_list.h"
#include "trip/pages/preview.h"
#include "trip/photos/open_photos.h"
#include "trip/photos/photos_only.h"

namespace velarion {
namespace {

constexpr LangKey kCaption{"Google_Maps", "lang_90173", "Message"};
constexpr LangKey kTooMany{
    "Google_Maps", "lang_90174",
    "Upload photo total amount 50 at most , continue uploading movements of photos ?"};
constexpr LangKey kYesMeans{
    "Google_Maps", "lang_90256",
    "Yes, the program will delete the others automatically then keeping upload."};
constexpr LangKey kNoMeans{"Google_Maps", "lang_90257",
                           "No, I will delete the others then go to upload."};
constexpr LangKey kWhereToDelete{
    "Google_Maps", "lang_90258",
    "(Point：More functions please click the right of mouse on the photo list.)"};

// Exactly kUploadPhotoCap photos still pass. The calls of resize rely on this test, since on a
// shorter list they would append blank photos instead of cutting.
bool HasTooManyPhotos(const Trip& trip) {
  return trip.photos.size() > kUploadPhotoCap && !trip.web_album_linked;
}

bool Ask(Workspace& workspace, std::string_view question) {
  return workspace.prompts.AskYesNo(question, workspace.language.LangText(kCaption));
}

// A track's trip keeps its last photos, and one that is made of photos alone its first.
void CutPhotoList(Workspace& workspace) {
  Trip& trip = workspace.trip;
  // Runs on the whole list, before either branch shortens it.
  FillMissingPhotoPositions(trip.photos);
  if (trip.photos_only) {
    trip.photos.resize(kUploadPhotoCap);
    MakePhotosOnlyTrip(workspace, /*quiet=*/true);
  } else {
    // Here the list is not resized directly; upload_cap leaves the cut to the reopening.
    OpenPhotoFiles(workspace, {.source = PhotoSource::kList, .quiet = true, .upload_cap = true});
  }
  // Cleared after the trip has been remade, so that the cut does not count as an edit still to be
  // written.
  trip.photo_list_edited = false;
}

}  // namespace

bool PrepareUpload(Workspace& workspace) {
  workspace.view.ShowPage(MainPage::kMap);
  if (!HasTooManyPhotos(workspace.trip)) {
    RewriteEditedPages(workspace);
    return true;
  }
  // A No leaves the list whole, and the false result keeps the login from following.
  if (!Ask(workspace, workspace.language.LangText(kTooMany))) return false;
  CutPhotoList(workspace);
  return true;
}

void PreparePhotosOnlyUpload(Workspace& workspace) {
  workspace.view.ShowPage(MainPage::kMap);
  if (HasTooManyPhotos(workspace.trip)) {
    const Language& language = workspace.language;
    const std::string question = fmt::format(
        "{}\r\n\r\n{}\r\n{}\r\n\r\n{}", language.LangText(kTooMany), language.LangText(kYesMeans),
        language.LangText(kNoMeans), language.LangText(kWhereToDelete));
    if (!Ask(workspace, question)) return;
    // Keeps the first photos, and must come before the trip is written from the list.
    workspace.trip.photos.resize(kUploadPhotoCap);
  }
  MakePhotosOnlyTrip(workspace, /*quiet=*/false);
}

}  // namespace velarion
