#include <gmock/gmock.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>

#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "support/source_tree.h"
#include "trip/program/language_choice.h"

namespace velarion {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void ChooseMode(RunningApp& app, int mode) {
  app.Find<QComboBox>("ComboBox5").setCurrentIndex(mode);
}

// Each shipped language file, by name; a test of its own, so that a fault names the language.
std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::directory_iterator(SourceTree() / "resources/language")) {
    if (entry.path().extension() == ".ini") names.push_back(entry.path().filename());
  }
  std::ranges::sort(names);
  return names;
}

class EveryLanguage : public testing::TestWithParam<std::string> {};

TEST_P(EveryLanguage, FitsEveryPageInBothModes) {
  RunningApp app({.professional = true});
  app.Start().WaitForMap();
  const std::filesystem::path language = app.folders.languages() / GetParam();
  ASSERT_THAT(ListLanguageFiles(app.folders), Contains(language));
  app.window().context().Run([&] { ApplyLanguage(app.workspace(), language); });
  ASSERT_EQ(app.workspace().language.file(), language);

  for (const auto& [command, dialog] :
       {std::pair("Aboutbtn", "TAboutBox"), std::pair("Button14", "TForm9")}) {
    app.Trigger(command);
    QWidget* shown = ShownWindow(dialog);
    ASSERT_TRUE(shown) << dialog;
    EXPECT_THAT(LayoutFaults(*shown), IsEmpty()) << dialog;
    Screenshot(*shown, language.stem().string() + "_" + dialog);
    shown->close();
  }
  for (const int mode : {0, 1}) {
    ChooseMode(app, mode);
    for (int page = 0; page <= static_cast<int>(MainPage::kChart); ++page) {
      const std::string name = language.stem().string() + "_mode" + std::to_string(mode) + "_page" +
                               std::to_string(page);
      app.window().ShowPage(static_cast<MainPage>(page));
      EXPECT_THAT(LayoutFaults(app.window()), IsEmpty()) << name;
      Screenshot(app.window(), name);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, EveryLanguage, testing::ValuesIn(ShippedLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

TEST(MainWindow, ModeDecidesWhatIsShownAndIsStoredAtOnce) {
  RunningApp app({.settings = "[Generate]\r\nChooseMode=7\r\n"});
  app.Start();
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("ChooseMode=0"));
  const auto expect_full_set = [&](bool shown) {
    for (const char* name : {"ChooseSpeed", "SpeedButton5", "SpeedButton6", "SpeedButton19",
                             "SpeedButton21", "SpeedButton22", "SpeedButton16", "SpeedButton23"}) {
      EXPECT_EQ(app.Find(name).isVisible(), shown) << name;
    }
  };
  expect_full_set(false);
  EXPECT_EQ(app.Find("SpeedButton14").toolTip(), "1.Open Track File");
  EXPECT_EQ(app.Find("SpeedButton15").toolTip(), "2.Open Photo Files");
  EXPECT_EQ(app.Find("SpeedButton17").toolTip(), "3.Upload");

  ChooseMode(app, 1);
  expect_full_set(true);
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("ChooseMode=1"));
  EXPECT_EQ(app.Find("SpeedButton17").toolTip(), "4.Upload");
  for (const char* name :
       {"SpeedButton8", "SpeedButton9", "SpeedButton16", "SpeedButton17", "SpeedButton18"}) {
    EXPECT_FALSE(app.Find(name).isEnabled()) << name;
  }

  EXPECT_FALSE(app.Find("Panel3").isVisible());
  app.Click("SpeedButton6");
  app.Click("BitBtn12");  // the language in force, chosen again, lays the window out again
  EXPECT_TRUE(app.Find("SpeedButton8").isVisible());
  ChooseMode(app, 0);
  EXPECT_TRUE(app.Find("SpeedButton18").isVisible());
  EXPECT_FALSE(app.Find("SpeedButton8").isVisible());
}

TEST(MainWindow, MapOnlyLayoutStoresNoMode) {
  RunningApp app({.edition = {.layout_mode = LayoutMode::kMapOnly},
                  .settings = "[Generate]\r\nChooseMode=7\r\n"});
  app.Start();
  ChooseMode(app, 1);
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("ChooseMode=7"));
}

TEST(MainWindow, HiddenCommandsReachTheTabsAndTheLanguages) {
  RunningApp app;
  app.Start().Trigger("Button21");
  QTabBar* tabs = app.Find("PageControl1").findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(tabs->isVisible());
  Q_EMIT tabs->tabBarClicked(2);
  EXPECT_TRUE(app.Find("TimeCorrect").isVisible());
  app.Trigger("Button20");
  EXPECT_FALSE(tabs->isVisible());

  auto& advance_settings = app.Find<QCheckBox>("CheckBox6");
  EXPECT_EQ(advance_settings.text(), "Advance Settings: ");
  advance_settings.click();
  EXPECT_FALSE(app.workspace().options.advance_settings);
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("Check6=0"));

  app.Find("FLanguage").actions().front()->trigger();
  EXPECT_EQ(app.workspace().language.file().filename(), "zqchs.ini");
  auto& list = app.Find<QComboBox>("Language_CB3");
  EXPECT_EQ(list.currentIndex(), 0);
  list.setCurrentIndex(1);
  Q_EMIT list.activated(1);
  EXPECT_EQ(app.workspace().settings.ReadText("Info", "Language"), "繁體中文");

  app.workspace().status = {StatusKind::kDownloadFinished, 12};
  list.setCurrentText("English");
  Q_EMIT list.activated(0);
  EXPECT_EQ(app.Find<QLabel>("show_status").text(), "12 Waypoints download finished");
}

TEST(MainWindow, LinksOpenTheirSites) {
  RunningApp app({.settings = "MakerWebAddress=http://maker.test/\r\n"
                              "InternationalBaseAddress=http://abroad.test/\r\n"
                              "MapSignUpAddress=maps.test\r\n"});
  app.Start().Click("SpeedButton7");
  const ServiceSettings& service = app.workspace().service;
  ASSERT_NE(service.international_base_address, service.service_base_url);
  for (const char* link : {"Link_FAQ", "Button24", "Button25"}) app.Click(link);
  SelectLanguage(app.workspace(), "zqchs.ini");
  app.Click("Button25");
  app.Trigger("signAPi_btn");
  EXPECT_THAT(app.launcher.opened,
              ElementsAre("http://maker.test/webPage/support_FAQ.php", "http://maker.test/",
                          "http://abroad.test/", app.service.Address(),
                          "http://maps.test/apis/maps/signup.html"));
}

struct EditionCase {
  Edition edition;
  const char* title;
  const char* first_step;
  const char* product;  // null: no About box
};

class Editions : public testing::TestWithParam<EditionCase> {};

TEST_P(Editions, NameTheWindowTheStepsAndTheProduct) {
  const EditionCase& expected = GetParam();
  RunningApp app({.edition = expected.edition});
  app.Start();
  QWidget* logger_step = app.window().findChild<QWidget*>("GroupBox4");
  EXPECT_EQ(logger_step && logger_step->isVisible(), !expected.edition.hide_logger_box);
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());
  Screenshot(app.window(), std::string("edition ") + expected.title);

  app.Trigger("Aboutbtn");
  EXPECT_EQ(app.window().windowTitle(), expected.title);
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title(), expected.first_step);
  EXPECT_EQ(!app.Find("Language").findChild<QWidget*>("BitBtn2"),
            expected.edition.regional_edition);

  QWidget* box = ShownWindow("TAboutBox");
  ASSERT_EQ(box != nullptr, expected.product != nullptr);
  if (!box) return;
  EXPECT_EQ(Find<QLabel>(*box, "ProductName").text(), expected.product);
  EXPECT_EQ(Find<QLabel>(*box, "Version").text(), "Version: 3.2.1.67");
  EXPECT_EQ(box->findChild<QLabel*>("Label1") != nullptr, expected.edition.regional_edition);
  EXPECT_THAT(LayoutFaults(*box), IsEmpty());
  Screenshot(*box, std::string("about ") + expected.product);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, Editions,
    testing::Values(EditionCase{{.regional_edition = true},
                                "Parvelle Trailvista",
                                "1.Open Track File",
                                "Parvelle Velarion AP"},
                    EditionCase{{.title = EditionTitle::kReseller, .hide_logger_box = false},
                                "Waypenley Snapwhirl",
                                "2.Open Track File",
                                "Waypenley Snapbench"},
                    EditionCase{
                        {.title = EditionTitle::kPlain}, "VER_EdarIvo", "1.Open Track File"}));

}  // namespace
}  // namespace velarion
