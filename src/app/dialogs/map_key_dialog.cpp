/*
 * Builds a small dialog around one text field, filled with the stored map key, and returns while
 * the dialog is still open. The button handlers do the rest: one opens the sign-up page, OK stores
 * the key, and Cancel leaves it as it was.
 */
#include "app/dialogs/map_key_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/widgets/controls.h"
#include "trip/program/stored_choices.h"
#include "trip/workspace.h"

namespace velarion {

std::string MapSignUpPage(const ServiceSettings& service) {
  // The two parts are joined as they are, so the configured address has to bring its own closing
  // slash.
  return service.map_sign_up_address + "apis/maps/signup.html";
}

void ShowMapKeyDialog(Workspace& workspace, QWidget* parent) {
  constexpr LangKey kKey{"Google_Maps", "lang_90115", "Your registered Google API key"};
  // Lives on the heap because show() returns at once. The handlers keep a reference to the
  // workspace, which therefore has to outlive the dialog.
  auto* dialog = new QDialog(parent);
  dialog->setObjectName("TForm9");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle("Google Maps API Key");

  Controls controls(workspace.language);
  QLineEdit* key = controls.Field("APIkey", kKey);
  key->setText(ToQString(MapApiKey(workspace)));
  QPushButton* sign_up = controls.Button(
      "signAPi_btn", LangKey{"Google_Maps", "lang_90114", "Sign up for the Google Maps API"},
      "external-link");
  QPushButton* ok = controls.Button("Button1", LangKey{"Google_Maps", "lang_90116", "OK"});
  QPushButton* cancel = controls.Button("Button2", LangKey{"Google_Maps", "lang_90117", "Cancel"});

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(sign_up);
  buttons->addSpacing(40);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* rows = new QVBoxLayout(dialog);
  // Keeps the dialog at the size its layout asks for, so the user cannot resize it.
  rows->setSizeConstraint(QLayout::SetFixedSize);
  rows->addWidget(controls.Label("USERAPI_Label", kKey));
  rows->addWidget(key);
  rows->addLayout(buttons);
  ok->setDefault(true);

  QObject::connect(sign_up, &QPushButton::clicked, [&workspace] {
    workspace.launcher.OpenAddress(MapSignUpPage(workspace.service));
  });
  QObject::connect(ok, &QPushButton::clicked, [&workspace, dialog, key] {
    // The text is stored as typed, without a check; an emptied field stores an empty key.
    SetMapApiKey(workspace, key->text().toStdString());
    dialog->accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  dialog->show();
}

}  // namespace velarion
