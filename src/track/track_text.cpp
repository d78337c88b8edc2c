/*
 * Writes track points as lines of comma-separated fields that end in CR LF. TrackText and
 * WritePointCsv use the same helpers in a different order: time first in the one, position first
 * in the other. Each call has its own TimeFields, which carries the date from line to line.
 */
#include "track/track_text.h"

#include <chrono>
#include <cmath>

#include "base/date_time.h"
#include "base/geo_point.h"
#include "track/line_buffer.h"

namespace velarion {
namespace {

LineBuffer& AddCoordinate(LineBuffer& line, double degrees) {
  // The sign comes from the unrounded value and the digits from its size, so -0.0000001 gives
  // "-0.000000" where 0.0000001 gives "0.000000".
  if (degrees <= 0) line.Add('-');
  return line.Fixed<6>(std::lround(std::abs(degrees) * 1e6));
}

void AddPosition(LineBuffer& line, GeoPoint position) {
  AddCoordinate(line, position.latitude).Add(',');
  AddCoordinate(line, position.longitude).Add(',');
}

// The decoder measures in quarters of a metre and tenths of a knot.
void AddReadings(LineBuffer& line, const TrackPoint& point) {
  // Two decimals hold a quarter exactly: 12.25 goes in as 1225 hundredths.
  line.Trimmed<2>(std::lround(point.altitude * 100)).Add(',');
  line.Trimmed<1>(std::lround(point.speed * 10));
  line.Add(point.break_point ? ",1\r\n" : ",0\r\n");
}

// Writes the date and time fields, and works out the date only once a day.
class TimeFields {
 public:
  explicit TimeFields(const RegionalFormats& formats) : formats_(formats) {}

  void AddTo(LineBuffer& line, DateTime time) {
    const auto day = DayOf(time);
    // `day_` means nothing until a date has been worked out, so the empty `date_` is tested before
    // it.
    if (date_.empty() || day != day_) {
      day_ = day;
      date_ = formats_.Date(time);
    }
    line.Add(date_).Add(',').Clock(time, {&formats_.time_separator, 1}).Add(',');
  }

 private:
  // Held by reference, so the formats must outlive this object.
  const RegionalFormats& formats_;
  std::chrono::sys_days day_;
  std::string date_;
};

}  // namespace

std::string CoordinateText(double degrees) {
  LineBuffer line;
  return std::string(AddCoordinate(line, degrees).view());
}

std::string TrackText(const TrackGrid& points, const RegionalFormats& formats) {
  TimeFields time_fields(formats);
  std::string text;
  for (const TrackPoint& point : points) {
    LineBuffer line;
    time_fields.AddTo(line, point.utc);
    AddPosition(line, point.position);
    AddReadings(line, point);
    text += line.view();
  }
  return text;
}

void WritePointCsv(const DecodedTrack& track, const RegionalFormats& formats, FileReplacement& out,
                   Progress& progress) {
  TimeFields time_fields(formats);
  progress.Start(track.points.size());
  out.Write("Lat,Lon,Date,Time,Alt,Sspeed,Att1\r\n");
  for (size_t done = 0; const AcceptedPoint& accepted : track.points) {
    const TrackPoint point = accepted.ToTrackPoint();
    LineBuffer line;
    AddPosition(line, point.position);
    time_fields.AddTo(line, point.utc);
    AddReadings(line, point);
    out.Write(line.view());
    progress.Set(++done);
  }
}

}  // namespace velarion
