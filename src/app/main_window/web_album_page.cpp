/*
 * Leads the user from an account name to its web albums, and from a chosen album to the linking of
 * its photos. The three group boxes open in turn: the constructor leaves the first one on,
 * ListAlbums turns on the second when albums have arrived, and picking an album turns on the
 * third. ListAlbums also keeps the account in `album_account_`, which LinkChosenAlbum passes on
 * with the album's id, so the list has to be fetched first.
 */
#include "app/main_window/web_album_page.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "app/context/window_context.h"
#include "app/main_window/hidden_album_sheets.h"
#include "trip/pages/web_album_linking.h"

namespace velarion {
namespace {

// Gives the group back as a plain QWidget, the type in which the three steps are kept.
QWidget* WithRow(QGroupBox* group, std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout(group);
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return group;
}

}  // namespace

WebAlbumPage::WebAlbumPage(WindowContext& context) : context_(context) {
  constexpr LangKey kAccount{"Google_Maps", "lang_90236", "Picasa ID"};
  constexpr LangKey kAlbums{"Google_Maps", "lang_90237", "Albums"};
  Controls& controls = context.controls;
  setObjectName("picasa_url");

  open_site_ = controls.Button("suiPicasa", LangKey{"Google_Maps", "lang_90230", "Picasa Website"},
                               "external-link");
  account_ = controls.Field("Edit12", kAccount);
  get_albums_ = controls.Button(
      "suiButton13", LangKey{"Google_Maps", "lang_90238", "Login and get albums"}, "log-in");
  albums_ = controls.List("ComboBox7", kAlbums, {});
  link_album_ = controls.Button(
      "suiButton14", LangKey{"Google_Maps", "lang_90239", "Download photo info and replace photo"},
      "cloud-download");
  status_ = controls.Label("Picasa_StatusBar1", {}, "note");
  account_->setFixedWidth(220);
  albums_->setFixedWidth(320);
  status_->setWordWrap(true);

  auto* heading = new QHBoxLayout;
  heading->addWidget(
      controls.Label("Label14", LangKey{"Google_Maps", "lang_90082", "Web Albums"}, "heading"), 1);
  heading->addWidget(open_site_);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  rows->addLayout(heading);
  rows->addWidget(controls.Label("suiTabSheet2", "Picasa", "note"));
  step1_ = WithRow(controls.Group("GroupBox21", "Step 1"),
                   {controls.Label("Label32", kAccount), account_, get_albums_});
  step2_ = WithRow(controls.Group("GroupBox22", "Step 2"),
                   {controls.Label("Label33", kAlbums), albums_});
  step3_ = WithRow(controls.Group("GroupBox23", "Step 3"), {link_album_});
  step2_->setEnabled(false);
  step3_->setEnabled(false);
  rows->addWidget(step1_);
  rows->addWidget(step2_);
  rows->addWidget(step3_);
  rows->addWidget(status_);
  rows->addStretch();
  AddHiddenAlbumSheets(context, *this);

  context.refreshed.Add([this](const WindowState& state) { open_site_->setEnabled(state.online); });
  Workspace& workspace = context.workspace;
  context.On(open_site_, &QPushButton::clicked,
             [&workspace] { workspace.launcher.OpenAddress(workspace.service.picasa_address); });
  context.On(get_albums_, &QPushButton::clicked, [this] { ListAlbums(); });
  // `activated` comes just from the user's own choice. Clearing and filling the list in ListAlbums
  // therefore does not turn on step 3.
  context.On(albums_, &QComboBox::activated, [this] { step3_->setEnabled(true); });
  context.On(link_album_, &QPushButton::clicked, [this] { LinkChosenAlbum(); });
}

void WebAlbumPage::ListAlbums() {
  Workspace& workspace = context_.workspace;
  const std::string account = account_->text().toStdString();
  if (workspace.trip.pages.main_page.empty() || account.empty()) return;
  // Kept from the moment of the request, as the field may be edited before step 3 runs.
  album_account_ = account;
  step1_->setEnabled(false);
  // Turns step 1 on again on every way out, a failed fetch or an exception included.
  const auto enable = qScopeGuard([this] { step1_->setEnabled(true); });
  // Emptied before the fetch, so that a failure does not leave the albums of another account in
  // the list.
  albums_->clear();
  const std::optional<std::vector<WebAlbum>> albums = FetchWebAlbums(workspace, account);
  if (!albums) return;
  for (const WebAlbum& album : *albums) {
    // The title is what the user sees; the id travels as the item's data and is read back in
    // LinkChosenAlbum.
    albums_->addItem(ToQString(album.title), ToQString(album.id));
  }
  // A combo box selects the first item added to it. Without this line an album would look chosen
  // before the user has picked one.
  albums_->setCurrentIndex(-1);
  step2_->setEnabled(true);
}

void WebAlbumPage::LinkChosenAlbum() {
  Workspace& workspace = context_.workspace;
  const std::string album_id = albums_->currentData().toString().toStdString();
  // With nothing chosen, as after a new listing, the item data is empty and the call ends here.
  if (workspace.trip.pages.main_page.empty() || album_id.empty()) return;
  for (QWidget* step : {step1_, step2_, step3_}) step->setEnabled(false);
  const auto enable = qScopeGuard([this] {
    for (QWidget* step : {step1_, step2_, step3_}) step->setEnabled(true);
  });
  LinkWebAlbum(workspace, album_account_, album_id, [this](std::string_view text) {
    status_->setText(ToQString(text));
    // Draws the text at once. Linking runs inside this call, so an ordinary update would wait
    // until it is over.
    status_->repaint();
  });
}

}  // namespace velarion
