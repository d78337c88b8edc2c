/*
 * Shifts a time by a camera's offset, forwards or backwards, through one shared step that differs
 * only in its sign.
 */
#include "photos/camera_time_offset.h"

#include <chrono>

namespace velarion {
namespace {

DateTime Step(DateTime time, const CameraTimeOffset& offset, int sign) {
  namespace chrono = std::chrono;
  // Moving 31 January on by one month and then back gives 28 January in a common year.
  time = AddMonths(AddMonths(time, sign * 12 * offset.year), sign * offset.month);
  return time + sign * (chrono::days(offset.day) + chrono::hours(offset.hour) +
                        chrono::minutes(offset.minute) + chrono::seconds(offset.second));
}

}  // namespace

DateTime ApplyCameraTimeOffset(DateTime utc, const CameraTimeOffset& offset) {
  return Step(utc, offset, 1);
}

DateTime RemoveCameraTimeOffset(DateTime camera_time, const CameraTimeOffset& offset) {
  return Step(camera_time, offset, -1);
}

}  // namespace velarion
