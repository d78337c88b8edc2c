#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/support/page_probe.h"
#include "support/local_service.h"
#include "support/test_workspace.h"

namespace velarion {

// A workspace whose pages load from the real service.
struct ServedPages : testing::Test {
  // Takes the replay's timer over: Step runs the step that is armed, and returns the next delay.
  static void HoldTimer(PageProbe& page) {
    page.Evaluate(R"(
        var realSetTimeout = setTimeout, realClearTimeout = clearTimeout, armed = [];
        setTimeout = function(step, delay) {
          if (step !== count) return realSetTimeout(step, delay);
          armed.push(delay);
          return -1;
        };
        clearTimeout = function(id) { id == -1 ? armed.pop() : realClearTimeout(id); }; 0)");
  }
  static int Step(PageProbe& page) { return page.Number("armed.pop(); count(); armed[0]"); }

  // "speed altitude", from the side column.
  static std::string Readouts(PageProbe& page) {
    return page.Text("sp.value + ' ' + (byId('alt') || byId('alti')).value");
  }

  // The text of the one open info window; empty without one.
  static std::string Info(PageProbe& page) {
    const auto windows = page.Map().info_windows;
    EXPECT_LE(windows.size(), 1);
    return windows.empty() ? "" : windows.front().text;
  }

  // With real mouse events; a marker's picture stands above its position.
  static void ClickMarker(PageProbe& page, GeoPoint position) {
    ASSERT_TRUE(page.WaitUntilMapIsDrawn());
    page.Click(page.PixelOf(position) - QPoint(0, 16));
  }

  GeoPoint Point(size_t row) const { return trip.track->points.at(row).position; }

  LocalService service;
  TestWorkspace test{{}, service.SettingsText()};
  Workspace& workspace = test.workspace;
  Trip& trip = workspace.trip;
};

}  // namespace velarion
