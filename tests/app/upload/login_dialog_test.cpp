#include "app/upload/login_dialog.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <future>

#include "app/desktop/threaded_job_runner.h"
#include "app/support/layout_faults.h"
#include "net/http.h"
#include "support/scripted_server.h"
#include "support/service_account.h"
#include "support/test_workspace.h"
#include "trip/upload/scripted_service.h"
#include "upload_steps.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Has `act` work the dialog, and cancels it when that leaves it open.
std::optional<ServiceLogin> WithDialog(Workspace& workspace,
                                       const std::function<void(QWidget&)>& act) {
  QTimer::singleShot(0, [&] {
    QWidget& dialog = *ShownWindow("TForm13");
    act(dialog);
    if (dialog.isVisible()) Click(dialog, "Button3");
  });
  return RunLoginDialog(workspace, nullptr);
}

std::string TextOf(const QWidget& dialog, const char* field) {
  return Find<QLineEdit>(dialog, field).text().toStdString();
}

// Its requests run off the UI thread, as in the program.
struct ThreadedWorkspace {
  explicit ThreadedWorkspace(const std::string& settings) : test({}, settings) {}

  TestWorkspace test;
  ThreadedJobRunner jobs;
  Workspace workspace{test.workspace, {test.prompts, jobs, test.clock, test.launcher, test.view}};
};

// Ready for the next try: every control enabled, no progress and no password.
void ExpectReleased(const QWidget& dialog) {
  for (const char* control :
       {"Edit1", "Edit2", "CheckBox1", "ComboBox1", "Button1", "Button2", "Button3"}) {
    EXPECT_TRUE(Find(dialog, control).isEnabled()) << control;
  }
  EXPECT_EQ(Find<QProgressBar>(dialog, "ProgressBar1").value(), 0);
  EXPECT_EQ(TextOf(dialog, "Edit2"), "");
}

TEST(LoginDialog, RegisterThenAWrongAndARightLogin) {
  RunningApp app;
  app.Start();

  const std::optional<ServiceLogin> login = WithDialog(app.workspace(), [&](QWidget& dialog) {
    EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
    Screenshot(dialog, "login");
    Click(dialog, "Button1");
    ASSERT_THAT(app.launcher.opened, ElementsAre(app.service.Address("index_sign_agree.php")));
    const std::string form = Fetch({.address = app.launcher.opened.front()});
    for (const char* field : {"user", "pwd", "pwd_again"}) {
      EXPECT_THAT(form, HasSubstr(fmt::format("name=\"{}\"", field)));
    }
    SignUp(app.service, kAlice);

    LogInAs(dialog, {"alice", "looking glass"});
    EXPECT_THAT(app.prompts.messages, ElementsAre(StartsWith("Please input the correct ID")));
    EXPECT_EQ(TextOf(dialog, "Edit1"), "alice");
    EXPECT_EQ(TextOf(dialog, "Edit2"), "");
    EXPECT_EQ(Find<QProgressBar>(dialog, "ProgressBar1").value(), 0);

    Choose(dialog, "ComboBox1", "English");
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (const char* visited : {"Button3", "Edit2"}) Find(dialog, visited).setFocus();
    Type(dialog, "Edit2", kAlice.password);
    QTest::keyClick(&Find(dialog, "Edit2"), Qt::Key_Return);
  });

  EXPECT_EQ(login, (ServiceLogin{1, "alice", kAlice.password, 1}));
}

TEST(LoginDialog, AProgramThatIsTooOldIsSentToTheUpdatePage) {
  RunningApp app;
  SignUp(app.service, kAlice);
  app.folder.Write(app.service.data() / "minimum_version.txt", "3.2.1.68\n");
  app.Start();

  EXPECT_FALSE(WithDialog(app.workspace(), [](QWidget& dialog) { LogInAs(dialog, kAlice); }));

  EXPECT_THAT(app.prompts.messages, ElementsAre(StartsWith("Present version has limited")));
  EXPECT_THAT(app.launcher.opened, ElementsAre(app.service.Address("index_update.php")));
}

TEST(LoginDialog, TheRememberedPasswordOutlivesARestartButIsNowhereInTheClear) {
  RunningApp app;
  SignUp(app.service, kAlice);
  app.Start();
  EXPECT_TRUE(WithDialog(app.workspace(), [](QWidget& dialog) {
    Click(dialog, "CheckBox1");
    LogInAs(dialog, kAlice);
  }));
  app.Close();
  for (const std::filesystem::path& folder : {app.folder.path(), app.service.data()}) {
    for (const auto& [name, bytes] : FolderContents(folder)) {
      EXPECT_THAT(bytes, Not(HasSubstr(kAlice.password))) << name;
    }
  }

  app.Start();
  EXPECT_TRUE(WithDialog(app.workspace(), [](QWidget& dialog) {
    EXPECT_EQ(dialog.focusWidget()->objectName(), "Edit2");
    Screenshot(dialog, "login_remembered");
    Click(dialog, "CheckBox1");
    Click(dialog, "Button2");
  }));
  EXPECT_EQ(app.workspace().settings.ReadText("File", "ID", "missing"), "");
  EXPECT_EQ(app.workspace().settings.ReadText("File", "Password", "missing"), "");
}

TEST(LoginDialog, IsLockedButAliveDuringARequestAndReleasedAfterAnError) {
  std::promise<void> seen_locked;
  const ScriptedServer server(
      [locked = seen_locked.get_future().share()](const std::string& request) {
        locked.wait();
        return ScriptedServer::Reply("15,alice,pw,0",
                                     request.starts_with("POST /zoz_login") ? 200 : 500);
      });
  TestWorkspace test({}, "[Service]\nServiceHost=" + server.Host());
  ThreadedJobRunner jobs;
  Workspace workspace(test.workspace, {test.prompts, jobs, test.clock, test.launcher, test.view});

  EXPECT_FALSE(WithDialog(workspace, [&](QWidget& dialog) {
    QTimer::singleShot(0, [&] {
      EXPECT_FALSE(Find(dialog, "Button2").isEnabled() || Find(dialog, "Edit1").isEnabled());
      EXPECT_EQ(Find<QProgressBar>(dialog, "ProgressBar1").value(), 50);
      seen_locked.set_value();
    });
    Click(dialog, "Button2");
    EXPECT_TRUE(Find(dialog, "Button2").isEnabled());
  }));

  EXPECT_THAT(test.prompts.messages, ElementsAre(EndsWith("zoz_user.php: HTTP status 500")));
}

TEST(LoginDialog, ABrokenReplyIsToldOnceAndTheNextTryCanSucceed) {
  ScriptedService service;
  service.Answer("zoz_default_setting.php", "3,2,1,67");
  ThreadedWorkspace threaded(service.SettingsText());
  std::vector<std::string>& messages = threaded.test.prompts.messages;

  const std::optional<ServiceLogin> login = WithDialog(threaded.workspace, [&](QWidget& dialog) {
    for (const auto& [name, bytes] : BrokenReplies()) {
      SCOPED_TRACE(name);
      service.Send("zoz_login.php", bytes);
      messages.clear();

      LogInAs(dialog, {"alice", "pw"});

      EXPECT_THAT(messages, ElementsAre(StartsWith("Please input the correct ID")));
      ExpectReleased(dialog);
    }
    service.Answer("zoz_login.php", "15,alice,pw,1");
    LogInAs(dialog, {"alice", "pw"});
  });

  EXPECT_EQ(login, (ServiceLogin{15, "alice", "pw", 1}));
}

TEST(LoginDialog, ADeadServiceIsNoInternet) {
  ThreadedWorkspace threaded("[Service]\nServiceHost=127.0.0.1:" + std::to_string(kRefusingPort) +
                             "\n");

  EXPECT_FALSE(WithDialog(threaded.workspace, [](QWidget& dialog) {
    LogInAs(dialog, kAlice);
    ExpectReleased(dialog);
  }));

  EXPECT_THAT(threaded.test.prompts.messages, ElementsAre("No internet"));
  EXPECT_FALSE(threaded.workspace.online);
}

TEST(LoginDialog, SpeaksChineseWithAChineseLanguageFile) {
  TestWorkspace test;
  test.workspace.language = Language(test.folder.Write("zqcht.ini", ""));

  WithDialog(test.workspace, [](QWidget& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "上傳到Velarion");
    EXPECT_TRUE(Find(dialog, "Label6").isVisible());
    EXPECT_THAT(LayoutFaults(dialog), IsEmpty());
    Screenshot(dialog, "login_chinese");
  });
}

}  // namespace
}  // namespace velarion
