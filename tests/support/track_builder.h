#pragma once

#include <string>
#include <string_view>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "track/track.h"

namespace velarion {

// What the logger knows at one moment.
struct Fix {
  CivilTime utc;  // need not exist
  GeoPoint position;
  int altitude = 100;
  double speed = 10;  // knots
  bool tagged = false;
  bool not_written = false;
};

// Makes the bytes of a logger file. It packs them by itself, so it also checks the reader.
//
//   TrackBuilder().Start({2024, 5, 1, 8, 0, 0}, {25.0, 121.5}).Walk(99).bytes()
//
// is a track of 100 points, the first at 08:00:00 UTC and then one every 10 seconds.
class TrackBuilder {
 public:
  explicit TrackBuilder(std::string_view head = "ParvelleV2.00000");

  // Begins the track, or a further segment, so that its first point is this one: a record of 32
  // seconds earlier is added for the decoder to drop.
  TrackBuilder& Start(CivilTime utc = {2024, 5, 1, 8, 0, 0}, GeoPoint position = {25.0, 121.5});

  // Adds `count` records, each so many seconds and degrees on from the last.
  TrackBuilder& Walk(int count, int seconds = 10, GeoPoint step = {0.001, 0});

  TrackBuilder& Add(const Fix& fix);
  TrackBuilder& AddBlank();

  // The last fix, so much later and further on, and without its tag.
  Fix Next(int seconds = 10, GeoPoint step = {0.001, 0}) const;

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int layout_;
  Fix last_;
};

// The rows that the program shows for these bytes when it keeps every point.
TrackGrid TrackGridOf(const TrackBuilder& track);

// Two segments on one day: the first walks, stands still for ten minutes and walks on; the
// second ends fast. The track-only layout's lists have rows of every kind for it.
std::string TripWithAStop();

}  // namespace velarion
