/*
 * Cuts a small track through the real cutter window and compares the saved file byte for byte. The
 * fixture opens the track, lets the test work the page through CutterUser, then saves and closes.
 * Points are clicked and dragged at the pixels of their positions, so the steps must wait until
 * the map is drawn. The expected files are put together from the records of the original track.
 */
#include <gmock/gmock.h>

#include <QRadioButton>

#include "app/support/running_app.h"
#include "base/files.h"
#include "support/file_faults.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Ten points in a zigzag to the east.
GeoPoint Point(int number) { return {25.0 + 0.002 * (number % 2), 121.5 + 0.002 * number}; }

// Even points lie at latitude 25.0 and odd ones at 25.002, a minute apart. Point 3 is at 25.002,
// 121.506.
std::string Zigzag() {
  TrackBuilder track = TrackBuilder().Start({2024, 5, 1, 8, 0, 0}, Point(0));
  for (int number = 1; number < 10; ++number) track.Add({{2024, 5, 1, 8, number}, Point(number)});
  return track.bytes();
}

// The cutter's window, worked with the mouse.
struct CutterUser {
  explicit CutterUser(QWidget& shown)
      : window(shown), page(*dynamic_cast<WebView*>(&Find(shown, "CppWebBrowser1"))) {
    WaitForPage();
  }

  // A function of its own, since ASSERT_TRUE returns from the function it stands in and cannot be
  // used in a constructor.
  void WaitForPage() {
    ASSERT_TRUE(page.WaitUntilLoaded() && page.WaitUntilMapIsDrawn());
    EXPECT_THAT(page.Faults(), IsEmpty());
  }

  void ChooseMode(const char* name) { Find<QRadioButton>(window, name).click(); }
  void ClickControl(const std::string& title) {
    page.Click(page.CentreOf("[title='" + title + "']"));
  }

  // Drags the marker with that picture by its lower end, or by its middle when it is a dot.
  void Drag(const char* icon, GeoPoint to, const std::string& input, QPoint grip = {}) {
    // The marker can be dragged once its coordinate has been written to the input and the map has
    // settled.
    ASSERT_TRUE(page.WaitUntil(input + ".value != ''") && page.WaitUntilMapIsDrawn());
    // Kept in the page, so that the last wait can tell a drag that moved the marker from one that
    // missed it.
    page.Evaluate("window.before = " + input + ".value");
    // The grip is added at both ends and so cancels out: the marker's position, not the pointer,
    // lands on the target.
    page.Drag(page.PixelOf(page.Map().MarkersWith(icon).at(0)) + grip, page.PixelOf(to) + grip);
    ASSERT_TRUE(page.WaitUntil(input + ".value != before"));
  }

  // The ends may be given in either order: 7 and 5 mark the points 5, 6 and 7.
  void MarkStretch(int first, int last) {
    ClickControl("Start Point");
    Drag("marker1.png", Point(first), "S_Lon", {0, -15});
    ClickControl("End Point");
    Drag("marker2.png", Point(last), "E_Lon", {0, -15});
  }

  void Press(const char* button) {
    Screenshot(window, testing::UnitTest::GetInstance()->current_test_info()->name());
    Click(window, button);
    // Without this wait the next step could work on a page that is still being rebuilt.
    WaitForPage();
  }

  QWidget& window;
  PageProbe page;
};

struct Cutter : testing::Test {
  // Opens the track and the cutter, and saves after `act`.
  void CutAndSave(const std::function<void(CutterUser&)>& act) {
    app.Start();
    // The answer to the file dialog must be ready before the click that opens it. In the same way,
    // WhenShown is set up before SpeedButton8 opens the cutter.
    app.prompts.chosen_files = {{file}};
    app.Click("SpeedButton14");
    app.WhenShown("TCutMap", [&](QWidget& window) {
      CutterUser user(window);
      act(user);
      // Set after the test's own steps, which may have used up or replaced the answers.
      app.prompts.answers = {true};
      Click(window, "Save");
      Click(window, "Close");
    });
    app.Click("SpeedButton8");
    app.WaitForMap();
  }

  // The saved file, if it holds just these of the points, each record as it was.
  std::string FileWith(std::initializer_list<int> points) const {
    // The first 32 bytes are kept as they are, and 16 bytes follow for each point. Point 3 starts
    // at 32 + 48 = 80.
    std::string kept = bytes.substr(0, 32);
    for (const int point : points) kept += bytes.substr(32 + 16 * point, 16);
    return kept;
  }

  RunningApp app{{.professional = true}};
  const std::string bytes = Zigzag();
  // Declared after app and bytes, since it is initialised from both.
  const std::filesystem::path file = app.folder.Write("logger/trip.pvx", bytes);
};

TEST_F(Cutter, DeletesAStretchAfterARestore) {
  CutAndSave([](CutterUser& user) {
    user.MarkStretch(1, 2);
    user.Press("Run");
    // Ten points less two leave eight. The last one appears twice, as the latitudes in
    // StraightensAStretch show, which makes nine.
    EXPECT_EQ(user.page.Map().lines.at(0).points.size(), 9U);
    user.Press("Restore");
    user.MarkStretch(7, 5);
    user.Press("Run");
  });
  EXPECT_EQ(ReadFile(file), FileWith({0, 1, 2, 3, 4, 8, 9}));
  EXPECT_EQ(app.workspace().trip.track->points.size(), 8U);
  EXPECT_THAT(app.prompts.messages, ElementsAre("Save success"));
}

TEST_F(Cutter, KeepsAStretch) {
  CutAndSave([](CutterUser& user) {
    user.ChooseMode("KeepStretch");
    user.MarkStretch(2, 6);
    user.Press("Run");
  });
  // The decoder would drop the first record kept, so a segment opener goes before it.
  const std::string saved = ReadFile(file);
  // Bytes 16 to 31 are left out of the comparison, because the segment opener is new there.
  EXPECT_EQ(saved.substr(0, 16), bytes.substr(0, 16));
  EXPECT_EQ(saved.substr(32), FileWith({2, 3, 4, 5, 6}).substr(32));
  EXPECT_EQ(app.workspace().trip.track->points.front().position, Point(2));
}

TEST_F(Cutter, StraightensAStretch) {
  CutAndSave([](CutterUser& user) {
    user.ChooseMode("StraightenStretch");
    user.MarkStretch(2, 6);
    user.Press("Run");
  });
  // Only the records between the ends have moved.
  const std::string saved = ReadFile(file);
  ASSERT_EQ(saved.size(), bytes.size());
  // Puts the saved bytes 80 to 127, the records 3 to 5, into the original. The result equals the
  // saved file only if nothing else has changed.
  EXPECT_EQ(saved, std::string(bytes).replace(32 + 16 * 3, 16 * 3, saved, 32 + 16 * 3, 16 * 3));
  std::vector<double> latitudes;
  for (const TrackPoint& point : app.workspace().trip.track->points) {
    latitudes.push_back(point.position.latitude);
  }
  EXPECT_THAT(latitudes, ElementsAre(25, 25.002, 25, 25, 25, 25, 25, 25.002, 25, 25.002, 25.002));
}

TEST_F(Cutter, DeletesSinglePoints) {
  CutAndSave([](CutterUser& user) {
    user.ChooseMode("DeletePoints");
    // The second click on point 5 takes its mark off.
    for (const auto& [point, marks] : {std::pair{3, "1"}, {5, "2"}, {8, "3"}, {5, "2"}}) {
      ASSERT_TRUE(user.page.WaitUntilMapIsDrawn());
      // Two pixels beside the point, so the click need not hit it exactly.
      user.page.Click(user.page.PixelOf(Point(point)) + QPoint(2, 2));
      ASSERT_TRUE(user.page.WaitUntil(std::string("Jump.value == ") + marks));
    }
    user.Press("Run");
  });
  EXPECT_EQ(ReadFile(file), FileWith({0, 1, 2, 4, 5, 6, 7, 9}));
}

TEST_F(Cutter, DeletesInsideACircle) {
  CutAndSave([](CutterUser& user) {
    user.MarkStretch(1, 2);
    user.ChooseMode("DeleteCircle");
    // Changing the mode must remove the two stretch markers set before.
    ASSERT_TRUE(user.page.WaitUntil("markers.length == 0"));
    user.ClickControl("Range");
    user.Drag("Newpic/secondOnC.png", Point(6), "Circle_Lon");
    // The handle is 0.0035 degrees east of point 6, about 353 m at this latitude. Points 5 and 7
    // are some 300 m from the centre and are deleted; 4 and 8 are about 404 m away and stay.
    user.Drag("Newpic/secondOn.png", {25.0, 121.5155}, "Circle_rate");
    EXPECT_NEAR(user.page.Number("Number(Circle_rate.value)"), 353, 15);
    user.Press("Run");
  });
  EXPECT_EQ(ReadFile(file), FileWith({0, 1, 2, 3, 4, 8, 9}));
}

TEST_F(Cutter, MarksComeInOrderAndAFailedSaveSaysSo) {
  // Lives outside the steps because the save comes after they have returned, and the disk must
  // still be full then.
  std::optional<FileFaults> faults;
  CutAndSave([&](CutterUser& user) {
    FakePrompts& prompts = app.prompts;
    EXPECT_EQ(user.page.Map().type, "hybrid");
    user.ClickControl("End Point");
    ASSERT_TRUE(WaitFor([&] { return !prompts.messages.empty(); }));

    user.MarkStretch(2, 6);
    prompts.questions.clear();
    prompts.answers = {true};
    ASSERT_TRUE(user.page.WaitUntilMapIsDrawn());
    // Clicks on both markers. Only one question may come, and only the end may vanish: the start
    // cannot be deleted while an end is set.
    for (const int point : {2, 6}) user.page.Click(user.page.PixelOf(Point(point)) - QPoint(0, 15));
    ASSERT_TRUE(WaitFor([&] { return !prompts.questions.empty(); }));
    ASSERT_TRUE(user.page.WaitUntil("E_Lat.value == '' && S_Lat.value != ''"));
    EXPECT_THAT(prompts.questions, ElementsAre("Delete?"));

    user.ClickControl("End Point");
    ASSERT_TRUE(user.page.WaitUntil("E_Lat.value != ''"));
    user.Press("Run");
    faults.emplace(app.folder / "logger", FileFaults::FullDisk());
  });
  EXPECT_THAT(app.prompts.messages,
              ElementsAre("Please give me a Start Point", HasSubstr("No space left")));
  // The failed save must leave the original track untouched.
  EXPECT_EQ(ReadFile(file), bytes);
}

}  // namespace
}  // namespace velarion
