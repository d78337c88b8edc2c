// The camera time offset: its calendar steps, and the file in each photo folder that keeps it.

#include "photos/camera_time_offset.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "photos/offset_store.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::HasSubstr;

DateTime At(const CivilTime& time) { return MakeDateTime(time).value(); }

TEST(CameraTimeOffset, StepsFromYearsDownToSecondsAndStaysInShortMonths) {
  struct Case {
    CivilTime from;
    CameraTimeOffset offset;
    CivilTime applied;
  };
  const Case cases[] = {
      {{2024, 1, 31, 8, 30, 5}, {.month = 1}, {2024, 2, 29, 8, 30, 5}},
      {{2023, 1, 31, 8}, {.month = 1}, {2023, 2, 28, 8}},
      // A year is twelve months, stepped before the month: 28 February, then 28 March.
      {{2016, 2, 29, 10}, {.year = 1, .month = 1}, {2017, 3, 28, 10}},
      {{2024, 2, 29, 10}, {.year = -1}, {2023, 2, 28, 10}},
      {{2024, 3, 1, 0, 0, 0},
       {.day = -1, .hour = 25, .minute = -61, .second = 59},
       {2024, 2, 29, 23, 59, 59}},
      {{2024, 12, 31, 23, 0, 0}, {.hour = 8}, {2025, 1, 1, 7, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << "-" << c.from.day);
    EXPECT_EQ(ApplyCameraTimeOffset(At(c.from), c.offset), At(c.applied));
  }

  // Taking off is not always the inverse at the end of a month.
  const CameraTimeOffset month{.month = 1};
  EXPECT_EQ(RemoveCameraTimeOffset(ApplyCameraTimeOffset(At({2024, 3, 31, 9}), month), month),
            At({2024, 3, 30, 9}));
  const CameraTimeOffset hours{.day = 1, .hour = -3, .minute = 7};
  EXPECT_EQ(RemoveCameraTimeOffset(ApplyCameraTimeOffset(At({2024, 3, 31, 9}), hours), hours),
            At({2024, 3, 31, 9}));
}

TEST(OffsetFile, KeepsAllSixInOrderAndReadsWhatIsNoIntegerAsNothing) {
  const TempFolder folder;
  EXPECT_FALSE(ReadOffsetFile(folder.path()));

  const CameraTimeOffset offset{.month = 1, .day = 2, .hour = -3, .minute = 4, .second = -5};
  WriteOffsetFile(folder.path(), offset);
  const std::filesystem::path file = folder / "Photo_Time_Interval.ini";
  EXPECT_THAT(
      ReadFile(file),
      HasSubstr("[Time]\r\nYear=0\r\nMonth=1\r\nDay=2\r\nHour=-3\r\nMinute=4\r\nSecond=-5"));
  EXPECT_EQ(ReadOffsetFile(folder.path()), offset);

  // Another program's lines stay, and a file that holds the offset already is not written.
  const std::string odd = "[Time]\r\nHour=abc\r\nDay=70000\r\nNote=mine\r\n[Other]\r\nA=1\r\n";
  folder.Write("Photo_Time_Interval.ini", odd);
  const CameraTimeOffset read{.day = 4464};  // cut to 16 bits
  EXPECT_EQ(ReadOffsetFile(folder.path()), read);
  WriteOffsetFile(folder.path(), read);
  EXPECT_EQ(ReadFile(file), odd);

  WriteOffsetFile(folder.path(), offset);
  EXPECT_EQ(ReadOffsetFile(folder.path()), offset);
  EXPECT_THAT(ReadFile(file),
              testing::AllOf(HasSubstr("Note=mine\r\n"), HasSubstr("[Other]\r\nA=1")));
}

}  // namespace
}  // namespace velarion
