/*
 * Steadies readings that arrive one at a time. Both filters carry state from call to call, so each
 * series needs its own object and must be fed in order.
 */
#include "track/point_filters.h"

#include <cmath>

namespace velarion {

double JumpFilter::Apply(double value, double previous) {
  constexpr int kHeldJumps = 5;
  if (std::abs(value - previous) < smallest_jump_) {
    jumps_up_ = jumps_down_ = 0;
    return value;
  }
  int& jumps = value > previous ? jumps_up_ : jumps_down_;
  // The count is not cleared here, so after the sixth jump others the same way pass at once, until
  // a small change resets both counts.
  return ++jumps <= kHeldJumps ? previous : value;
}

AltitudeSmoother::AltitudeSmoother(double previous_altitude)
    : base_(static_cast<int>(previous_altitude)), last_(base_) {}

double AltitudeSmoother::Apply(double altitude) {
  constexpr int kSteps = 4;
  if (step_ == kSteps) {
    step_ = 0;
    base_ = last_;
  }
  last_ = static_cast<int>(altitude);
  if (last_ == base_) return altitude;
  // From a base of 100, four readings of 104 give 101, 102, 103 and 104; the next call makes 104
  // the base.
  return base_ + static_cast<double>(last_ - base_) * ++step_ / kSteps;
}

}  // namespace velarion
