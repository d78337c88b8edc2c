#pragma once

#include <QPoint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/web/web_view.h"
#include "base/geo_point.h"
#include "support/fakes.h"

namespace velarion {

// Keeps the event loop running until `condition` holds. False after a generous limit.
[[nodiscard]] bool WaitFor(const std::function<bool()>& condition);

// What a page's map shows.
struct ShownMap {
  struct Marker {
    GeoPoint position;
    std::string icon;  // the picture's path in the service: "S.png", "Newpic/play0.png"
    bool draggable = false;
  };
  struct Shape {
    std::vector<GeoPoint> points;
    std::string colour;  // "#FF69B4"
    int weight = 0;
  };
  struct InfoWindow {
    GeoPoint position;
    std::string text;  // as the user reads it
    std::string html;
  };

  std::string type;  // "roadmap"; empty when the page has no map
  int zoom = 0;
  GeoPoint centre;
  GeoPoint south_west;
  GeoPoint north_east;

  // Each in the order in which they were put on the map.
  std::vector<Marker> markers;
  std::vector<Shape> lines;
  std::vector<Shape> polygons;
  std::vector<InfoWindow> info_windows;

  bool Covers(GeoPoint point) const;
  std::vector<GeoPoint> MarkersWith(std::string_view icon) const;
};

// Looks into, and acts on, the page that a WebView shows.
class PageProbe {
 public:
  explicit PageProbe(WebView& view) : view_(view) {}

  [[nodiscard]] bool WaitUntilLoaded();

  // Waits until a script expression is true.
  [[nodiscard]] bool WaitUntil(std::string_view expression);

  // Waits until the map has come to rest and all its outlines are painted. It must be in view.
  [[nodiscard]] bool WaitUntilMapIsDrawn();

  QVariant Evaluate(std::string_view script) { return view_.Evaluate(script); }
  std::string Text(std::string_view script) { return Evaluate(script).toString().toStdString(); }
  double Number(std::string_view script) { return Evaluate(script).toDouble(); }

  ShownMap Map();

  // The script errors so far, and every picture or script that the page asked for in vain.
  std::vector<std::string> Faults();

  // Places in the view's pixels. CentreOf takes a CSS selector, and scrolls to the element.
  QPoint CentreOf(std::string_view selector);
  QPoint PixelOf(GeoPoint position);

  // Real mouse events. The page gets them a moment later, so wait for their effect.
  void Click(QPoint place);
  void Drag(QPoint from, QPoint to);

 private:
  QWidget* InputWidget();

  WebView& view_;
};

struct PageWindow {
  FakeLauncher launcher;
  WebView view{launcher};
};

// A page file in a window of its own; loaded once the constructor has returned. Its service is the
// one that the page names: start a LocalService first, and write the page with its settings.
class TestPage : public PageWindow, public PageProbe {
 public:
  explicit TestPage(const std::filesystem::path& file, QSize size = {1000, 700});
};

}  // namespace velarion
