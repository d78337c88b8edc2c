/*
 * Turns a track file into an OpenTrack, either by decoding a logger file here or by handing the
 * file to LoadOldLog. For a decoded track, rows reach the result through SetRows, so the text
 * files, the points and the statistics come from the same rows. The decoded track stays attached
 * to the result, which lets the photo passes thin it again without reading the file:
 * EveryTrackPoint supplies the rows to match photos against, and ReloadTrackKeeping then thins
 * around the matches. LoadTrack only returns its track, whereas ReloadTrackKeeping replaces the
 * open one.
 */
#include "trip/tracks/load_track.h"

#include <memory>

#include "base/file_replacement.h"
#include "photos/time_zone_table.h"
#include "track/geodesy.h"
#include "track/statistics.h"
#include "track/thinning.h"
#include "track/track_text.h"
#include "trip/tracks/old_logs.h"
#include "trip/tracks/track_messages.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

size_t TargetPoints(LoadingSpeed speed) {
  if (speed == LoadingSpeed::kFast) return 1000;
  return speed == LoadingSpeed::kStandard ? 2000 : 3000;
}

// Only the photo layout thins a track that has no photos; the others list every point.
TrackGrid OrdinaryRows(const Workspace& workspace, const DecodedTrack& decoded) {
  const LayoutMode layout = workspace.edition.layout_mode;
  TrackGrid rows =
      ThinTrack(decoded, layout == LayoutMode::kPhotos ? ChosenThinning(workspace.options)
                                                       : Thinning::None());
  // Thrown before Decode writes its outputs, so a track without rows leaves the files of an
  // earlier load alone.
  if (rows.empty()) throw BadTrackFile(BadTrackFile::Fault::kNoData);
  return rows;
}

// The text files hold each row's own tag, so they are written before the first row gets one.
void SetRows(OpenTrack& track, TrackGrid rows, const RegionalFormats& formats) {
  WriteTrackTexts(track, rows, formats);
  CompleteTrackGrid(rows);
  track.statistics = MeasureTrack(rows);
  // The rows may be thinned, so the total distance comes from the decoded track instead. This
  // needs `track.decoded` to be set before SetRows is called.
  track.statistics.distance_total = track.decoded->distance_total;
  track.points = std::move(rows);
}

void Decode(const Workspace& workspace, OpenTrack& track, Progress& progress) {
  const TrackFile file = TrackFile::Read(track.file);
  track.has_old_layout = file.header().layout() == RecordLayout::kOld;
  track.decoded = std::make_shared<DecodedTrack>(DecodeTrackFile(file, progress));
  TrackGrid rows = OrdinaryRows(workspace, *track.decoded);

  EnsureOutputFolder(workspace.folders.program, workspace.language);
  FileReplacement point_csv(PointCsvPath(workspace.folders));
  WritePointCsv(*track.decoded, workspace.formats, point_csv, progress);
  // Reached only when every point has been written; an exception on the way skips it.
  point_csv.Commit();
  SetRows(track, std::move(rows), workspace.formats);
}

// Fills in the paths alone: "day.pvx" gives "day.txt" and "dayup.txt" in the program folder.
OpenTrack UnloadedTrack(const Folders& folders, const fs::path& file) {
  const std::string name = file.stem();
  return {.file = file,
          .text_file = folders.program / (name + ".txt"),
          .upload_text_file = folders.program / (name + "up.txt")};
}

OpenTrack LoadLoggerFile(Workspace& workspace, const fs::path& file) {
  // Must come before the job, which writes to these paths.
  RefuseToWriteOverTrack(workspace, file);
  OpenTrack track = UnloadedTrack(workspace.folders, file);
  workspace.jobs.Run([&](Progress& progress) { Decode(workspace, track, progress); });
  return track;
}
}  // namespace

fs::path PointCsvPath(const Folders& folders) { return folders.program / "parvelle.csv"; }

// Takes its names from UnloadedTrack, as the loading does, so that the paths checked here are the
// paths written later.
void RefuseToWriteOverTrack(const Workspace& workspace, const fs::path& file) {
  const OpenTrack track = UnloadedTrack(workspace.folders, file);
  for (const fs::path& output :
       {track.text_file, track.upload_text_file, PointCsvPath(workspace.folders)}) {
    RefuseToOverwriteInput(workspace, file, output);
  }
}

void WriteTrackTexts(const OpenTrack& track, const TrackGrid& rows,
                     const RegionalFormats& formats) {
  const std::string text = TrackText(rows, formats);
  ReplaceFile(track.text_file, text);
  ReplaceFile(track.upload_text_file, text);
}

// One shift serves the whole track: the computer's zone is looked up at the first point's time,
// even if daylight saving changes on the way. The daylight part is the computer's also when the
// user chose another zone. A bias of 60 minutes with 60 minutes of daylight time gives 7200
// seconds.
std::chrono::seconds TimeShift(const Workspace& workspace, const TrackGrid& points) {
  const Options& options = workspace.options;
  if (!options.use_photo_time_zone || points.empty()) return {};
  const int zone_row = options.ShownZoneRow(workspace.edition.layout_mode);
  const ZoneOffset computer = workspace.clock.ZoneAt(points.front().utc);
  // The empty last row stands for a computer zone that the table lacks, such as +08:45.
  const std::chrono::minutes standard = zone_row == kUnlistedZoneRow
                                            ? computer.standard
                                            : std::chrono::minutes(TimeZoneTable()[zone_row].bias);
  return standard + computer.daylight;
}

Thinning ChosenThinning(const Options& options) {
  return Thinning::To(TargetPoints(options.loading_speed));
}

OpenTrack LoadTrack(Workspace& workspace, const fs::path& file) {
  OpenTrack track = workspace.edition.hide_logger_box ? LoadLoggerFile(workspace, file)
                                                      : LoadOldLog(workspace, file);
  track.time_shift = TimeShift(workspace, track.points);
  return track;
}

// With no points, `size() - 1` would wrap round to a huge row number.
Period PeriodOf(const TrackGrid& points) { return PeriodOf(points, {0, points.size() - 1}); }

Period PeriodOf(const TrackGrid& points, RowRange rows) {
  // Each end takes its own zone, so for a trip across zones the end minus the start is not the
  // time that passed.
  const auto local = [](const TrackPoint& point) {
    return point.utc + LongitudeZone(point.position.longitude);
  };
  return {local(points[rows.first]), local(points[rows.last])};
}

TrackGrid EveryTrackPoint(Workspace& workspace) {
  const OpenTrack& track = workspace.trip.track.value();
  // An old log has no decoded track, and its points were never thinned.
  if (!track.decoded) return track.points;
  return workspace.jobs.Run([&](Progress&) { return ThinTrack(*track.decoded, Thinning::None()); });
}

void ReloadTrackKeeping(Workspace& workspace, const std::set<size_t>& photo_rows) {
  // Works on a copy that goes back only at the end, so an exception while thinning or writing
  // leaves the open track in the workspace as it was.
  OpenTrack track = workspace.trip.track.value();
  if (!track.decoded) return;
  Thinning thinning = ChosenThinning(workspace.options).Keeping(photo_rows);
  // Outside the photo layout only the target is carried over; every other field, and so what
  // Keeping set there, returns to its default.
  if (workspace.edition.layout_mode != LayoutMode::kPhotos) thinning = {.target = thinning.target};

  workspace.jobs.Run(
      [&](Progress&) { SetRows(track, ThinTrack(*track.decoded, thinning), workspace.formats); });
  track.time_shift = TimeShift(workspace, track.points);
  workspace.trip.track = std::move(track);
}

}  // namespace velarion
