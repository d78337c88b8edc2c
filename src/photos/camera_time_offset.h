#pragma once

#include "base/date_time.h"

namespace velarion {

// How far the camera's clock runs ahead of UTC. Months are calendar months, so 31 January
// plus one month is the last day of February.
struct CameraTimeOffset {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const CameraTimeOffset&) const = default;
};

// Both step from years down to seconds, so at the end of a month one does not undo the other.
DateTime ApplyCameraTimeOffset(DateTime utc, const CameraTimeOffset& offset);
DateTime RemoveCameraTimeOffset(DateTime camera_time, const CameraTimeOffset& offset);

}  // namespace velarion
