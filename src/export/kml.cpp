/*
 * Builds the whole document in one string: a shared line style, a placemark for each segment, then
 * one for each photo. Segments and photos are appended by helpers that write complete placemarks,
 * so KmlDocument opens and closes the elements around them.
 */
#include "export/kml.h"

#include <string_view>

#include <fmt/core.h>

#include "export/xml_text.h"
#include "track/line_buffer.h"
#include "track/track.h"

namespace velarion {
namespace {

// `name` goes in as it is, so the caller must have escaped it.
void WriteKmlSegment(std::string& kml, std::string_view name, Segment segment) {
  kml += fmt::format("<Placemark>\r\n<name>{}</name>\r\n<styleUrl>#track</styleUrl>\r\n", name);
  kml += "<gx:Track>\r\n";
  // A gx:Track lists all its times and then all its coordinates, and readers pair them by
  // position. Both loops must therefore cover the same points in the same order.
  for (const TrackPoint& point : segment) {
    LineBuffer line;
    kml += AddIsoTime(line.Add("<when>"), point.utc).Add("</when>\r\n").view();
  }
  for (const TrackPoint& point : segment) {
    LineBuffer line;
    // KML puts longitude before latitude.
    AddDegrees(line.Add("<gx:coord>"), point.position.longitude).Add(' ');
    AddDegrees(line, point.position.latitude).Add(' ');
    kml += AddMetres(line, point.altitude).Add("</gx:coord>\r\n").view();
  }
  kml += "</gx:Track>\r\n</Placemark>\r\n";
}

// The description is HTML inside XML, so its own tags are escaped too and reach the reader as text
// that it then renders.
void WriteKmlPhotoPlacemark(std::string& kml, const PhotoPlacemark& photo) {
  kml += fmt::format(
      "<Placemark>\r\n<name>{}</name>\r\n<description>{}</description>\r\n"
      "<Style><IconStyle><Icon><href>{}</href></Icon></IconStyle></Style>\r\n"
      "<Point><coordinates>{:.6f},{:.6f},0</coordinates></Point>\r\n</Placemark>\r\n",
      XmlText(photo.name), XmlText(photo.description), XmlText(photo.icon),
      photo.position.longitude, photo.position.latitude);
}

}  // namespace

std::string KmlDocument(const ExportedTrack& track, std::span<const PhotoPlacemark> photos) {
  constexpr size_t kBytesPerPoint = 88;
  const std::string name = XmlText(track.name);
  std::string kml(kXmlDeclaration);
  // An estimate that saves repeated reallocation: 1000 points reserve 88000 bytes. The string
  // still grows when the text is longer.
  kml.reserve(track.points.size() * kBytesPerPoint);
  kml += fmt::format(
      "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
      "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\r\n<Document>\r\n<name>{}</name>\r\n"
      "<Style "
      "id=\"track\"><LineStyle><color>ff0000ff</color><width>3</width></LineStyle></Style>\r\n",
      name);
  // The name was escaped once above and is reused for each segment, numbered from 1, as in "Tour
  // (1)".
  for (int number = 0; const Segment segment : track.Segments()) {
    WriteKmlSegment(kml, fmt::format("{} ({})", name, ++number), segment);
  }
  for (const PhotoPlacemark& photo : photos) WriteKmlPhotoPlacemark(kml, photo);
  kml += "</Document>\r\n</kml>\r\n";
  return kml;
}

}  // namespace velarion
