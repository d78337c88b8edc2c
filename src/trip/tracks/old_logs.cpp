/*
 * Converts a log in one of two ways. LoadOldLog builds a complete track from it, with a text file
 * in the program folder, and lets its failures out as exceptions. ConvertOldLogFile writes only
 * NMEA text beside the log and leaves the open track alone. Output names derive from the log's own
 * name, so each path is compared with the log before it is written.
 */
#include "trip/tracks/old_logs.h"

#include "base/file_replacement.h"
#include "base/files.h"
#include "track/old_log_converter.h"
#include "track/statistics.h"
#include "track/track_file.h"
#include "trip/tracks/take_track_file.h"
#include "trip/tracks/track_messages.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// The ending is appended without a separator: "trip.dat" with "_NMEA.txt" gives "trip_NMEA.txt".
// With ".txt", a log called "trip.txt" would name itself, and is refused.
fs::path Beside(const Workspace& workspace, const fs::path& log, std::string_view ending) {
  fs::path output = fs::path(log).replace_extension().concat(ending);
  RefuseToOverwriteInput(workspace, log, output);
  return output;
}

// A work file, deleted with the track, so it lies in the program's folder as the text of the
// logger's own track files does. Beside the log it would take the place of whatever bears its
// name there, such as the conversion tool's NMEA text.
fs::path TextFileOf(const Workspace& workspace, const fs::path& log) {
  EnsureOutputFolder(workspace.folders.program, workspace.language);
  const fs::path text_file = workspace.folders.program / (log.stem().native() + ".txt");
  RefuseToOverwriteInput(workspace, log, text_file);
  return text_file;
}

}  // namespace

OpenTrack LoadOldLog(Workspace& workspace, const fs::path& log, NmeaSideFile side_file) {
  const fs::path text_file = TextFileOf(workspace, log);
  // Both paths name one file, so the upload text is the track's text. `decoded` stays null, by
  // which the photo passes know that there is nothing to thin again.
  OpenTrack track{.file = log, .text_file = text_file, .upload_text_file = text_file};
  workspace.jobs.Run([&](Progress&) {
    std::optional<OldLogText> converted = ConvertOldLogToText(
        ReadFile(log), workspace.edition.old_log_bit15_check, workspace.formats);
    // Both checks come before the first ReplaceFile, so a refused or empty log leaves an earlier
    // text file in place.
    if (!converted) throw BadTrackFile(BadTrackFile::Fault::kRefused);
    if (converted->points.empty()) throw BadTrackFile(BadTrackFile::Fault::kNoData);

    ReplaceFile(text_file, converted->text);
    if (side_file == NmeaSideFile::kYes) {
      ReplaceFile(Beside(workspace, log, "_NMEA.txt"), converted->nmea);
    }
    track.points = std::move(converted->points);
    CompleteTrackGrid(track.points);
    track.statistics = MeasureTrack(track.points);
    // back() relies on the check for empty points above.
    track.statistics.distance_total = track.points.back().distance;
  });
  return track;
}

void ConvertOldLogFile(Workspace& workspace) {
  const std::optional<fs::path> log = AskForTrackFile(workspace);
  if (!log) return;
  const fs::path nmea_file = Beside(workspace, *log, ".txt");
  try {
    const size_t jumps = workspace.jobs.Run([&](Progress&) {
      const OldLogNmea nmea = ConvertOldLogToNmea(ReadFile(*log), OldLogSentences::kAll,
                                                  workspace.edition.nmea_input_mode);
      ReplaceFile(nmea_file, nmea.text);
      return nmea.jumps;
    });
    // Shown after the job, so the NMEA text has been written despite the jumps.
    if (jumps > 0) workspace.prompts.Show({"distance too far"});
  } catch (const FileError& error) {
    // Only a failure of the log itself gets the message below; one of the output goes on to the
    // caller.
    if (error.file() != *log) throw;
    workspace.prompts.Show(
        {workspace.language.LangText("String", "lang_60012", "No file to transfer"), "OK"});
  }
}

}  // namespace velarion
