/*
 * Checks dates written by locale and read back, month arithmetic, and the split of a zone's offset
 * into standard and summer time.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/clock.h"
#include "base/regional_formats.h"

namespace velarion {
namespace {

TEST(RegionalFormats, WritesAndReadsBackEachLocalesDates) {
  const DateTime time = *MakeDateTime({2015, 1, 11, 3, 4, 5});
  const std::pair<const char*, const char*> cases[] = {
      {"C", "2015/01/11 03:04:05"},     {"en_US", "1/11/2015 03:04:05"},
      {"de_DE", "11.01.2015 03:04:05"}, {"zh_TW", "2015/1/11 03:04:05"},
      {"ko_KR", "2015/01/11 03:04:05"}, {"fi_FI", "11.1.2015 03.04.05"},
  };
  for (const auto& [locale, text] : cases) {
    const RegionalFormats formats = RegionalFormats::OfLocale(locale);
    EXPECT_EQ(formats.DateAndTime(time), text);
    // Reading must give back the same moment, so day and month may not change places between
    // locales.
    EXPECT_EQ(formats.ParseDateAndTime(text), time) << locale;
  }
  // The form is right but February has no 30th, so the result is empty and does not roll over into
  // March.
  EXPECT_EQ(RegionalFormats().ParseDateAndTime("2015/02/30 00:00:00"), std::nullopt);
  EXPECT_EQ(RegionalFormats::OfLocale("de_DE").Number("-1.5"), "-1,5");
}

TEST(DateTime, AMonthStepStopsAtTheEndOfAShorterMonth) {
  // 31 March less a month would be 31 February; it stops at the 29th, as 2024 is a leap year, and
  // keeps the hour.
  EXPECT_EQ(ToCivil(AddMonths(*MakeDateTime({2024, 3, 31, 8}), -1)), (CivilTime{2024, 2, 29, 8}));
}

TEST(SystemClock, SeparatesSummerTimeFromTheZoneInBothHemispheres) {
  const struct {
    const char* zone;
    // Both are minutes: -210 is three and a half hours behind UTC. Dublin in January must give 0
    // and 0, although the time zone database can describe its winter as a negative saving.
    int month, standard, daylight;
  } cases[] = {
      {"Europe/Berlin", 1, 60, 0},       {"Europe/Berlin", 7, 60, 60},
      {"Australia/Sydney", 1, 600, 60},  {"Europe/Dublin", 1, 0, 0},
      {"America/St_Johns", 7, -210, 60},
  };
  for (const auto& [zone, month, standard, daylight] : cases) {
    ::setenv("TZ", zone, 1);
    const ZoneOffset offset = SystemClock().ZoneAt(*MakeDateTime({2023, month, 10}));
    EXPECT_EQ(offset.standard.count(), standard) << zone;
    EXPECT_EQ(offset.daylight.count(), daylight) << zone;
  }
  ::unsetenv("TZ");
}

}  // namespace
}  // namespace velarion
