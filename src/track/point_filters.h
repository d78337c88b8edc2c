#pragma once

namespace velarion {

// Holds a reading at its previous value when it jumps, until it has jumped the same way six times.
class JumpFilter {
 public:
  explicit JumpFilter(double smallest_jump) : smallest_jump_(smallest_jump) {}

  double Apply(double value, double previous);

 private:
  double smallest_jump_;
  int jumps_up_ = 0;
  int jumps_down_ = 0;
};

// A logger that writes four points a second measures its altitude only once a second. This spreads
// each change over four points.
class AltitudeSmoother {
 public:
  explicit AltitudeSmoother(double previous_altitude);

  double Apply(double altitude);

 private:
  int base_;
  int last_;
  int step_ = 0;
};

}  // namespace velarion
