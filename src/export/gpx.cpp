/*
 * Writes the track to `out` piece by piece, one line for each point, so the document is never held
 * in memory as a whole.
 */
#include "export/gpx.h"

#include "export/xml_text.h"
#include "track/line_buffer.h"
#include "track/track.h"

namespace velarion {

void WriteGpx(const ExportedTrack& track, FileReplacement& out) {
  out.Write(kXmlDeclaration);
  out.Write(
      "<gpx version=\"1.1\" creator=\"Velarion AP\" "
      "xmlns=\"http://www.topografix.com/GPX/1/1\">\r\n");
  out.Write("<trk>\r\n<name>" + XmlText(track.name) + "</name>\r\n");
  for (const Segment segment : track.Segments()) {
    out.Write("<trkseg>\r\n");
    for (const TrackPoint& point : segment) {
      LineBuffer line;
      // The inner Add runs first, as an argument, so the markup precedes its number. The GPX
      // schema wants ele before time.
      AddDegrees(line.Add("<trkpt lat=\""), point.position.latitude);
      AddDegrees(line.Add("\" lon=\""), point.position.longitude);
      AddMetres(line.Add("\"><ele>"), point.altitude);
      AddIsoTime(line.Add("</ele><time>"), point.utc);
      out.Write(line.Add("</time></trkpt>\r\n").view());
    }
    out.Write("</trkseg>\r\n");
  }
  out.Write("</trk>\r\n</gpx>\r\n");
}

}  // namespace velarion
