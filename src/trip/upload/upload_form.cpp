/*
 * Holds the state of the upload form from login to transfer. SetUp stores the login and fills the
 * form, Upload gathers the choices and sends the trip, and Close drops the login. Entries survive
 * a Close after a failed transfer, so the next SetUp finds the typed texts and the thumbnail
 * again.
 */
#include "trip/upload/upload_form.h"

#include <utility>

#include "exif/pictures.h"
#include "trip/photos/photo_chooser.h"
#include "trip/upload/upload_trip.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

// Wraps each step of SetUp by itself, so that an Error in one is shown and the next still runs.
template <typename Step>
void ReportFailureOf(Prompts& prompts, Step step) {
  try {
    step();
  } catch (const Error& error) {
    prompts.ShowError(error.what());
  }
}

}  // namespace

UploadForm::UploadForm(Workspace& workspace, std::chrono::milliseconds time_out)
    : lists(workspace, {workspace.service.service_base_url, time_out}), workspace_(workspace) {}

void UploadForm::SetUp(ServiceLogin login, bool resume) {
  login_ = std::move(login);
  resumed_.reset();
  preview_ = {};
  entries.sharing = SharingMode::kPublic;
  entries.display_mode = DisplayMode::kPhotoWithTrack;

  // The order counts: the resume state selects rows in lists that must be filled by then, and the
  // picture depends on whether a resumed trip was found.
  ReportFailureOf(workspace_.prompts, [&] { lists.Fill(login_.user_id); });
  if (resume) ReportFailureOf(workspace_.prompts, [&] { RestoreResumeState(); });
  ReportFailureOf(workspace_.prompts, [&] { ShowTripPicture(); });
  entries.logos = RestoreLogoSlots(workspace_.settings, workspace_.folders.program);
}

void UploadForm::ChooseThumbnail() {
  const std::optional<std::filesystem::path> file = workspace_.prompts.ChooseFile(
      {.filter = kJpegFilter, .start = workspace_.settings.ReadText("File", "LastPhotoPath")});
  if (!file) return;
  // Cleared first, because ShowPicture throws on an unreadable file, and the form then has no
  // thumbnail instead of the former one.
  entries.thumbnail.clear();
  ShowPicture(*file);
  entries.thumbnail = *file;
}

UploadResult UploadForm::Upload(UploadView& view) {
  lists.WriteChoices(entries);
  const UploadResult result = UploadTrip(workspace_, {login_, entries, resumed_}, view);
  transfer_failed_ = result.transfer_failed;
  return result;
}

void UploadForm::Close() {
  login_ = {};
  // The exchange also resets the flag, so one failed transfer saves the entries from one Close
  // only.
  if (!std::exchange(transfer_failed_, false)) entries = {};
}

bool UploadForm::is_photo_trip() const {
  // A resumed trip takes precedence over the one in the workspace.
  return !(resumed_ ? resumed_->pages : workspace_.trip.pages).main_page.empty();
}

bool UploadForm::offers_display_mode() const {
  return is_photo_trip() && !workspace_.trip.photos_only;
}

bool UploadForm::can_upload() const {
  return !login_.user_id.empty() && !login_.password.empty() && !entries.keyword.empty() &&
         !entries.headline.empty();
}

void UploadForm::RestoreResumeState() {
  std::optional<ResumeRecords> records =
      ReadResumeRecords(workspace_.folders.program, workspace_.formats);
  if (!records) return;
  // Set before is_photo_trip is asked below, which then judges the resumed trip.
  resumed_ = std::move(records->trip);

  const UploadEntries& saved = records->entries;
  entries.keyword = saved.keyword;
  entries.headline = saved.headline;
  entries.story = saved.story;
  entries.sharing = saved.sharing;
  entries.display_mode = saved.display_mode;
  lists.groups.Select(saved.group_index);
  // Choosing a city loads its scenic spots, so this is skipped when the saved city is already
  // selected or no cities were loaded.
  if (is_photo_trip() && !lists.cities.items.empty() && saved.city.index != lists.cities.index) {
    lists.ChooseCity(saved.city.index);
  }
}

// A thumbnail that was kept after a failed upload, else the trip's first photo.
void UploadForm::ShowTripPicture() {
  const PhotoTable& photos = resumed_ ? resumed_->photos : workspace_.trip.photo_table;
  // The path is taken out before the picture is read and put back only on success, so an
  // unreadable thumbnail is not kept.
  if (const std::filesystem::path kept = std::exchange(entries.thumbnail, {}); !kept.empty()) {
    ShowPicture(kept);
    entries.thumbnail = kept;
  } else if (is_photo_trip() && !photos.empty()) {
    ShowPicture(photos.front().copies.reduced);
  }
}

void UploadForm::ShowPicture(const std::filesystem::path& file) {
  // The old preview is replaced before the test, so a failure leaves it null.
  preview_ = workspace_.jobs.Run([&](Progress&) { return ReadPreview(file, kPreviewSize); });
  if (preview_.isNull()) {
    throw Error(workspace_.language.LangText("Messages", "lang_60001", "Cannot read the picture") +
                ' ' + file.string());
  }
}

}  // namespace velarion
