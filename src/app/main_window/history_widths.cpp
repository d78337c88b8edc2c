/*
 * Gives the two time columns a fixed width and the others a percentage of what 290 pixels leave.
 * At 1290 pixels, 1000 are spare, so the full track history gets 340, 130, 130, 330 and 330.
 */
#include "app/main_window/history_widths.h"

#include <algorithm>

namespace velarion {
namespace {

constexpr int kTimeWidth = 130;
constexpr int kFixedWidths = 290;  // the two times, and room for the rest

int Part(int spare, int percent) { return spare * percent / 100; }  // truncated toward zero

}  // namespace

std::array<int, 5> HistoryColumnWidths(int width, bool photo_history, bool professional) {
  const int spare = width - kFixedWidths;
  std::array<int, 5> widths;
  if (!photo_history) {
    widths = professional
                 ? std::array{Part(spare, 33) + 10, kTimeWidth, kTimeWidth, Part(spare, 33),
                              Part(spare, 33)}
                 : std::array{Part(spare, 33) + 10, kTimeWidth, kTimeWidth, Part(spare, 66), 0};
  } else if (professional) {
    widths = {Part(spare, 33) + 50, kTimeWidth, kTimeWidth, Part(spare, 33) - 20,
              Part(spare, 33) - 20};
  } else {
    widths = {Part(spare, 50) + 2, kTimeWidth, kTimeWidth, Part(spare, 50), 0};
  }
  // Below 290 pixels the spare width is negative: at 200, 33 percent of -90 is -29. The last
  // column keeps its 0 in the basic mode.
  for (size_t column = 0; column < widths.size(); ++column) {
    if (column < 4 || professional) widths[column] = std::max(widths[column], 1);
  }
  return widths;
}

}  // namespace velarion
