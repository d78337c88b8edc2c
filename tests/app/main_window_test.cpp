/*
 * Checks the main window as a user finds it: whether its texts fit in each shipped language, what
 * the two modes show, where links lead and how editions differ. Each test starts a RunningApp of
 * its own, acts on widgets by their object names, and reads the result from widgets, the settings
 * file or the recorded prompts and opened addresses. The language tests apply a language file
 * first and then pass each window to LayoutFaults, which must give an empty list except for the
 * positioning dialog. Handlers for windows that open during a click are set before that click.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

#include "app/support/layout_faults.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "support/source_tree.h"
#include "support/track_builder.h"
#include "trip/program/language_choice.h"

namespace velarion {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Setting the index sends currentIndexChanged only when it differs from the present one, so
// choosing the current mode again does nothing.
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
  // Without this check, a language that was not taken over would let the layout tests pass on the
  // wrong texts.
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
    // Runs up to and including kChart; a page placed after it in MainPage would not be covered.
    for (int page = 0; page <= static_cast<int>(MainPage::kChart); ++page) {
      const std::string name = language.stem().string() + "_mode" + std::to_string(mode) + "_page" +
                               std::to_string(page);
      app.window().ShowPage(static_cast<MainPage>(page));
      EXPECT_THAT(LayoutFaults(app.window()), IsEmpty()) << name;
      Screenshot(app.window(), name);
    }
  }
}

// With a track open: the main window, the cutter and the positioning dialog.
TEST_P(EveryLanguage, FitsTheWindowsOfAnOpenTrack) {
  RunningApp app({.professional = true});
  app.Start();
  app.window().context().Run(
      [&] { ApplyLanguage(app.workspace(), app.folders.languages() / GetParam()); });
  const std::string language = std::filesystem::path(GetParam()).stem();
  // Two days, so that the chooser asks which.
  const std::string track =
      TrackBuilder().Start().Walk(9).Add({{2024, 5, 2, 8, 0, 0}, {25.0, 121.5}}).Walk(9).bytes();
  app.prompts.chosen_files = {{app.folder.Write("logger/trip.pvx", track)}};
  // Clicking SpeedButton14 opens the chooser, so its handler has to be there first. It ticks the
  // first of the two days and confirms.
  app.WhenShown("TForm16", [&](QWidget& chooser) {
    EXPECT_THAT(LayoutFaults(chooser), IsEmpty()) << "TForm16";
    Screenshot(chooser, language + "_TForm16");
    Find<QTreeWidget>(chooser, "ListView1").topLevelItem(0)->setCheckState(0, Qt::Checked);
    Click(chooser, "Button1");
  });
  app.Click("SpeedButton14");
  app.WaitForMap();
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());
  Screenshot(app.window(), language + "_track");

  bool cutter_shown = false;
  app.WhenShown("TCutMap", [&](QWidget& cutter) {
    cutter_shown = true;
    EXPECT_THAT(LayoutFaults(cutter), IsEmpty()) << "TCutMap";
    Screenshot(cutter, language + "_TCutMap");
    cutter.close();
  });
  app.Click("SpeedButton8");
  // Read straight after the click without waiting: the cutter must have opened and closed within
  // it.
  EXPECT_TRUE(cutter_shown);

  app.Click("SpeedButton21");
  QWidget& positioning = app.Find("TForm20");
  // Its pin button stands on the map by design; what matters here is that its words fit.
  EXPECT_THAT(LayoutFaults(positioning),
              Each(Not(AnyOf(HasSubstr("is cut"), HasSubstr("lacks a glyph")))));
  Screenshot(positioning, language + "_TForm20");
  positioning.close();
}

// The names of the tests may hold only letters, digits and underscores, so the extension is cut
// off: zqchs.ini becomes zqchs. A new language file needs a stem that fits this rule and differs
// from the others.
INSTANTIATE_TEST_SUITE_P(MainWindow, EveryLanguage, testing::ValuesIn(ShippedLanguages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

TEST(MainWindow, ModeDecidesWhatIsShownAndIsStoredAtOnce) {
  RunningApp app({.settings = "[Generate]\r\nChooseMode=7\r\n"});
  app.Start();
  // The stored mode 7 does not exist; the start replaces it with 0 in the file, before anything is
  // chosen.
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("ChooseMode=0"));
  // These widgets belong to mode 1 alone and are checked as one group, hidden at first and shown
  // after the change.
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
  // The same button was step 3 in mode 0, so the numbers in the tips depend on the mode.
  EXPECT_EQ(app.Find("SpeedButton17").toolTip(), "4.Upload");
  // No track is open yet, so these commands are visible but cannot be used.
  for (const char* name :
       {"SpeedButton8", "SpeedButton9", "SpeedButton16", "SpeedButton17", "SpeedButton18"}) {
    EXPECT_FALSE(app.Find(name).isEnabled()) << name;
  }

  EXPECT_FALSE(app.Find("Panel3").isVisible());
  app.Click("SpeedButton6");
  app.Click("BitBtn12");  // the language in force, chosen again, lays the window out again
  // Laying the window out again must keep the mode's buttons, and the change back to mode 0 must
  // still hide them.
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
  // The 7 survives both the start and the choice of mode 1: this layout neither corrects the
  // stored mode nor replaces it.
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("ChooseMode=7"));
}

TEST(MainWindow, HiddenCommandsReachTheTabsAndTheLanguages) {
  RunningApp app;
  app.Start().Trigger("Button21");
  // The tab bar is a direct child of the tab widget; searching deeper could find one that belongs
  // to a page.
  QTabBar* tabs = app.Find("PageControl1").findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly);
  ASSERT_TRUE(tabs->isVisible());
  Q_EMIT tabs->tabBarClicked(2);
  EXPECT_TRUE(app.Find("TimeCorrect").isVisible());
  app.Trigger("Button20");
  EXPECT_FALSE(tabs->isVisible());

  auto& advance_settings = app.Find<QCheckBox>("CheckBox6");
  EXPECT_EQ(advance_settings.text(), "Advance Settings: ");
  // The box starts ticked, so one click clears it, and the 0 reaches the settings file without a
  // restart.
  advance_settings.click();
  EXPECT_FALSE(app.workspace().options.advance_settings);
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("Check6=0"));

  app.Find("FLanguage").actions().front()->trigger();
  EXPECT_EQ(app.workspace().language.file().filename(), "zqchs.ini");
  auto& list = app.Find<QComboBox>("Language_CB3");
  EXPECT_EQ(list.currentIndex(), 0);
  list.setCurrentIndex(1);
  // Qt sends activated only for a choice made by the user, so after setCurrentIndex the test has
  // to send it itself.
  Q_EMIT list.activated(1);
  EXPECT_EQ(app.workspace().settings.ReadText("Info", "Language"), "繁體中文");

  // The status is kept as a kind and a number, not as text, so a change of language can word it
  // anew. It is set under Traditional Chinese and must read in English afterwards.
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
  // If the two addresses were equal, the clicks on Button25 before and after the change of
  // language could not be told apart.
  ASSERT_NE(service.international_base_address, service.service_base_url);
  for (const char* link : {"Link_FAQ", "Button24", "Button25"}) app.Click(link);
  SelectLanguage(app.workspace(), "zqchs.ini");
  // With zqchs.ini selected, the button opens the service's own address instead of the
  // international one.
  app.Click("Button25");
  app.Trigger("signAPi_btn");
  EXPECT_THAT(app.launcher.opened,
              ElementsAre("http://maker.test/webPage/support_FAQ.php", "http://maker.test/",
                          "http://abroad.test/", app.service.Address(),
                          "http://maps.test/apis/maps/signup.html"));

  // The desktop tells later when nothing could open a page.
  ASSERT_TRUE(app.launcher.on_nothing_opens);
  app.launcher.on_nothing_opens("http://maps.test/apis/maps/signup.html");
  EXPECT_THAT(app.prompts.messages,
              ElementsAre("这台电脑上没有程序能打开 http://maps.test/apis/maps/signup.html。"));
}

struct EditionCase {
  Edition edition;
  const char* title;
  const char* first_step;
  const char* product = nullptr;  // null: no About box
  // The object name of the icon label expected in the About box. A row that names a product must
  // set it too, since it is then looked up.
  const char* picture = nullptr;
  const char* corner_mark = nullptr;  // null: none
};

class Editions : public testing::TestWithParam<EditionCase> {};

TEST_P(Editions, NameTheWindowTheStepsAndTheProduct) {
  const EditionCase& expected = GetParam();
  RunningApp app({.edition = expected.edition});
  app.Start();
  // findChild gives null when an edition lacks the box altogether, and the next line counts that
  // as hidden.
  QWidget* logger_step = app.window().findChild<QWidget*>("GroupBox4");
  EXPECT_EQ(logger_step && logger_step->isVisible(), !expected.edition.hide_logger_box);
  EXPECT_THAT(LayoutFaults(app.window()), IsEmpty());
  Screenshot(app.window(), std::string("edition ") + expected.title);

  app.Trigger("Aboutbtn");
  EXPECT_EQ(app.window().windowTitle(), expected.title);
  EXPECT_EQ(app.Find<QGroupBox>("GroupBox1").title(), expected.first_step);
  // BitBtn2 is missing from the language page in a regional edition, not merely hidden, and
  // present in the others.
  EXPECT_EQ(!app.Find("Language").findChild<QWidget*>("BitBtn2"),
            expected.edition.regional_edition);

  QWidget* box = ShownWindow("TAboutBox");
  ASSERT_EQ(box != nullptr, expected.product != nullptr);
  // For an edition without an About box the test ends here, so the null product and picture are
  // not used.
  if (!box) return;
  EXPECT_EQ(Find<QLabel>(*box, "ProductName").text(), expected.product);
  EXPECT_EQ(Find<QLabel>(*box, "Version").text(), "Version: 3.2.1.67");
  EXPECT_TRUE(Find<QLabel>(*box, expected.picture).isVisible());
  // Hidden labels are counted as well, so the icons of other products must not exist in the box at
  // all.
  EXPECT_EQ(box->findChildren<QLabel*>(QRegularExpression("^ProgramIcon")).size(), 1);
  const auto* corner_mark = box->findChild<QLabel*>("Label1");
  EXPECT_EQ(corner_mark ? corner_mark->text().toStdString() : "",
            expected.corner_mark ? expected.corner_mark : "");
  // The version keeps to the panel's lower right corner, and leaves room for the mark.
  const QWidget& panel = Find(*box, "Panel1");
  const QRect version = Find(*box, "Version").geometry();
  // The gap between the text and the panel's right edge. In a panel 400 wide, a version at x 300
  // with width 92 leaves 8.
  const int version_inset = panel.width() - version.x() - version.width();
  if (corner_mark) {
    EXPECT_GE(version_inset, 16);
    // QRect::right() is x + width - 1, so right() + 1 is the first column after the text. With x
    // 300 and width 92 that is 392, and the mark must start at 393 or later.
    EXPECT_GT(corner_mark->x(), version.right() + 1);
  } else {
    EXPECT_EQ(version_inset, 8);
  }
  EXPECT_THAT(LayoutFaults(*box), IsEmpty());
  // Two editions share a product name; the suffix keeps the second picture from replacing the
  // first.
  Screenshot(*box, std::string("about ") + expected.product + (corner_mark ? " regional" : ""));
}

// The first two rows differ only in being regional, which adds the corner mark. The last row
// leaves the product null and so expects no About box.
INSTANTIATE_TEST_SUITE_P(
    MainWindow, Editions,
    testing::Values(
        EditionCase{{.regional_edition = true},
                    "Parvelle Trailvista",
                    "1.Open Track File",
                    "Parvelle Velarion AP",
                    "ProgramIcon1",
                    ".c"},
        EditionCase{
            {}, "Parvelle Trailvista", "1.Open Track File", "Parvelle Velarion AP", "ProgramIcon1"},
        EditionCase{
            {.title = EditionTitle::kReseller, .hide_logger_box = false, .regional_edition = true},
            "Waypenley Snapwhirl",
            "2.Open Track File",
            "Waypenley Snapbench",
            "ProgramIcon2",
            ".C"},
        EditionCase{{.title = EditionTitle::kPlain}, "VER_EdarIvo", "1.Open Track File"}));

}  // namespace
}  // namespace velarion
