/*
 * Checks the five column widths of the history table for wide and narrow tables.
 */
#include <gmock/gmock.h>

#include "app/main_window/history_widths.h"

namespace velarion {
namespace {

using testing::ElementsAre;

TEST(HistoryColumnWidths, FollowTheTableAndTheMode) {
  // With the last argument true, the fifth column shares the fourth's room: 240 becomes 120 and
  // 120 at width 654.
  EXPECT_THAT(HistoryColumnWidths(457, true, false), ElementsAre(85, 130, 130, 83, 0));
  EXPECT_THAT(HistoryColumnWidths(457, true, true), ElementsAre(105, 130, 130, 35, 35));
  EXPECT_THAT(HistoryColumnWidths(654, false, true), ElementsAre(130, 130, 130, 120, 120));
  EXPECT_THAT(HistoryColumnWidths(654, false, false), ElementsAre(130, 130, 130, 240, 0));
}

// A shown column shrinks to 1 at the least, as 0 is a hidden one.
TEST(HistoryColumnWidths, KeepEveryShownColumnInANarrowTable) {
  EXPECT_THAT(HistoryColumnWidths(200, true, true), ElementsAre(21, 130, 130, 1, 1));
  EXPECT_THAT(HistoryColumnWidths(200, true, false), ElementsAre(1, 130, 130, 1, 0));
  EXPECT_THAT(HistoryColumnWidths(200, false, false), ElementsAre(1, 130, 130, 1, 0));
}

}  // namespace
}  // namespace velarion
