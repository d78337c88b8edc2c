/*
 * Packs fixes into 16-byte records behind a file head, whose text selects one of three layouts.
 * Start, Walk and Next work out new fixes from `last_`, and Add does the packing for them all and
 * moves `last_` on.
 */
#include "support/track_builder.h"

#include <cmath>
#include <cstdint>

#include "track/statistics.h"
#include "track/thinning.h"

namespace velarion {
namespace {

// The heads of layout 1 are tested first, because the shorter beginnings of layout 2 match them
// too.
int LayoutOf(std::string_view head) {
  if (head.starts_with("ParvelleV1.01") || head.starts_with("QUORVENTH V1")) return 1;
  return head.starts_with("ParvelleV") || head.starts_with("QUORVENT") ? 2 : 0;
}

void AppendAngle(std::string& bytes, double degrees) {
  const long units = std::lround(std::abs(degrees) * 600000);
  bytes += static_cast<char>(units / 600000);
  bytes += static_cast<char>(units / 10000 % 60 + (degrees < 0 ? 0x80 : 0));
  bytes += static_cast<char>(units / 100 % 100);
  bytes += static_cast<char>(units % 100);
}

void AppendBigEndian(std::string& bytes, long value) {
  bytes += static_cast<char>(value >> 8);
  bytes += static_cast<char>(value);
}

// Carries over minutes and days, but throws for a time that does not exist; Add itself accepts
// one.
CivilTime Later(const CivilTime& time, int seconds) {
  return ToCivil(MakeDateTime(time).value() + std::chrono::seconds(seconds));
}

}  // namespace

TrackBuilder::TrackBuilder(std::string_view head) : bytes_(head), layout_(LayoutOf(head)) {}

TrackBuilder& TrackBuilder::Start(CivilTime utc, GeoPoint position) {
  Add({.utc = Later(utc, -32), .position = position, .tagged = true});
  return Add({.utc = utc, .position = position});
}

TrackBuilder& TrackBuilder::Walk(int count, int seconds, GeoPoint step) {
  for (int i = 0; i < count; ++i) Add(Next(seconds, step));
  return *this;
}

TrackBuilder& TrackBuilder::Add(const Fix& fix) {
  const CivilTime& time = fix.utc;
  const auto to_the_minute = static_cast<uint32_t>((time.year - 2000) << 20 | time.month << 16 |
                                                   time.day << 11 | time.hour << 6 | time.minute);
  // Layout 0 has the tag in the top bit and seconds in steps of four, so 30 is stored as 7. The
  // others keep whole seconds and put the tag into the speed field.
  const uint32_t word = layout_ == 0
                            ? uint32_t{fix.tagged} << 31 | to_the_minute << 4 | time.second / 4
                            : to_the_minute << 6 | time.second;
  // The time goes low byte first, unlike the altitude and speed below.
  for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(word >> shift);
  AppendAngle(bytes_, fix.position.longitude);
  AppendAngle(bytes_, fix.position.latitude);
  AppendBigEndian(bytes_, fix.altitude);

  const long tenths = std::lround(fix.speed * 10);
  // Layout 2 keeps tenths in the low four bits: 12.3 knots become 12 << 4 | 3, while the others
  // store 12.
  const long speed = layout_ == 2 ? tenths / 10 << 4 | tenths % 10 : tenths / 10;
  const long flags = layout_ == 0 ? 0 : fix.tagged << 15 | fix.not_written << 14;
  AppendBigEndian(bytes_, flags | speed);
  last_ = fix;
  return *this;
}

// `last_` stays as it is, so a later Walk goes on from the fix before the blank.
TrackBuilder& TrackBuilder::AddBlank() {
  bytes_.append(16, '\xFF');
  return *this;
}

Fix TrackBuilder::Next(int seconds, GeoPoint step) const {
  Fix fix = last_;
  fix.utc = Later(fix.utc, seconds);
  fix.position = {fix.position.latitude + step.latitude, fix.position.longitude + step.longitude};
  fix.tagged = false;
  return fix;
}

TrackGrid TrackGridOf(const TrackBuilder& track) {
  Progress progress;
  TrackGrid points = ThinTrack(DecodeTrackFile(TrackFile(track.bytes()), progress), {});
  CompleteTrackGrid(points);
  return points;
}

std::string TripWithAStop() {
  TrackBuilder track;
  track.Start({2024, 5, 1, 8, 0, 0}, {25.0, 121.5}).Walk(20).Walk(60, 10, {0, 0}).Walk(20);
  track.Start({2024, 5, 1, 9, 0, 0}, {25.1, 121.6}).Walk(20);
  // Walk copies the speed of the last fix, so the final 13 records all have 40 knots.
  Fix fast = track.Next();
  fast.speed = 40;
  return track.Add(fast).Walk(12).bytes();
}

}  // namespace velarion
