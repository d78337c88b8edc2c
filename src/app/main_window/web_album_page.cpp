#include "app/main_window/web_album_page.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/main_window/window_context.h"

namespace velarion {
namespace {

QWidget* WithRow(QGroupBox* group, std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout(group);
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return group;
}

}  // namespace

WebAlbumPage::WebAlbumPage(WindowContext& context) {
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
  rows->addWidget(WithRow(controls.Group("GroupBox21", "Step 1"),
                          {controls.Label("Label32", kAccount), account_, get_albums_}));
  rows->addWidget(WithRow(controls.Group("GroupBox22", "Step 2"),
                          {controls.Label("Label33", kAlbums), albums_}));
  rows->addWidget(WithRow(controls.Group("GroupBox23", "Step 3"), {link_album_}));
  rows->addWidget(status_);
  rows->addStretch();

  context.refreshed.Add([this](const WindowState& state) { open_site_->setEnabled(state.online); });
}

}  // namespace velarion
