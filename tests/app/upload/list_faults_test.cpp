#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <chrono>
#include <mutex>
#include <thread>

#include "base/files.h"
#include "base/ini_document.h"
#include "base/text.h"
#include "net/http.h"
#include "support/jpeg_builder.h"
#include "support/local_database.h"
#include "support/scripted_server.h"
#include "support/service_account.h"
#include "support/track_builder.h"
#include "upload_steps.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::SizeIs;

// What one list page sends in place of its reply.
struct Spoiled {
  std::optional<std::string> bytes;    // none: the connection stays open and silent
  std::chrono::milliseconds delay{0};  // then the service's own reply follows
};

// Hands the program's requests to the real service, but one page gets what the test wants.
class ListRelay {
 public:
  explicit ListRelay(int service_port) : service_port_(service_port) {}

  std::string Host() const { return server_.Host(); }

  void Spoil(std::string page, Spoiled reply) {
    const std::lock_guard lock(mutex_);
    page_ = std::move(page);
    reply_ = std::move(reply);
  }
  void Heal() { Spoil("", {}); }

 private:
  std::optional<std::string> Answer(const std::string& request) {
    const std::string line = request.substr(0, request.find("\r\n"));
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.size() < 2 || !words[1].starts_with('/')) return "";  // a probe of the port
    const std::string target(words[1].substr(1));
    Spoiled spoiled;
    {
      const std::lock_guard lock(mutex_);
      if (page_.empty() || target.substr(0, target.find('?')) != page_)
        return Forward(request, target);
      spoiled = reply_;
    }
    if (spoiled.delay == 0ms) return spoiled.bytes;
    std::this_thread::sleep_for(spoiled.delay);
    return Forward(request, target);
  }

  std::optional<std::string> Forward(const std::string& request, const std::string& target) const {
    std::optional<std::string> body;
    if (request.starts_with("POST ")) body = request.substr(request.find("\r\n\r\n") + 4);
    try {
      return ScriptedServer::Reply(
          Fetch({.address = fmt::format("http://127.0.0.1:{}/{}", service_port_, target),
                 .post_body = body,
                 .patience = 1min}));
    } catch (const NetworkError&) {
      return ScriptedServer::Reply("", 502);
    }
  }

  int service_port_;
  std::mutex mutex_;
  std::string page_;
  Spoiled reply_;
  ScriptedServer server_{[this](const std::string& request) { return Answer(request); }};
};

// A photo trip whose service pages come through the relay; the map page loads from the service.
// The connection probe after a failed request finds no one.
class ListFaults : public testing::Test {
 protected:
  ListFaults() { SignUp(app_.service, kAlice); }

  void Start(const std::string& database_port = "3306") {
    IniDocument settings(ReadFile(app_.folders.settings_file()));
    settings.Set("Service", "ServiceHost", relay_.Host());
    for (const char* key : {"MapApiBase", "RegionalBaseAddress", "InternationalBaseAddress"}) {
      settings.Set("Service", key, app_.service.Address());
    }
    settings.Set("Service", "EchoPort", std::to_string(kRefusingPort));
    settings.Set("Service", "DatabasePort", database_port);
    app_.folder.Write(app_.folders.settings_file(), settings.Text());
    app_.Start();

    app_.prompts.chosen_files = {
        {app_.folder.Write("a.pvx", TrackBuilder().Start().Walk(99).bytes())}};
    app_.Click("SpeedButton14");
    app_.prompts.chosen_files = {{app_.folder.Write(
        "photos/1.jpg", MakeJpeg({.size = {800, 600}, .capture_time = "2024:05:01 08:05:00"}))}};
    app_.Click("SpeedButton15");
    app_.prompts.messages.clear();
  }

  static std::vector<std::string> Items(const QWidget& form, const char* list) {
    const auto& box = Find<QComboBox>(form, list);
    std::vector<std::string> items;
    for (int i = 0; i < box.count(); ++i) items.push_back(box.itemText(i).toStdString());
    return items;
  }

  // The user can still fill the form in, and the upload button follows the required fields.
  static void ExpectUsable(const QWidget& form) {
    EXPECT_TRUE(form.isVisible());
    Type(form, "Edit9", "hills");
    Type(form, "Edit11", "A day out");
    EXPECT_TRUE(Find(form, "BitBtn6").isEnabled());
    EXPECT_TRUE(Find(form, "Memo1").isEnabled() && Find(form, "suiComboBox2").isEnabled());
  }

  RunningApp app_{{.professional = true}};
  ListRelay relay_{app_.service.port()};
};

TEST_F(ListFaults, ADeadOrSlowListAtTheShowingIsReportedOnceAndTheFormStillOpens) {
  Start();
  const std::vector<std::pair<const char*, Spoiled>> faults = {
      {"zoz_classify_01.php", {std::nullopt}},
      {"zoz_city_tw.php", {.delay = 6s}},
  };
  for (const auto& [page, fault] : faults) {
    SCOPED_TRACE(page);
    relay_.Spoil(page, fault);
    app_.prompts.messages.clear();
    WithUploadForm(app_, [&](QWidget& form) {
      EXPECT_THAT(app_.prompts.messages, SizeIs(1));
      EXPECT_THAT(app_.prompts.messages, Each(Not(testing::HasSubstr("?"))));
      EXPECT_FALSE(Find<QLabel>(form, "Image1").pixmap().isNull()) << "the set-up went on";
      ExpectUsable(form);
      if (std::string_view(page) == "zoz_city_tw.php") {
        EXPECT_THAT(Items(form, "suiComboBox4"), SizeIs(4)) << "the lists before it are filled";
        EXPECT_THAT(Items(form, "suiComboBox1"), ElementsAre());
        Screenshot(form, "upload_form_list_failed");
      }
    });
  }
  relay_.Heal();
  app_.prompts.messages.clear();
  WithUploadForm(app_, [&](QWidget& form) {
    EXPECT_THAT(app_.prompts.messages, ElementsAre());
    EXPECT_THAT(Items(form, "ComboBox2"), SizeIs(6));
  });
}

TEST_F(ListFaults, ABrokenReplyOnAChangeOfCityKeepsTheSpotsAndTheFormUsable) {
  const std::vector<std::pair<const char*, Spoiled>> faults = {
      {"cut off", {"HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\nJiufen,Tamsui,"}},
      {"no HTTP", {std::string("\0\xFF\x01 garbage\r\n\r\n", 15)}},
      {"endless", {ScriptedServer::Reply(std::string(1 << 20, ','))}},
      {"server error", {ScriptedServer::Reply("Yehliu,", 500)}},
      {"sent elsewhere",
       {ScriptedServer::Reply("", 302, "Location: http://127.0.0.1:1/zoz_hot_name.php\r\n")}},
      {"closed at once", {""}},
  };
  Start();
  WithUploadForm(app_, [&](QWidget& form) {
    Choose(form, "suiComboBox1", "New Taipei");
    const std::vector<std::string> spots = Items(form, "suiComboBox7");
    ASSERT_THAT(spots, ElementsAre("Jiufen", "Tamsui", "Yehliu", "Elsewhere"));

    bool odd = false;
    for (const auto& [name, fault] : faults) {
      SCOPED_TRACE(name);
      relay_.Spoil("zoz_hot_name.php", fault);
      app_.prompts.messages.clear();
      Choose(form, "suiComboBox1", (odd = !odd) ? "Chiayi" : "Taichung");
      EXPECT_THAT(app_.prompts.messages, SizeIs(1));
      EXPECT_EQ(Items(form, "suiComboBox7"), spots);
    }
    ExpectUsable(form);

    relay_.Heal();
    app_.prompts.messages.clear();
    Choose(form, "suiComboBox1", "Chiayi");
    EXPECT_THAT(Items(form, "suiComboBox7"), ElementsAre("Alishan", "Elsewhere"));
    EXPECT_THAT(app_.prompts.messages, ElementsAre());
  });
}

// A failed login that finds no network leaves the program offline, and the lists then come from
// the service's database.
TEST_F(ListFaults, OfflineTheFormReadsItsListsFromTheDatabase) {
  const LocalDatabase database(kPlaceTables);
  Start(std::to_string(database.port()));

  app_.WhenShown("TForm13", [&](QWidget& dialog) {
    relay_.Spoil("zoz_login.php", {""});
    LogInAs(dialog, kAlice);
    EXPECT_THAT(app_.prompts.messages, ElementsAre("No internet"));
    relay_.Heal();
    LogInAs(dialog, kAlice);
  });
  bool shown = false;
  app_.WhenShown("Tfm_upload", [&](QWidget& form) {
    shown = true;
    EXPECT_THAT(Items(form, "ComboBox2"), ElementsAre());
    EXPECT_THAT(Items(form, "suiComboBox1"), ElementsAre());

    Choose(form, "suiComboBox2", "Overseas");
    EXPECT_THAT(Items(form, "suiComboBox6"), ElementsAre("Africa", "Oceania"));
    EXPECT_THAT(Items(form, "suiComboBox3"), ElementsAre("Mali"));
    Choose(form, "suiComboBox6", "Oceania");
    EXPECT_THAT(Items(form, "suiComboBox3"), ElementsAre("Fiji", "Tonga"));

    Choose(form, "suiComboBox2", "TW");
    EXPECT_THAT(Items(form, "suiComboBox7"), ElementsAre("Harbour", "Fort"));
    Choose(form, "suiComboBox1", "Ma'gong' OR '1");
    EXPECT_THAT(Items(form, "suiComboBox7"), ElementsAre("Old street", "Bay"));
    EXPECT_EQ(Find<QComboBox>(form, "suiComboBox7").currentText(), "Bay");
    EXPECT_THAT(app_.prompts.messages, ElementsAre("No internet"));
    Screenshot(form, "upload_form_offline");
    form.close();
  });
  app_.Click("SpeedButton17");
  EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace velarion
