/*
 * Chooses a picture for the second personal logo, then resizes and clears it, measuring the stored
 * file after each step. Choosing makes a scaled copy that the workspace's logo entry points to,
 * and later resizes rewrite that copy.
 */
#include "trip/map/logo_slot.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/jpeg_builder.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

class PersonalLogoSlot : public testing::Test, protected TestWorkspace {
 protected:
  void Choose(const std::filesystem::path& file) {
    prompts.chosen_files.push_back({file});
    slot.Choose({"100", "100"});
  }

  QSize StoredSize() const { return QImage(logo.picture.c_str()).size(); }

  LogoSlot slot{workspace, 1};
  const PersonalLogo& logo = workspace.personal_logos[1];
  const std::string jpeg = MakeJpeg({.size = {640, 480}});
};

TEST_F(PersonalLogoSlot, IsScaledResizedAndCleared) {
  // Without a picture, resizing does nothing and does not even create the logo folder.
  slot.Resize({"150", "100"});
  EXPECT_FALSE(std::filesystem::exists(workspace.folders.logos()));

  Choose(folder.Write("mine.jpg", jpeg));
  const std::filesystem::path file = workspace.folders.logos() / "mine.jpg";
  EXPECT_EQ(logo.picture, file);
  // The 640 by 480 picture is stretched to the given size; its proportions are not kept.
  EXPECT_EQ(StoredSize(), QSize(100, 100));
  slot.Resize({"150", "100"});
  EXPECT_EQ(StoredSize(), QSize(150, 100));

  slot.Clear();
  // Clear empties the entry in memory, so this resize has nothing to act on. The copy and the
  // stored setting both remain.
  slot.Resize({"10", "10"});
  EXPECT_EQ(logo.picture, "");
  EXPECT_EQ(QImage(file.c_str()).size(), QSize(150, 100));
  EXPECT_EQ(workspace.settings.ReadText("File", "logo2Path"), file);
}

TEST_F(PersonalLogoSlot, StaysAsItWasAfterABadSizeOrPicture) {
  Choose(folder.Write("mine.jpg", jpeg));
  for (const char* width : {"abc", "", "0", "-5", "2000000000"}) {
    EXPECT_THROW(slot.Resize({width, "100"}), Error) << width;
  }
  EXPECT_THROW(Choose(folder.Write("text.jpg", "no picture")), Error);

  EXPECT_EQ(StoredSize(), QSize(100, 100));
  slot.Resize({"20", "30"});
  EXPECT_EQ(StoredSize(), QSize(20, 30));
}

TEST_F(PersonalLogoSlot, NeverWritesOverItsSource) {
  // The source already lies in the logo folder under the name a copy would take, so the copy needs
  // another path.
  const std::filesystem::path source = folder.Write("program/logophoto/mine.jpg", jpeg);
  Choose(source);
  EXPECT_EQ(StoredSize(), QSize(100, 100));
  EXPECT_EQ(ReadFile(source), jpeg);
}

}  // namespace
}  // namespace velarion
