#pragma once

#include <QImage>
#include <chrono>
#include <filesystem>
#include <optional>

#include "base/pixel_size.h"
#include "trip/upload/form_lists.h"
#include "trip/workspace.h"
#include "upload/account/service_login.h"
#include "upload/account/service_pages.h"
#include "upload/account/upload_entries.h"
#include "upload/job/trip_snapshot.h"
#include "upload/job/upload_dialogue.h"
#include "upload/job/upload_view.h"

namespace velarion {

// What the upload window shows, and its rules. It lasts for the whole run, as some of the lists
// and the entries of a failed upload outlive a showing.
class UploadForm {
 public:
  static constexpr PixelSize kPreviewSize{200, 150};

  explicit UploadForm(Workspace& workspace,
                      std::chrono::milliseconds time_out = ServicePages().time_out);

  // Prepares a showing; with `resume`, of the upload that the resume records describe. A step
  // that fails is reported, and the others are still done.
  void SetUp(ServiceLogin login, bool resume);

  // Lets the user pick the trip's thumbnail. Throws Error for a picture that cannot be decoded.
  void ChooseThumbnail();

  // Runs the upload, or resumes it.
  UploadResult Upload(UploadView& view);

  // Empties the texts and the thumbnail, unless an upload has failed during this showing.
  void Close();

  bool is_resuming() const { return resumed_.has_value(); }
  bool is_photo_trip() const;  // a track alone is filed under no region or category
  bool offers_display_mode() const;
  bool can_upload() const;
  const QImage& preview() const { return preview_; }  // null for none

  // The window keeps the texts and the modes up to date; the lists hold their own choices.
  UploadEntries entries;
  FormLists lists;

 private:
  void RestoreResumeState();
  void ShowTripPicture();
  void ShowPicture(const std::filesystem::path& file);

  Workspace& workspace_;
  ServiceLogin login_;
  std::optional<TripSnapshot> resumed_;
  QImage preview_;
  bool transfer_failed_ = false;
};

}  // namespace velarion
