#include <gmock/gmock.h>

#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/jpeg_builder.h"
#include "support/run_program.h"
#include "support/source_tree.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

const fs::path kSample = SourceTree() / "samples/north-coast.pvx";

void ChooseSecondDay(QWidget& chooser) {
  Click(chooser, "Button1");
  Find<QTreeWidget>(chooser, "ListView1").topLevelItem(1)->setCheckState(0, Qt::Checked);
  Click(chooser, "Button1");
}

// As ExifTool reads them, in name order.
std::vector<std::string> Positions(const fs::path& folder) {
  const std::string output =
      RunProgram("exiftool", {"-q", "-n", "-T", "-fileOrder", "FileName", "-GPSPosition", folder})
          .output;
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = output.find('\n', start)) != std::string::npos;
       start = end + 1)
    lines.push_back(output.substr(start, end - start));
  return lines;
}

// Three photos of the sample's second day, by a camera that runs eight hours ahead of UTC.
struct PhotosInWindow : testing::Test {
  void SetUp() override {
    for (const char* time : {"2024:05:05 08:56:30", "2024:05:05 09:49:30", "2024:05:05 10:51:20"}) {
      photos.push_back(app.folder.Write("photos/IMG_" + std::to_string(photos.size() + 1) + ".JPG",
                                        MakeJpeg({.capture_time = time})));
    }
  }

  void OpenTrackAndPhotos() {
    app.prompts.chosen_files = {{kSample}};
    app.WhenShown("TForm16", ChooseSecondDay);
    app.Click("SpeedButton14");
    app.prompts.chosen_files = {photos};
    app.Trigger("BitBtn5");
  }

  RunningApp app;
  std::vector<fs::path> photos;
};

TEST_F(PhotosInWindow, TheClockIsSetMatchedSavedAndAllOfItLastsIntoTheNextRun) {
  app.Start();
  app.prompts.answers = {false};  // no photos at once
  OpenTrackAndPhotos();
  EXPECT_THAT(app.prompts.messages,
              ElementsAre("All Photos combine nothing, Please Check Camera Time !"));
  EXPECT_TRUE(WaitFor([&] { return app.Find("TimeCorrect").isVisible(); }));
  Screenshot(app.window(), "time_page");

  for (int i = 0; i < 8; ++i) app.Click("suiArrowButton7");
  EXPECT_EQ(app.workspace().camera_offset.hour, 8);
  EXPECT_THAT(ReadFile(photos[0].parent_path() / "Photo_Time_Interval.ini"), HasSubstr("Hour=8"));
  app.prompts.messages.clear();
  app.prompts.answers = {true};  // save the positions
  app.Click("BitBtn25");
  EXPECT_THAT(app.prompts.messages, ElementsAre("Save Geotagging Location tags"));
  EXPECT_EQ(Positions(photos[0].parent_path()),
            (std::vector<std::string>{"25.1313055555556 121.740652777778",
                                      "25.1092916666667 121.844672222222",
                                      "25.0435027777778 121.75815"}));

  auto& grid = app.Find<QTableView>("StringGrid2");
  ASSERT_TRUE(grid.isVisible());
  const QPoint second = grid.visualRect(grid.model()->index(1, 1)).center();
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, second);
  app.window().ShowPage(MainPage::kComment);
  auto& memo = app.Find<QPlainTextEdit>("Memo2");
  memo.setFocus();
  QTest::keyClicks(&memo, "Harbour <b>at noon</b>");
  app.Click("Save_comment");
  Screenshot(app.window(), "comment_page");
  app.Close();

  app.Start();
  EXPECT_EQ(app.workspace().camera_offset.hour, 8);
  app.prompts.messages.clear();
  app.prompts.answers = {false, false};
  OpenTrackAndPhotos();
  EXPECT_THAT(app.prompts.messages, testing::IsEmpty());
  const PhotoGrid& listed = app.workspace().trip.photos;
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ(listed[1].description, "Harbour <b>at noon</b>");
  EXPECT_TRUE(listed[0].position && listed[1].position && listed[2].position);
}

}  // namespace
}  // namespace velarion
