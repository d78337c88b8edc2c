/*
 * Runs an upload in a fixed order: check the group, prepare, connect, make folders and plan,
 * transfer, register, clean up, announce. The steps fill in members that later ones read: Prepare
 * creates ftp_, and MakeFoldersAndPlan sets the folder name, the logo count and copies_. Network
 * and file work goes through jobs, with the messages shown between them. A failing step throws
 * past the rest, and Run turns that into a result and disconnects.
 */
#include "upload/job/upload_job.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "base/files.h"
#include "net/probes.h"
#include "upload/account/service_pages.h"
#include "upload/copies/upload_pages.h"
#include "upload/job/put_with_retry.h"
#include "upload/job/registration.h"
#include "upload/job/resume_records.h"
#include "upload/job/service_ftp.h"
#include "upload/job/transfer_plan.h"
#include "upload/job/upload_folder.h"

namespace velarion {
namespace {

// The path comes from a file that anyone can edit.
void RemoveRestoredPage(const std::filesystem::path& page, const std::filesystem::path& folder,
                        std::string_view ending) {
  // Both tests must hold, so a page with the right ending in another folder is left alone. An
  // empty path already fails the first.
  if (page.native().ends_with(ending) && IsSameFile(page.parent_path(), folder)) RemoveFile(page);
}

// A step that fails throws: UploadStopped when it has told the user, else an Error.
class UploadJob : UploadContext {
 public:
  // The context is a private base, so its references, such as service, jobs and view, are used
  // below like the job's own members.
  UploadJob(Upload upload, const UploadContext& context)
      : UploadContext(context), upload_(std::move(upload)) {}

  UploadResult Run() {
    UploadResult result;
    try {
      Publish();
      result = {.published = true, .close_form = upload_.resumed};
    } catch (const UploadStopped& stop) {
      result = stop.result;
    } catch (const Error& error) {
      dialogue.ShowError(error.what());
    }
    // Reached after success and after either kind of failure. If no group was chosen, ftp_ is
    // still empty and the reset does nothing.
    InBackground([&] { ftp_.reset(); });
    view.ShowProgress(0);
    return result;
  }

 private:
  void Publish() {
    // Tested before Prepare, so an upload without a group saves no records and opens no
    // connection.
    if (!upload_.entries.group_id) {
      dialogue.ShowNoGroup();
      throw UploadStopped{};
    }
    InBackground([&] { Prepare(); });
    Connect();
    TransferPlan plan;
    InBackground([&] { plan = MakeFoldersAndPlan(); });
    PutWithRetry(plan, *ftp_, jobs, dialogue, view);

    // Comes after MakeFoldersAndPlan, because the folder name and logo count in upload_ are not
    // known before it.
    Registration registration(upload_, service, formats, stall_limit, view);
    Register(registration);
    // At once: a resume from here on would publish the trip a second time.
    CleanUp();
    view.HideWaitNotice();
    if (!view.IsClosing()) Announce(registration);
  }

  void Prepare() {
    // Set before the records are saved, so that they hold this mode. Saving comes before
    // connecting, so an upload that fails to connect can still be resumed.
    upload_.trip.web_album_mode = WebAlbumMode(upload_.trip.pages.main_page);
    if (!upload_.resumed) {
      SaveResumeRecords(folders.program, {upload_.trip, upload_.entries}, formats);
    }
    ftp_.emplace(service, upload_.login.user_id, stall_limit, [this] { return view.IsClosing(); });
  }

  void Connect() {
    try {
      InBackground(
          [&] { ftp_->Connect(upload_.resumed ? FtpAccount::kSecond : FtpAccount::kUpload); });
    } catch (const NetworkError&) {
      // Tells a computer without a network from a service that did not accept the connection,
      // since the advice to the user differs.
      if (NetworkIsDown()) {
        dialogue.ShowNoInternet();
      } else {
        dialogue.ShowNotConnected();
      }
      throw UploadStopped{};
    }
  }

  TransferPlan MakeFoldersAndPlan() {
    view.ShowProgress(30);
    // Skipped just for a resumed upload whose login level is not 1.
    if (!upload_.resumed || upload_.login.level == 1) ftp_->EnsureHomeFolder();
    view.ShowProgress(60);

    // The name must be settled first: the trip folder, the page copies and the address opened at
    // the end all use it.
    upload_.folder = MakeUploadFolderName(clock.LocalNow(), GetLocalIpAddress());
    ftp_->MakeTripFolder(upload_.folder.name);
    const LogoSlots& logos = upload_.entries.logos;
    // A resumed upload without a filled logo slot skips the count and keeps the one it has.
    if (!upload_.resumed || std::ranges::any_of(logos, &RelatedLinkSlot::IsFilled)) {
      upload_.logo_folder_count = ftp_->CountLogoFolder(logos);
    }

    copies_ = MakeUploadPages(upload_.trip.pages, service,
                              {.user_id = upload_.login.user_id,
                               .folder_name = upload_.folder.name,
                               .headline = upload_.entries.headline,
                               .chinese = upload_.chinese,
                               .logos = logos,
                               .logo_folder_count = upload_.logo_folder_count,
                               .web_album_photos = upload_.trip.web_album_photos});
    return PlanTransfers(upload_, copies_);
  }

  void Register(Registration& registration) {
    while (true) {
      try {
        // Success leaves the loop. After a NetworkError the same registration runs again if the
        // user agrees to wait, with the time taken afresh; another Error ends the upload. A clock
        // at 10:00:00 with an error of 5 s gives 10:00:05.
        return InBackground([&] { registration.Run(clock.LocalNow() + clock_error); });
      } catch (const NetworkError&) {
        StopUnlessUserWaits();
      }
    }
  }

  // Returns only when the user wants to wait. On a closing form NetworkIsDown and AskToWait both
  // give false, so this throws without a message.
  void StopUnlessUserWaits() {
    if (NetworkIsDown()) {
      dialogue.ShowNoInternet();
      dialogue.ShowDiscontinued();
      throw UploadStopped{};
    }
    if (!dialogue.AskToWait()) {
      dialogue.ShowRegistrationGivenUp();
      throw UploadStopped{{.transfer_failed = true, .close_form = true}};
    }
  }

  void CleanUp() const {
    RemoveResumeRecords(folders.program);
    for (const auto& copy :
         {copies_.map, copies_.blog, copies_.photo, copies_.pda, copies_.short_pda}) {
      RemoveFile(copy);
    }
    if (!upload_.resumed) return;
    const PagePaths& pages = upload_.trip.pages;
    RemoveRestoredPage(pages.blog_page, folders.photo_pages(), "_blog.html");
    RemoveRestoredPage(pages.pda_page, folders.photo_pages(), "_pda.html");
    RemoveRestoredPage(pages.path_blog_page, folders.track_pages(), "_path_blog.html");
  }

  void Announce(const Registration& registration) {
    const ServicePages pages{.base_url = service.service_base_url};
    // Uses jobs directly because InBackground passes no value back.
    const int map_id = jobs.Run([&](Progress&) { return registration.ResultMapId(); });
    dialogue.ShowSuccess();
    if (!upload_.resumed) RefreshFeed(pages);
    launcher.OpenAddress(
        pages.Address("check_from_mapper.php", {{"ID", upload_.login.user_id},
                                                {"pwd", upload_.login.password},
                                                {"mid", std::to_string(map_id)},
                                                {"trackurl", upload_.folder.name}}));
  }

  void RefreshFeed(const ServicePages& pages) {
    try {
      InBackground([&] { pages.Request("renew_rss.php"); });
    } catch (const NetworkError&) {
      // The trip is published all the same.
    }
  }

  bool NetworkIsDown() {
    // A closing form skips the probe and counts as not down.
    return !view.IsClosing() && !jobs.Run([&](Progress&) { return NetworkIsReachable(service); });
  }

  // Has to return only when the work is done, since the callers' lambdas refer to their local
  // variables. Connect and Register also rely on a NetworkError thrown in the work coming out
  // here.
  void InBackground(const std::function<void()>& work) {
    jobs.Run([&](Progress&) { work(); });
  }

  Upload upload_;
  // Empty until Prepare, and again once Run has disconnected.
  std::optional<ServiceFtp> ftp_;
  UploadCopyPaths copies_;
};

}  // namespace

UploadResult RunUploadJob(Upload upload, const UploadContext& context) {
  return UploadJob(std::move(upload), context).Run();
}

}  // namespace velarion
