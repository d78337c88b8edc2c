#include "app/main_window/hidden_album_sheets.h"

#include <QAction>
#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <string>
#include <utility>

#include "app/context/window_context.h"
#include "trip/pages/web_album_linking.h"
#include "trip/pages/web_album_sites.h"

namespace velarion {
namespace {

void AddHiddenSheet(const char* name, QWidget& page, std::initializer_list<QWidget*> controls) {
  QWidget* sheet = Hidden<QWidget>(name, page);
  auto* row = new QHBoxLayout(sheet);
  for (QWidget* control : controls) row->addWidget(control);
}

std::string TextOf(const QLineEdit* field) { return field->text().toStdString(); }

}  // namespace

void AddHiddenAlbumSheets(WindowContext& context, QWidget& page) {
  Controls& controls = context.controls;
  Workspace& workspace = context.workspace;

  // " Picasa": an album's photo feed, by its title.
  QLineEdit* account = controls.Field("picasa_id", LangKey{"Google_Maps", "lang_90058", "User ID"});
  QLineEdit* album = controls.Field("albumName", LangKey{"Google_Maps", "lang_90059", "AlbumName"});
  account->setText(ToQString(StoredPicasaAccount(workspace)));
  context.On(account, &QLineEdit::editingFinished,
             [&workspace, account] { StorePicasaAccount(workspace, TextOf(account)); });
  QAction* open_album_feed = context.AddCommand(
      "BitBtn21", LangKey{"Google_Maps", "lang_90060", "1. Download picasa photo info"},
      [&workspace, account, album] {
        OpenNamedAlbumFeed(workspace, TextOf(account), TextOf(album));
      });
  AddHiddenSheet("TabSheet5", page,
                 {account, album, Controls::Button("BitBtn21", open_album_feed)});

  // "Flickr": the steps of the web-album page for a saved public photo feed.
  QLineEdit* flickr_id = controls.Field("flicker_id", {});
  QLineEdit* tags = controls.Field("flicker_tag", {});
  QAction* open_flickr_feed = context.AddCommand(
      "BitBtn26", LangKey{"Google_Maps", "lang_90076", "1. Download Flicker photo info"},
      [&workspace, flickr_id, tags] {
        OpenFlickrFeed(workspace, TextOf(flickr_id), TextOf(tags));
      });
  QAction* collect = context.AddCommand(
      "BitBtn27", LangKey{"Google_Maps", "lang_90061", "2. Choose html file          "},
      [&workspace] { CollectWebAlbumPhotos(workspace, {.flickr_mode = true}); });
  QAction* match = context.AddCommand(
      "BitBtn28", LangKey{"Google_Maps", "lang_90062", "3. Choose the photo info     "},
      [&workspace] { MatchFlickrFeedFile(workspace); });
  QAction* link = context.AddCommand(
      "BitBtn29", LangKey{"Google_Maps", "lang_90063", "4. Replace the photo path    "},
      [&workspace] { PointPagesAtWebAlbum(workspace, {.flickr_mode = true}); });
  AddHiddenSheet("TabSheet6", page,
                 {flickr_id, tags, Controls::Button("BitBtn26", open_flickr_feed),
                  Controls::Button("BitBtn27", collect), Controls::Button("BitBtn28", match),
                  Controls::Button("BitBtn29", link)});

  // The page's own hidden buttons.
  QAction* picasa_home = context.AddCommand(
      "Picasa", [&workspace] { workspace.launcher.OpenAddress(workspace.service.picasa_address); });
  QAction* flickr_home = context.AddCommand(
      "flickr", LangKey{"Google_Maps", "lang_90054", "To Flickr"},
      [&workspace] { workspace.launcher.OpenAddress(workspace.service.flickr_address); });
  QAction* mail =
      context.AddCommand("sendMail", [&workspace] { StartPhotoSharingMail(workspace); });
  for (auto [name, action] : {std::pair("Picasa", picasa_home), std::pair("flickr", flickr_home),
                              std::pair("sendMail", mail)}) {
    Hidden(Controls::Button(name, action), page);
  }

  context.refreshed.Add([=](const WindowState& state) {
    for (QAction* action : {open_album_feed, open_flickr_feed, picasa_home, flickr_home}) {
      action->setEnabled(state.online);
    }
  });
}

}  // namespace velarion
