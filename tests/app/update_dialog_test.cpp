#include <gmock/gmock.h>

#include <QAbstractButton>

#include "app/desktop/desktop_launcher.h"
#include "app/support/running_app.h"
#include "base/files.h"
#include "support/update_maker.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void Announce(RunningApp& app, const std::string& name) {
  app.folder.Write(app.service.data() / "downloadfiles/version.html",
                   "open=1\r\nGT=3.2.1.68\r\n[Velarion_AP]\r\n" + name + "\r\n[/Velarion_AP]\r\n");
}

TEST(UpdateDialog, RefusesAForgedUpdateAndThenInstallsTheGenuineOne) {
  RunningApp app;
  const UpdateMaker maker;
  const auto archive = app.service.data() / "downloadfiles/update.zip";
  const std::string zip = MakeZip({{"update/VelarionAPUpdate.exe", "#!/bin/sh\n: > \"$0.ran\"\n"}});
  Announce(app, "VelarionAP.zip");
  UpdateMaker().Publish(archive, zip);
  app.Start().workspace().update_key = maker.PublicKey();
  QWidget* dialog = ShownWindow("TForm8");
  ASSERT_TRUE(dialog);
  Screenshot(*dialog, "update");

  Click(*dialog, "suiButton2");
  EXPECT_THAT(app.prompts.messages, ElementsAre(HasSubstr("signature")));
  for (const char* button : {"suiButton2", "suiButton3"}) {
    EXPECT_TRUE(Find<QAbstractButton>(*dialog, button).isEnabled()) << button;
  }
  EXPECT_FALSE(Find(*dialog, "Label2").isVisible());
  Screenshot(*dialog, "update-refused");
  EXPECT_THAT(app.launcher.started, IsEmpty());

  maker.Publish(archive, zip);
  Click(*dialog, "suiButton2");
  ASSERT_TRUE(WaitFor([&] { return !app.launcher.started.empty(); }));
  EXPECT_FALSE(app.window().isVisible());
  EXPECT_THAT(ReadFile(app.folders.settings_file()), HasSubstr("Stop_Time=300"));

  ASSERT_TRUE(DesktopLauncher().StartProgram(app.launcher.started.front()));
  EXPECT_TRUE(
      WaitFor([&] { return FileExists(app.folders.program / "update/VelarionAPUpdate.exe.ran"); }));
}

TEST(UpdateDialog, HiddenRouteFetchesSingleFiles) {
  RunningApp app;
  const UpdateMaker maker;
  Announce(app, "VelarionAPUpdate.exe");
  maker.Publish(app.service.data() / "uploadfile/parvelletrailvista3_2/VelarionAPUpdate.exe", "x");
  app.Start().workspace().update_key = maker.PublicKey();

  Find<QAction>(*ShownWindow("TForm8"), "suiButton1").trigger();
  ASSERT_TRUE(WaitFor([&] { return !app.window().isVisible(); }));
  EXPECT_THAT(app.launcher.started,
              ElementsAre(app.folders.program / "update/VelarionAPUpdate.exe"));
}

TEST(UpdateDialog, StaysAwayWithoutAnUpdateAndTheArchiveTestsAreSafe) {
  RunningApp app;
  app.Start();
  EXPECT_FALSE(ShownWindow("TForm8"));

  const auto list_test = app.folders.program / "list_test.zip";
  app.folder.Write(list_test, MakeZip({{"a", "1"}, {"b/c", "2"}}));
  app.Trigger("suiButton8");
  app.folder.Write(list_test, MakeZip({{"a", "1"}, {"up", "..", true}}));
  app.Trigger("suiButton8");
  app.folder.Write(app.folders.program / "unpack_test.zip",
                   MakeZip({{"b", "1"}, {"../escaped", "1"}}));
  app.Trigger("suiButton9");
  EXPECT_THAT(app.prompts.messages,
              ElementsAre("a", "b/c", HasSubstr("up is a link"), HasSubstr("outside the folder")));
  EXPECT_FALSE(FileExists(app.folder / "escaped"));
  EXPECT_FALSE(FileExists(app.folders.program / "b"));
}

}  // namespace
}  // namespace velarion
