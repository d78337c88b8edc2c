/*
 * Asks for an account, tries it with the service and gives the resulting login to the caller.
 * RunLoginDialog builds the dialog, which fills its fields from the remembered login, and runs it
 * until it closes. The login button goes through BusyDialog::Run to LogIn, which either closes the
 * dialog with a result or leaves it open for another try, and Refresh then resets the controls.
 * What the fields hold at the end is what gets remembered.
 */
#include "app/upload/login_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "app/look/icons.h"
#include "app/upload/busy_dialog.h"
#include "app/widgets/controls.h"
#include "trip/upload/log_in.h"
#include "trip/workspace.h"
#include "upload/account/remembered_login.h"

namespace velarion {
namespace {

constexpr QSize kDialogSize{521, 658};
constexpr int kDomesticServer = 1;  // the one that every login goes to

constexpr char kEnglishInvitation[] =
    "Upload your trips to Velarion, where everyone can follow current events and share their "
    "hobbies.\n\n"
    "Velarion (%1) is the place to watch and share your own photos, tracks and journals, through "
    "the web site, blogs and e-mail.\n\n"
    "Sign up for Velarion. It's free and anyone can join.";
constexpr char kChineseInvitation[] =
    "上傳到Velarion，您可以享有：\n"
    "・免費的部落格空間\n"
    "・從本程式快速上傳\n"
    "・快速分享連結\n"
    "・各種主題社群\n"
    "・多種分享模式\n\n"
    "註冊完全免費，而且快速！";

class LoginDialog final : public BusyDialog {
 public:
  LoginDialog(Workspace& workspace, QWidget* parent);

  const std::optional<ServiceLogin>& login() const { return login_; }
  // With the box unticked this is an empty Account, which RunLoginDialog passes to RememberLogin
  // in place of the typed one.
  Account AccountToRemember() const { return remember_->isChecked() ? Typed() : Account(); }

 private:
  std::string Text(std::string_view chinese, std::string_view english) const {
    return workspace_.language.FixedText(chinese, english);
  }
  Account Typed() const { return {id_->text().toStdString(), password_->text().toStdString()}; }

  QLayout* MakeTitle();
  QWidget* MakeInvitation();
  QWidget* MakeInputs();
  QLayout* MakeButtons();
  void ShowRememberedLogin();
  void LogIn();
  void Refresh() override;

  // Must stay above controls_, whose initializer reads it, because members are built in the order
  // of their declaration.
  Workspace& workspace_;
  Controls controls_{workspace_.language};
  // Empty until the service accepts an account, and emptied again if a close was asked for
  // meanwhile.
  std::optional<ServiceLogin> login_;

  QWidget* inputs_ = nullptr;  // all that is disabled during a login
  QLineEdit* id_ = nullptr;
  QLineEdit* password_ = nullptr;
  QCheckBox* remember_ = nullptr;
  QComboBox* server_ = nullptr;
  QPushButton* log_in_ = nullptr;
  QProgressBar* progress_ = ThinProgressBar("ProgressBar1");
};

LoginDialog::LoginDialog(Workspace& workspace, QWidget* parent)
    : BusyDialog("TForm13", workspace.prompts, parent), workspace_(workspace) {
  setWindowTitle(ToQString(Text("上傳到Velarion", "Upload to Velarion")));
  setFixedSize(kDialogSize);

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(32, 24, 32, 24);
  rows->setSpacing(16);
  rows->addLayout(MakeTitle());
  rows->addWidget(MakeInvitation(), 1);
  rows->addWidget(controls_.Label("Label3", Text("會員登入", "Sign in"), "heading"));
  // MakeInputs also builds the buttons, so log_in_ is null before this call.
  rows->addWidget(inputs_ = MakeInputs());
  rows->addWidget(progress_);
  log_in_->setDefault(true);  // the dialog remembers this only of a button that it holds

  ShowRememberedLogin();
  Refresh();
}

QLayout* LoginDialog::MakeTitle() {
  auto* picture = new QLabel;
  picture->setPixmap(Icon("cloud-upload", kAccentColor).pixmap(72));
  auto* title = new QVBoxLayout;
  title->addWidget(picture, 0, Qt::AlignHCenter);
  title->addWidget(controls_.Label("Label1", windowTitle().toStdString(), "heading"), 0,
                   Qt::AlignHCenter);
  return title;
}

QWidget* LoginDialog::MakeInvitation() {
  // Only the English text has a place for the address; the Chinese one is shown as it stands.
  const QString site = ToQString(workspace_.service.international_base_address);
  QLabel* invitation =
      workspace_.language.IsChinese()
          ? controls_.Label("Label6", kChineseInvitation)
          : controls_.Label("Label2", QString(kEnglishInvitation).arg(site).toStdString());
  invitation->setWordWrap(true);
  return invitation;
}

QWidget* LoginDialog::MakeInputs() {
  const Caption id = Text("帳號：", "ID：");
  const Caption password = Text("密碼：", "Password：");
  const Caption server = Text("語言：", "Language：");
  auto* inputs = new QWidget;
  auto* form = new QFormLayout(inputs);
  form->setContentsMargins({});
  form->setVerticalSpacing(12);

  id_ = controls_.Field("Edit1", id);
  form->addRow(controls_.Label("Label4", id), id_);

  password_ = controls_.Field("Edit2", password);
  password_->setEchoMode(QLineEdit::Password);
  password_->setStyleSheet("QLineEdit { lineedit-password-character: 42; }");  // "*"
  form->addRow(controls_.Label("Label5", password), password_);

  remember_ = new QCheckBox(ToQString(Text("記住我的帳號及密碼", "Remember ID and password")));
  remember_->setObjectName("CheckBox1");
  form->addRow(QString(), remember_);

  server_ = controls_.List("ComboBox1", server,
                           {Text("英文", "English"), Text("繁體中文", "Chinese(Traditional)")});
  server_->setCurrentIndex(kDomesticServer);
  form->addRow(controls_.Label("Label10", server), server_);

  form->addRow(MakeButtons());
  return inputs;
}

QLayout* LoginDialog::MakeButtons() {
  log_in_ = controls_.Button("Button2", Text("登入", "Log in"), "log-in");
  QPushButton* cancel = controls_.Button("Button3", Text("取消", "Cancel"));
  QPushButton* sign_up = controls_.Button("Button1", Text("立即註冊", "Register"), "user-plus");
  connect(log_in_, &QPushButton::clicked, [this] { Run([this] { LogIn(); }); });
  // Cancel sits inside inputs_ and is disabled during a login. A close in that time comes through
  // BusyDialog's reject or its event filter.
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The choice of language counts here: English, index 0, passes true, and Chinese(Traditional),
  // index 1, passes false.
  connect(sign_up, &QPushButton::clicked,
          [this] { OpenSignUpPage(workspace_, server_->currentIndex() != kDomesticServer); });

  auto* buttons = new QHBoxLayout;
  buttons->setContentsMargins(0, 12, 0, 0);
  buttons->setSpacing(8);
  buttons->addWidget(log_in_);
  buttons->addWidget(cancel);
  buttons->addStretch();
  buttons->addWidget(sign_up);
  return buttons;
}

void LoginDialog::ShowRememberedLogin() {
  const Account account =
      ReadRememberedLogin(workspace_.settings, workspace_.folders.password_key_file());
  id_->setText(ToQString(account.user));
  password_->setText(ToQString(account.password));
  // An empty user means that nothing was remembered, so the box then starts unticked.
  remember_->setChecked(!account.user.empty());
}

void LoginDialog::LogIn() {
  inputs_->setEnabled(false);
  server_->setCurrentIndex(kDomesticServer);
  progress_->setValue(50);
  // The qualified name is needed, since the member LogIn hides the free function. The bar stands
  // at 50 until on_answered moves it to 100.
  login_ = velarion::LogIn(workspace_,
                           {.typed = Typed(), .on_answered = [this] { progress_->setValue(100); }});
  // A close that was asked for during the login wins over its success: the result is dropped, and
  // Run closes the dialog afterwards.
  if (close_wanted()) {
    login_.reset();
  } else if (login_) {
    // Unlike reject, accept is not put off while a command runs, so the dialog can close from
    // inside this one.
    accept();
  } else {
    password_->clear();
  }
}

void LoginDialog::Refresh() {
  // The fields are enabled before the focus is set, because a disabled one cannot take it. An
  // empty ID gets the focus first; otherwise the password does, which LogIn has cleared after a
  // refusal.
  inputs_->setEnabled(true);
  progress_->setValue(0);
  (id_->text().isEmpty() ? id_ : password_)->setFocus();
}

}  // namespace

std::optional<ServiceLogin> RunLoginDialog(Workspace& workspace, QWidget* parent) {
  LoginDialog dialog(workspace, parent);
  dialog.exec();
  try {
    // The dialog has closed but still exists, so its fields and box can be read here.
    RememberLogin(workspace.settings, workspace.folders.password_key_file(),
                  dialog.AccountToRemember());
  } catch (const Error& error) {
    workspace.prompts.ShowError(error.what());  // no reason to forgo the upload
  }
  return dialog.login();
}

}  // namespace velarion
