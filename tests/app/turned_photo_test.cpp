#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QImage>
#include <QTableView>
#include <QWebEngineView>
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "app/support/page_probe.h"
#include "app/support/running_app.h"
#include "support/jpeg_builder.h"
#include "support/track_builder.h"

namespace velarion {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// The four quarters of a picture, as the eye sorts them: top left, top right, bottom left,
// bottom right, each one of "red", "green", "blue", "yellow".
using Quarters = std::array<std::string, 4>;

std::string ColourName(QColor colour) {
  const struct {
    const char* name;
    QColor colour;
  } known[] = {{"red", Qt::red}, {"green", Qt::green}, {"blue", Qt::blue}, {"yellow", Qt::yellow}};
  const auto distance = [&](QColor other) {
    return std::abs(colour.red() - other.red()) + std::abs(colour.green() - other.green()) +
           std::abs(colour.blue() - other.blue());
  };
  const auto* nearest = std::ranges::min_element(
      known, [&](const auto& a, const auto& b) { return distance(a.colour) < distance(b.colour); });
  return distance(nearest->colour) < 150 ? nearest->name : colour.name().toStdString();
}

Quarters QuartersOf(const QImage& image, QRect box) {
  Quarters quarters;
  for (int i = 0; i < 4; ++i) {
    const QPoint at(box.x() + box.width() * (1 + 2 * (i % 2)) / 4,
                    box.y() + box.height() * (1 + 2 * (i / 2)) / 4);
    quarters[i] = ColourName(image.pixelColor(at));
  }
  return quarters;
}

// The photos show four flat quarters: red and green above, blue and yellow below.
class TurnedPhoto : public testing::Test {
 protected:
  void StartWithTrip() {
    app.Start();
    app.prompts.chosen_files.push_back({track});
    app.Trigger("BitBtn1");
    ASSERT_TRUE(Page().WaitUntilMapIsDrawn());
    app.prompts.chosen_files.push_back(photos);
    app.Trigger("BitBtn5");
    ASSERT_TRUE(Page().WaitUntilMapIsDrawn());
    ASSERT_THAT(Page().Map().MarkersWith("GIS3.png"), SizeIs(2));
  }

  PageProbe Page() { return PageProbe(app.window().map()); }

  // From the list, which also opens its photo window on the map.
  void ShowSecondPhoto() {
    DoubleClickCell(app.Find<QTableView>("StringGrid2"), 1, 1);
    ASSERT_TRUE(app.Find("Comment").isVisible());
  }

  // The picture that `selector` finds on the map page, once it has come: as the element holds it
  // and, when the window has painted it, as the user sees it. A picture squeezed into another
  // shape keeps its quarters where they are.
  Quarters Shown(const std::string& selector) {
    app.Click("SpeedButton2");
    PageProbe page = Page();
    const std::string picture = fmt::format("document.querySelector('{}')", selector);
    if (!page.WaitUntil(fmt::format("{0} && {0}.complete && {0}.naturalWidth", picture))) {
      ADD_FAILURE() << "no picture comes at " << selector;
      return {};
    }
    const std::string drawn = page.Text(fmt::format(R"((picture => {{
      const canvas = document.createElement('canvas');
      canvas.width = picture.naturalWidth;
      canvas.height = picture.naturalHeight;
      canvas.getContext('2d').drawImage(picture, 0, 0);
      return canvas.toDataURL('image/png').split(',')[1];
    }})({}))",
                                                    picture));
    const QImage held =
        QImage::fromData(QByteArray::fromBase64(QByteArray::fromStdString(drawn)), "PNG");
    EXPECT_FALSE(held.isNull()) << selector;
    const Quarters quarters = QuartersOf(held, held.rect());

    const QVariantList box = page.Evaluate(fmt::format(R"((picture => {{
      const box = picture.getBoundingClientRect();
      return [box.x, box.y, box.width, box.height];
    }})({}))",
                                                       picture))
                                 .toList();
    const QRect place = box.size() == 4 ? QRectF(box[0].toDouble(), box[1].toDouble(),
                                                 box[2].toDouble(), box[3].toDouble())
                                              .toRect()
                                        : QRect();
    // The engine hands its frames to the widget a while after the page has drawn them.
    Quarters painted;
    EXPECT_TRUE(WaitFor([&] {
      painted = QuartersOf(app.window().map().engine_view().grab().toImage(), place);
      return painted == quarters;
    })) << selector
        << " is painted as " << testing::PrintToString(painted);
    return quarters;
  }

  // The photo window, opened on the photo's marker, and the photo's thumbnail below the map.
  Quarters InPhotoWindow() { return Shown(".leaflet-popup img"); }
  Quarters Thumbnail() { return Shown(R"(img[title="b.jpg"])"); }

  // The reduced copy that the photo window is meant to show.
  Quarters CopyOnDisk(size_t row) {
    const QImage copy(QString::fromStdString(
        app.workspace().trip.photos.at(row).copies.value().reduced.string()));
    EXPECT_FALSE(copy.isNull());
    return QuartersOf(copy, copy.rect());
  }

  // The preview, and with it the turns, wants the advanced settings.
  RunningApp app{{.settings = "[Generate]\nCheck6=1\n", .professional = true}};
  const std::filesystem::path track =
      app.folder.Write("trip.pvx", TrackBuilder().Start().Walk(60, 10, {0.001, 0.001}).bytes());
  const std::vector<std::filesystem::path> photos = {
      app.folder.Write("photos/a.jpg",
                       MakeJpeg({.size = {320, 240}, .capture_time = "2024:05:01 08:02:00"})),
      app.folder.Write("photos/b.jpg",
                       MakeJpeg({.size = {320, 240}, .capture_time = "2024:05:01 08:06:00"}))};
};

// Each turn rewrites the photo and its copies under the names that they had. The map page shows
// them as they are now, in the photo window that the turn opens and in its thumbnail, whichever
// form of them it has seen before: the first, or a turned one that pages written anew showed.
TEST_F(TurnedPhoto, TheMapShowsEachTurnOfThePicture) {
  ASSERT_NO_FATAL_FAILURE(StartWithTrip());
  ASSERT_NO_FATAL_FAILURE(ShowSecondPhoto());
  const Quarters upright = {"red", "green", "blue", "yellow"};
  ASSERT_EQ(InPhotoWindow(), upright);
  ASSERT_EQ(Thumbnail(), upright);

  const auto turn = [&](const char* button) {
    return [this, button] {
      app.Click("SpeedButton4");
      app.Click(button);
    };
  };
  const struct {
    const char* what;
    std::function<void()> act;
    Quarters shown;
  } steps[] = {
      {"turned right", turn("right_rotate"), {"blue", "red", "yellow", "green"}},
      {"pages written anew",
       [&] {
         app.Trigger("GMap");
         ASSERT_TRUE(Page().WaitUntilMapIsDrawn());
         ShowSecondPhoto();
       },
       {"blue", "red", "yellow", "green"}},
      {"turned back", turn("leftt_rotate"), upright},
      {"turned over", turn("recerse"), {"yellow", "blue", "green", "red"}},
      {"turned over again", turn("recerse"), upright},
  };
  int number = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    ASSERT_EQ(CopyOnDisk(1), step.shown);
    EXPECT_EQ(InPhotoWindow(), step.shown);
    Screenshot(app.window(), fmt::format("turned_photo_{}", ++number));
    EXPECT_EQ(Thumbnail(), step.shown);
  }
  EXPECT_THAT(Page().Faults(), IsEmpty());
}

}  // namespace
}  // namespace velarion
