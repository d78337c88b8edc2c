/*
 * Forms feed addresses from the service settings and hands them, like a new mail, to the launcher.
 * The account name is the one value kept between calls: it lives in the settings, and the feed
 * openers take it as a parameter instead of reading it themselves.
 */
#include "trip/pages/web_album_sites.h"

#include "pages/album/album_feeds.h"
#include "pages/album/flickr_feed.h"

namespace velarion {
namespace {

constexpr std::string_view kAccountKey = "PicasaID";

}  // namespace

std::string StoredPicasaAccount(const Workspace& workspace) {
  return workspace.settings.ReadText("File", kAccountKey, "picasa_id");
}

void StorePicasaAccount(Workspace& workspace, std::string_view account) {
  workspace.settings.WriteText("File", kAccountKey, account);
}

void OpenNamedAlbumFeed(Workspace& workspace, std::string_view account,
                        std::string_view album_title) {
  workspace.launcher.OpenAddress(
      NamedAlbumFeedAddress(workspace.service.picasa_address, account, album_title));
}

void OpenFlickrFeed(Workspace& workspace, std::string_view id, std::string_view tags) {
  workspace.launcher.OpenAddress(FlickrFeedAddress(workspace.service.flickr_address, id, tags));
}

void StartPhotoSharingMail(Workspace& workspace) {
  workspace.launcher.OpenAddress("mailto:?Subject=Photo%20sharing%20information");
  // The mail is already on its way here, so choosing no file only skips this second step.
  if (const auto file = workspace.prompts.ChooseFile({})) workspace.launcher.OpenFile(*file);
}

}  // namespace velarion
