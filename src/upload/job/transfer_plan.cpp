#include "upload/job/transfer_plan.h"

#include <fmt/core.h>

#include <utility>

#include "base/errors.h"
#include "base/files.h"
#include "upload/copies/publication.h"
#include "upload/job/remote_names.h"
#include "upload/job/trip_thumbnail.h"

namespace velarion {
namespace {

constexpr std::string_view kThumbnailFolder = "../images";
constexpr ReconnectAccounts kAlwaysSecond{FtpAccount::kSecond, FtpAccount::kSecond};

void AddTrackText(TransferPlan& plan, const Upload& upload) {
  plan.push_back({.bytes = ReadFile(upload.trip.track_text),
                  .name = RemoteTrackName(upload),
                  .retry = ReconnectAccounts{.after_error = FtpAccount::kSecond},
                  .percent_before = 90});
}

void AddPages(TransferPlan& plan, const Upload& upload, const UploadCopyPaths& copies) {
  const RemotePageNames names = PageNamesOf(upload);
  const auto add = [&](const std::filesystem::path& copy, const std::string& name, int percent) {
    plan.push_back({.bytes = ReadFile(copy), .name = name, .percent_after = percent});
  };
  add(copies.map, names.map, 80);
  plan.back().percent_before = 50;
  if (!upload.trip.IsPhotoTrip()) return add(copies.blog, names.blog, 100);

  plan.back().retry = kAlwaysSecond;
  add(copies.photo, names.photo, 90);
  add(copies.blog, names.blog, 90);
  add(copies.pda, names.pda, 90);
  add(copies.short_pda, names.short_pda, 100);
}

void AddPhotos(TransferPlan& plan, const Upload& upload) {
  if (upload.trip.web_album_mode != 0) return;
  const PhotoTable photos = upload.trip.NumberedPhotos();
  for (const auto& [copy, ending] : {std::pair(&PhotoCopySet::reduced, kReducedPhotoEnding),
                                     std::pair(&PhotoCopySet::small, kSmallPhotoEnding),
                                     std::pair(&PhotoCopySet::pda, kPdaPhotoEnding)}) {
    for (size_t number = 1; number <= photos.size(); ++number) {
      plan.push_back({.bytes = ReadFile(photos[number - 1].copies.*copy),
                      .folder = upload.folder.name,
                      .name = RemotePhotoName(number, ending),
                      .percent_after = static_cast<int>(100 * number / photos.size())});
    }
  }
}

void AddThumbnail(TransferPlan& plan, const Upload& upload) {
  const std::filesystem::path source = ThumbnailSource(upload);
  if (source.empty()) return;
  plan.push_back({.bytes = MakeTripThumbnail(source),
                  .folder = std::string(kThumbnailFolder),
                  .name = RemoteThumbnailName(upload),
                  .retry = kAlwaysSecond,
                  .percent_before = 40,
                  .percent_after = 100});
}

void AddLogos(TransferPlan& plan, const Upload& upload) {
  for (const NumberedLogo& logo : NumberLogos(upload.entries.logos, upload.logo_folder_count)) {
    plan.push_back({.bytes = ReadFile(logo.slot.picture),
                    .folder = std::string(kLogoFolder),
                    .name = logo.remote_name,
                    .retry = std::nullopt,
                    .percent_before = 0});
  }
}

}  // namespace

TransferPlan PlanTransfers(const Upload& upload, const UploadCopyPaths& copies) {
  TransferPlan plan;
  AddTrackText(plan, upload);
  AddPages(plan, upload, copies);
  AddPhotos(plan, upload);
  AddThumbnail(plan, upload);
  AddLogos(plan, upload);
  for (Transfer& transfer : plan) {
    if (!IsBareName(transfer.name)) {
      throw Error(fmt::format("Cannot upload a file as \"{}\"", transfer.name));
    }
    if (upload.resumed && transfer.retry) transfer.retry = kAlwaysSecond;
  }
  return plan;
}

}  // namespace velarion
