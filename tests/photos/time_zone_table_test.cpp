#include "photos/time_zone_table.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace velarion {
namespace {

using namespace std::chrono_literals;

TEST(TimeZoneTable, RowsAreInBiasOrderWithTheirLabels) {
  const std::span<const TimeZone> zones = TimeZoneTable();
  ASSERT_EQ(zones.size(), 75);
  for (size_t row = 0; row < kUnlistedZoneRow; ++row) {
    const TimeZone& zone = zones[row];
    if (row > 0) {
      EXPECT_LE(zones[row - 1].bias, zone.bias) << row;
    }
    EXPECT_TRUE(zone.name.ends_with(" Time ") || zone.name == "GMT ") << row;
    const int minutes = std::abs(zone.bias);
    const std::string expected =
        zone.bias == 0 ? " (GMT) "
                       : fmt::format(" (GMT{}{:02}:{:02}) ", zone.bias < 0 ? '-' : '+',
                                     minutes / 60, minutes % 60);
    EXPECT_EQ(zone.Label(), expected) << row;
  }
  EXPECT_EQ(zones[45].name, "Yekaterinburg Standard Time ");
  EXPECT_EQ(zones[45].bias, 300);
  EXPECT_EQ(zones[74].bias, 0);
  EXPECT_EQ(zones[74].Label(), "");
  EXPECT_EQ(zones[74].name, "");
}

TEST(TimeZoneTable, ComputerZoneIsTheFirstRowOfItsBias) {
  EXPECT_EQ(FindPcZoneRow(480min), 55);
  EXPECT_EQ(TimeZoneTable()[55].name, "Taipei Standard Time ");
  EXPECT_EQ(FindPcZoneRow(-720min), 0);
  EXPECT_EQ(FindPcZoneRow(0min), 24);
  EXPECT_EQ(FindPcZoneRow(780min), 73);
  EXPECT_EQ(FindPcZoneRow(17min), kUnlistedZoneRow);
}

}  // namespace
}  // namespace velarion
