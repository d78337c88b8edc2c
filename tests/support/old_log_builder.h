#pragma once

#include <string>

#include "base/date_time.h"
#include "base/geo_point.h"

namespace velarion {

struct OldLogPoint {
  DateTime utc;
  GeoPoint position = {24.5, 121.25};
  double height = 100;  // metres above the ellipsoid
  int speed = 10;       // metres a second
  bool has_fix = true;
  bool tag = false;
  bool bit15 = true;
};

// The 19 bytes in which the serial logger stores the point.
std::string OldLogBytes(const OldLogPoint& point);

// `count` records, a second and some ten metres apart.
std::string OldLogWalk(DateTime start, int count);

}  // namespace velarion
