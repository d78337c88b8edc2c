#include "trip/program/language_choice.h"

#include <gtest/gtest.h>

#include "support/test_workspace.h"

namespace velarion {
namespace {

class LanguageChoice : public testing::Test {
 protected:
  LanguageChoice() {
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
  workspace.settings.WriteText("Info", "Language", "deutsch");
  ApplyStoredLanguage(workspace);
  EXPECT_EQ(workspace.language.file(), "");

  workspace.settings.WriteText("Info", "Language", "English");
  ApplyStoredLanguage(workspace);
  EXPECT_EQ(workspace.language.file().filename(), "zqeng.ini");
  EXPECT_FALSE(workspace.language.IsChinese());
}

TEST_F(LanguageChoice, ButtonStoresTheCurrentChoicesAndIgnoresAMissingFile) {
  workspace.options.loading_speed = LoadingSpeed::kFast;
  SelectLanguage(workspace, "zqger.ini");
  SelectLanguage(workspace, "zqfre.ini");

  const SettingsIni stored(workspace.folders.settings_file());
  EXPECT_EQ(stored.ReadText("Info", "Language"), "Deutsch");
  EXPECT_EQ(stored.ReadText("Info", "Lanindex"), "2");
  EXPECT_EQ(stored.ReadText("Generate", "ChooseSpeed"), "2");
  EXPECT_EQ(workspace.language.DisplayName(), "Deutsch");
}

}  // namespace
}  // namespace velarion
