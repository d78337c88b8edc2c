/*
 * Writes a track to a file in a chosen format, either the open track or an NMEA text that the user
 * picks. Convert settles the source, ChooseAndExport asks for the target, and Export checks that
 * target, prepares the photos for a KMZ and runs WriteFormat as a job. Most formats are written
 * through a FileReplacement, which takes effect with its Commit at the end. The formats that need
 * a grid of points get it from EveryPointOf, and the NMEA sentences come from the decoded track.
 */
#include "trip/export/export_track.h"

#include <fmt/core.h>

#include <QDir>
#include <cmath>

#include "base/file_replacement.h"
#include "base/files.h"
#include "export/gpx.h"
#include "export/igc.h"
#include "export/kml.h"
#include "export/kmz.h"
#include "export/nmea_reader.h"
#include "export/ozi_track.h"
#include "export/shapefile.h"
#include "export/trip_report.h"
#include "export/waypoint_plus.h"
#include "track/nmea.h"
#include "track/statistics.h"
#include "track/thinning.h"
#include "trip/export/photo_album.h"
#include "trip/photos/photo_copies.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

constexpr ReplaceOptions kUserFile{.durability = Durability::kUserFile};

// The NMEA writer works on the logger's own numbers.
DecodedTrack AsDecoded(const TrackGrid& points) {
  DecodedTrack decoded;
  for (const TrackPoint& point : points) {
    // The speed is kept in rounded tenths: 12.34 becomes 123. The altitude is narrowed to float,
    // and the position goes to the nearest one that the logger's own format can hold.
    decoded.points.push_back({.utc = point.utc,
                              .position = LoggerPosition::Nearest(point.position),
                              .altitude = static_cast<float>(point.altitude),
                              .speed_tenths = static_cast<int32_t>(std::lrint(point.speed * 10))});
  }
  return decoded;
}

// A decoded track is expanded again with no thinning, because its points in the trip may be
// thinned for display. A source without decoded data has just its points to offer. The grid is a
// copy, so completing it does not alter the open trip.
ExportedTrack EveryPointOf(const OpenTrack& source) {
  ExportedTrack track{source.file.stem(), source.decoded
                                              ? ThinTrack(*source.decoded, Thinning::None())
                                              : source.points};
  if (track.points.empty()) throw BadTrackFile(BadTrackFile::Fault::kNoData);
  CompleteTrackGrid(track.points);
  return track;
}

// Photos on a card that cannot be written still go into the KMZ, without their album.
fs::path PreparePhotos(Workspace& workspace) {
  // WritePhotoAlbum takes the first photo's folder, so it must not be called with an empty list.
  // The empty path returned here tells the KMZ step that there is no album.
  if (workspace.trip.photos.empty()) return {};
  MakeReducedPhotoCopies(workspace);
  try {
    return WritePhotoAlbum(workspace);
  } catch (const Error& error) {
    workspace.prompts.ShowError(error.what());
    return {};
  }
}

// Takes the decoded track as it is where there is one; points that came from an NMEA text are
// first converted by AsDecoded.
void WriteSentences(const OpenTrack& source, SentenceSet sentences, FileReplacement& out,
                    Progress& progress) {
  if (source.decoded) return WriteNmea(*source.decoded, sentences, out, progress);
  WriteNmea(AsDecoded(source.points), sentences, out, progress);
}

void WriteFormat(const Workspace& workspace, const OpenTrack& source, ExportFormat format,
                 const fs::path& album_index, const fs::path& target, Progress& progress) {
  const Options& options = workspace.options;
  // Nothing is put in the target's place before Commit, so a writer that throws skips that step.
  FileReplacement out(target, kUserFile);
  switch (format) {
    using enum ExportFormat;
    case kOziTrack:
      WriteOziTrack(EveryPointOf(source), out);
      break;
    case kGps:
      WriteSentences(source, SentenceSet::kGgaRmc, out, progress);
      break;
    case kWaypointPlus:
      WriteWaypointPlus(EveryPointOf(source), out);
      break;
    case kGpx:
      WriteGpx(EveryPointOf(source), out);
      break;
    case kNmea:
      // Here the source is already NMEA text, so its bytes are copied unchanged and no sentence is
      // lost or rewritten.
      if (workspace.edition.nmea_input_mode) {
        out.Write(ReadFile(source.file));
      } else {
        WriteSentences(source, SentenceSet::kAll, out, progress);
      }
      break;
    case kIgc:
      WriteIgc(EveryPointOf(source), out);
      break;
    case kKmz:
      out.Write(
          KmzArchive(EveryPointOf(source), workspace.trip.photos, album_index, workspace.formats));
      break;
    case kKml:
      out.Write(KmlDocument(EveryPointOf(source)));
      break;
    case kTripReport:
      out.Write(TripReport(EveryPointOf(source),
                           {options.stop_distance, std::chrono::seconds(options.stop_time)},
                           workspace.language));
      break;
    // The shapefile writer gets the target path and does its own replacing, so both cases return
    // and leave `out` uncommitted.
    case kShapePoints:
      return WriteShapefile(EveryPointOf(source), ShapeKind::kPoints, target, kUserFile);
    case kShapeLines:
      return WriteShapefile(EveryPointOf(source), ShapeKind::kLines, target, kUserFile);
  }
  out.Commit();
}

// Reports the target as busy when both paths lead to the same file, so that an export cannot
// replace the track it is made from.
void RefuseToOverwrite(const fs::path& source, const fs::path& target) {
  if (IsSameFile(source, target)) throw FileError("write", target, EBUSY);
}

void Export(Workspace& workspace, const OpenTrack& source, ExportFormat format,
            const fs::path& target) {
  // Checked before any photo work, so a refused target costs nothing and leaves no album behind.
  for (const fs::path& own : {source.file, source.text_file, source.upload_text_file}) {
    RefuseToOverwrite(own, target);
  }
  // Done ahead of the job below, because WritePhotoAlbum runs a job of its own and a failure there
  // is shown to the user.
  const fs::path album_index = format == ExportFormat::kKmz ? PreparePhotos(workspace) : "";
  workspace.jobs.Run([&](Progress& progress) {
    WriteFormat(workspace, source, format, album_index, target, progress);
  });
  workspace.status.kind = StatusKind::kGenerated;
  ClearStatusBar(workspace);
}

// Proposes the photos' folder, or else the home folder: the track lies among the program's files.
std::optional<fs::path> ChooseTarget(Workspace& workspace, const fs::path& source,
                                     ExportFormat format) {
  const PhotoGrid& photos = workspace.trip.photos;
  const fs::path folder =
      photos.empty() ? fs::path(QDir::homePath().toStdString()) : photos.front().file.parent_path();
  // The extension serves both the filter and the proposed name: day1.dat exported as GPX is
  // proposed as day1.gpx.
  const std::string_view extension = FormatExtension(format);
  return workspace.prompts.ChooseSaveFile(
      {.filter = fmt::format("{}|*{}", FormatName(format, workspace.language), extension),
       .start = folder / source.filename().replace_extension(extension)});
}

std::optional<fs::path> ChooseAndExport(Workspace& workspace, const OpenTrack& source,
                                        ExportFormat format) {
  const std::optional<fs::path> target = ChooseTarget(workspace, source.file, format);
  if (target) Export(workspace, source, format, *target);
  return target;
}

// Returns the file written; nothing when the user has cancelled.
std::optional<fs::path> Convert(Workspace& workspace, ExportFormat format) {
  // The options are stored first, so they are kept even if the user then cancels.
  workspace.options.WriteGenerateOptions(workspace.settings);
  if (!workspace.edition.nmea_input_mode) {
    const std::optional<OpenTrack>& track = workspace.trip.track;
    return track ? ChooseAndExport(workspace, *track, format) : std::nullopt;
  }
  const std::optional<fs::path> file = workspace.prompts.ChooseFile({});
  if (!file) return std::nullopt;
  // This source has no decoded track, so EveryPointOf uses the points read here.
  const OpenTrack source{.file = *file, .points = workspace.jobs.Run([&](Progress&) {
                           return ReadNmea(ReadFile(*file));
                         })};
  return ChooseAndExport(workspace, source, format);
}

}  // namespace

void ConvertToFile(Workspace& workspace, ExportFormat format) { Convert(workspace, format); }

void ToGoogleEarth(Workspace& workspace) {
  // A cancelled choice returns no path, and then nothing is opened.
  if (const auto file = Convert(workspace, ExportFormat::kKmz)) workspace.launcher.OpenFile(*file);
}

// A track must be open: value() throws std::bad_optional_access otherwise.
void ExportTrack(Workspace& workspace, ExportFormat format, const fs::path& target) {
  Export(workspace, workspace.trip.track.value(), format, target);
}

}  // namespace velarion
