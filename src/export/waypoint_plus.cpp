#include "export/waypoint_plus.h"

#include "base/date_time.h"
#include "track/line_buffer.h"
#include "track/track.h"

namespace velarion {

void WriteWaypointPlus(const ExportedTrack& track, FileReplacement& out) {
  out.Write("Datum,WGS84,WGS84,0,0,0,0,0\r\n");
  for (const TrackPoint& point : track.points) {
    const CivilTime day = ToCivil(point.utc);
    LineBuffer line;
    AddDegrees(line.Add("TP,D,"), point.position.latitude).Add(',');
    AddDegrees(line, point.position.longitude).Add(',');
    line.Digits(day.month, 2).Add('/').Digits(day.day, 2).Add('/').Digits(day.year, 4).Add(',');
    out.Write(line.Clock(point.utc, ":").Add(point.break_point ? ",1\r\n" : ",0\r\n").view());
  }
}

}  // namespace velarion
