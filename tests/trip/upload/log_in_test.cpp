#include "trip/upload/log_in.h"

#include <gmock/gmock.h>

#include "net/http.h"
#include "scripted_service.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kRejected[] = "Please input the correct ID or To register a new ID";

struct Login {
  explicit Login(const std::string& settings = {}) : test({}, service.SettingsText() + settings) {
    service.Answer("zoz_login.php", "15,Alice,pw,1");
    service.Answer("zoz_default_setting.php", "3,2,1,67");
  }

  std::optional<ServiceLogin> Run(const std::string& password = "pw",
                                  std::chrono::seconds limit = 60s) {
    return LogIn(test.workspace, {.typed = {"alice", password}, .time_out = limit});
  }

  ScriptedService service;
  TestWorkspace test;
};

TEST(LogIn, AsksForTheAccountThenTheVersion) {
  Login login;

  EXPECT_EQ(login.Run("p&w=/é"), (ServiceLogin{15, "Alice", "pw", 1}));

  EXPECT_THAT(login.service.Asked(), ElementsAre("zoz_login.php?user=alice&pwd=p%26w%3D%2F%C3%A9",
                                                 "zoz_default_setting.php"));
  EXPECT_THAT(login.test.prompts.messages, IsEmpty());
}

TEST(LogIn, NeedsAPositiveUidAndAUserIdThatIsFitForAFolder) {
  for (const char* reply :
       {"0,,,0", "-3,alice,pw,1", "15", "15,,pw,1", "15,..,pw,1", "15,a/b,pw,1", "15,a\\b,pw,1",
        "15,\"a\r\nDELE b\",pw,1", "", "<html>", "99999999999,a"}) {
    Login login;
    login.service.Answer("zoz_login.php", reply);

    EXPECT_FALSE(login.Run()) << reply;
    EXPECT_THAT(login.test.prompts.messages, ElementsAre(kRejected)) << reply;
  }
}

TEST(LogIn, APasswordThatComesBackInPiecesIsTakenAsTypedAtLevelZero) {
  for (const std::string password : {"my word", "route 66", "a,7", " lead", "say \"hi"}) {
    Login login;
    login.service.Answer("zoz_login.php", "15,alice," + password + ",1");
    login.service.Answer("zoz_user.php", "");

    EXPECT_EQ(login.Run(password), (ServiceLogin{15, "alice", password, 0}));
    EXPECT_EQ(login.service.Asked().back(), "zoz_user.php?uid=15");
  }
}

TEST(LogIn, AFailedLevelNoticeIsAnError) {
  Login login;
  login.service.Answer("zoz_login.php", "15,alice,pw,0");
  EXPECT_THROW(login.Run(), NetworkError);
}

TEST(LogIn, OnlyANewerExpectedVersionStopsIt) {
  for (const char* passing : {"3,2,0,99", "2,9,9,99", "0,9,9,9", "4,0", "soon"}) {
    Login login;
    login.service.Answer("zoz_default_setting.php", passing);
    EXPECT_TRUE(login.Run()) << passing;
  }
  for (const char* newer : {"3,2,1,68", "3,10,0,0", "4,0,0,0"}) {
    Login login;
    login.service.Answer("zoz_default_setting.php", newer);

    EXPECT_FALSE(login.Run()) << newer;
    EXPECT_THAT(login.test.prompts.messages, ElementsAre(StartsWith("Present version")));
    EXPECT_THAT(login.test.launcher.opened, ElementsAre(login.service.Address("index_update.php")));
  }
}

TEST(LogIn, ABrokenReplyGivesOneMessageWhichTheEchoTestChooses) {
  for (const auto& [name, bytes] : BrokenReplies()) {
    Login login;
    login.service.Send("zoz_login.php", bytes);

    EXPECT_FALSE(login.Run("pw", bytes ? 60s : 1s)) << name;
    EXPECT_THAT(login.test.prompts.messages, ElementsAre(kRejected)) << name;
  }

  const std::pair<std::string, bool> echo_settings[] = {
      {"EchoPort=1", false}, {"EchoPort=1\nEchoHost=", true}, {"EchoPort=eighty", true}};
  for (const auto& [settings, passes] : echo_settings) {
    Login login(settings);
    login.service.Send("zoz_login.php", "");

    EXPECT_FALSE(login.Run());
    EXPECT_THAT(login.test.prompts.messages, ElementsAre(passes ? kRejected : "No internet"));
    EXPECT_EQ(login.test.workspace.online, passes);
  }
}

TEST(LogIn, TheInternationalSignUpPageIsForOtherLanguagesThanChinese) {
  TestWorkspace test({}, "[Service]\nServiceHost=tw.test\nInternationalBaseAddress=world.test\n");

  OpenSignUpPage(test.workspace, true);
  OpenSignUpPage(test.workspace, false);
  test.workspace.language = Language(test.folder.Write("zqcht.ini", ""));
  OpenSignUpPage(test.workspace, true);

  EXPECT_THAT(test.launcher.opened, ElementsAre("http://world.test/index_sign_agree.php",
                                                "http://tw.test/index_sign_agree.php",
                                                "http://tw.test/index_sign_agree.php"));
}

}  // namespace
}  // namespace velarion
