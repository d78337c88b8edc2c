/*
 * Loads a built track into the running program, exports it once per entry of the format list and
 * tells the formats apart by their first bytes. It then writes a KMZ file through another button,
 * which also opens the result, and repeats that with a folder that does not exist.
 */
#include <gmock/gmock.h>

#include <QComboBox>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ExportBox, EachItemWritesItsOwnFormat) {
  RunningApp app({.professional = true});
  app.Start();
  EXPECT_FALSE(app.Find("ConvertToNMEA").isEnabled());
  app.prompts.chosen_files = {{app.folder.Write("a.pvx", TrackBuilder().Start().Walk(9).bytes())}};
  app.Click("SpeedButton14");
  app.Click("SpeedButton4");
  // Messages from loading are dropped, so the check for none below covers the exports alone.
  app.prompts.messages.clear();

  const std::filesystem::path file = app.folder / "out.shp";
  auto& list = app.Find<QComboBox>("cboFileTypeList");
  std::vector<std::string> starts;
  for (int item = 0; item < list.count(); ++item) {
    list.setCurrentIndex(item);
    app.prompts.chosen_files = {{file}};
    app.Click("ConvertToNMEA");
    const std::string bytes = ReadFile(file);
    // A shapefile begins with a zero byte and has its shape type at byte 32.
    starts.push_back(bytes[0] == 0 ? "shape " + std::to_string(bytes[32]) : bytes.substr(0, 2));
  }
  EXPECT_THAT(starts,
              ElementsAre("Oz", "$G", "Da", "<?", "$G", "AX", "PK", "shape 11", "shape 13"));
  Screenshot(app.window(), "export_box");

  app.prompts.chosen_files = {{app.folder / "earth.kmz"}};
  app.Click("SpeedButton9");
  EXPECT_THAT(app.launcher.opened, ElementsAre(app.folder / "earth.kmz"));
  EXPECT_THAT(app.prompts.messages, IsEmpty());

  app.prompts.chosen_files = {{app.folder / "missing/earth.kmz"}};
  app.Click("SpeedButton9");
  EXPECT_THAT(app.prompts.messages, ElementsAre(testing::StartsWith("Cannot write")));
  // Still 1 from before: a failed write opens nothing.
  EXPECT_EQ(app.launcher.opened.size(), 1);
}

}  // namespace
}  // namespace velarion
