/*
 * Drives the choice of a language from both sides: ApplyStoredLanguage picks a file by the name in
 * the settings, as at the start, and SelectLanguage picks one by its file name and stores the
 * choice. Both end in workspace.language, which the tests then question. The fixture gives each
 * test its own language folder, and the last test fills it with damaged entries to see that texts
 * fall back to English.
 */
#include "trip/program/language_choice.h"

#include <gtest/gtest.h>

#include "support/test_workspace.h"

namespace velarion {
namespace {

class LanguageChoice : public testing::Test {
 protected:
  LanguageChoice() {
    // Set before anything lists or applies a language, so that the tests see these files and not
    // the installed ones.
    workspace.folders.shipped = test.folder / "shipped";
    test.folder.Write("shipped/language/a.INI", "");
    test.folder.Write("shipped/language/readme.txt", "");
    test.folder.Write("shipped/language/zqeng.ini", "[Info]\nLanguage=English\n");
    test.folder.Write("shipped/language/zqger.ini", "[Info]\nLanguage=Deutsch\n");
  }

  TestWorkspace test;
  Workspace& workspace = test.workspace;
};

TEST_F(LanguageChoice, StartTakesTheLastFileOfExactlyTheStoredName) {
  // Differs from the "Deutsch" inside zqger.ini only in its first letter, and the names are
  // compared exactly.
  workspace.settings.WriteText("Info", "Language", "deutsch");
  ApplyStoredLanguage(workspace);
  EXPECT_EQ(workspace.language.file(), "");

  workspace.settings.WriteText("Info", "Language", "English");
  ApplyStoredLanguage(workspace);
  EXPECT_EQ(workspace.language.file().filename(), "zqeng.ini");
  EXPECT_FALSE(workspace.language.IsChinese());
}

TEST_F(LanguageChoice, ButtonStoresTheCurrentChoicesAndIgnoresAMissingFile) {
  // The stored 0 is out of date on purpose: the button must write the unit from the options,
  // miles, over it, which gives the "1" below.
  workspace.settings.WriteInteger("Generate", "SpeedType", 0);
  workspace.options.loading_speed = LoadingSpeed::kFast;
  workspace.options.speed_unit = SpeedUnit::kMiles;
  workspace.options.one_photo_on_map = false;
  EXPECT_TRUE(SelectLanguage(workspace, "zqger.ini"));
  EXPECT_FALSE(SelectLanguage(workspace, "zqfre.ini"));

  // Read anew from the file, so the checks see what was stored. The refused zqfre.ini must have
  // left the German entries in place.
  const SettingsIni stored(workspace.folders.settings_file());
  EXPECT_EQ(stored.ReadText("Info", "Language"), "Deutsch");
  EXPECT_EQ(stored.ReadText("Info", "Lanindex"), "2");
  EXPECT_EQ(stored.ReadText("Generate", "ChooseSpeed"), "2");
  EXPECT_EQ(stored.ReadText("Generate", "SpeedType"), "1");
  EXPECT_EQ(workspace.options.loading_speed, LoadingSpeed::kFast);
  EXPECT_EQ(workspace.options.speed_unit, SpeedUnit::kMiles);
  EXPECT_TRUE(workspace.options.one_photo_on_map);
  EXPECT_EQ(workspace.language.DisplayName(), "Deutsch");
}

TEST_F(LanguageChoice, BrokenFilesGiveTheEnglishDefaults) {
  constexpr char kBinary[] = "\0\xFF\xFE[Info\0]\nLanguage\xC3=\x80\x81\n\x1A";
  // The length is passed because the array begins with a NUL, at which a plain C string would end;
  // the 1 taken off is the literal's own terminator.
  test.folder.Write("shipped/language/zqchs.ini", std::string_view(kBinary, sizeof kBinary - 1));
  test.folder.Write("shipped/language/zqcht.ini", "");
  test.folder.Write("shipped/language/zqdkk.ini/inside", "");  // a folder
  const std::filesystem::path vanishing = test.folder.Write("shipped/language/zqesp.ini", "");
  // The folder holds eight entries by now, of which six count as language files.
  ASSERT_EQ(ListLanguageFiles(workspace.folders).size(), 6);
  std::filesystem::remove(vanishing);

  for (const std::filesystem::path& file : ListLanguageFiles(workspace.folders)) {
    ApplyLanguage(workspace, file);
    SCOPED_TRACE(file);
    // Whatever the file lacks comes from the default given in the call, without its trailing
    // blank: "Clear " gives "Clear".
    EXPECT_EQ(workspace.language.LangText("Google_Maps", "lang_90080", "Clear "), "Clear");
  }
  ApplyLanguage(workspace, vanishing);
  EXPECT_EQ(workspace.language.DisplayName(), "English");
  EXPECT_FALSE(SelectLanguage(workspace, "zqdkk.ini"));
  EXPECT_TRUE(SelectLanguage(workspace, "zqcht.ini"));
  // Being Chinese and having Chinese texts are separate: the language counts as Chinese while its
  // missing texts still come out in English.
  EXPECT_TRUE(workspace.language.IsChinese());
  EXPECT_EQ(workspace.language.LangText("Main_Form", "lang_00001", "Open Track File"),
            "Open Track File");
}

}  // namespace
}  // namespace velarion
