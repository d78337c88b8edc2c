/*
 * Runs the user's side of a serial logger: connecting, downloading, splitting the download into
 * track files, and erasing. Download only starts the transfer; its end arrives later as news in
 * Handle, which passes it to FinishDownload. There the download is split before the user is asked
 * about erasing, and the last track file is opened after that. The temporary download path is
 * shared by Download and SplitDownload.
 */
#include "trip/logger/serial_logger.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/files.h"
#include "logger/download_split.h"
#include "trip/tracks/open_track_file.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

constexpr LangKey kStoringError{"String", "lang_60019", "Storing Error!\r\n\r\nCommand Reject"};

}  // namespace

// The link keeps a reference to the workspace and asks it for the devices at the time of the call,
// so the workspace must outlive this object.
SerialLogger::SerialLogger(Workspace& workspace, LinkTimes times)
    : workspace_(workspace), link_([&workspace] { return workspace.serial_devices(); }, times) {}

void SerialLogger::ToggleLink() {
  // Cleared in both directions, so a job done over an earlier link does not enable erasing or
  // opening a track on a new one.
  has_done_a_job_ = false;
  workspace_.status = {};
  if (link_.IsUp()) {
    link_.Disconnect();
  } else {
    link_.Connect(workspace_.options.com_port, kBaudRates.at(workspace_.options.baud_rate));
  }
}

void SerialLogger::Download() {
  if (!link_.IsReady()) return;
  const fs::path folder = workspace_.folders.downloads();
  EnsureOutputFolder(folder, workspace_.language);
  // Joining with an empty name gives the stored folder path its trailing separator.
  workspace_.settings.WriteText("InitInfo", "LogPath", (folder / "").native());
  try {
    link_.Download(DownloadPath());
  } catch (const FileError&) {
    ShowError(kStoringError);
  }
}

void SerialLogger::EraseOnly() {
  // There is no way back from this, so the question is asked twice.
  if (!link_.IsReady() || !ConfirmErase()) return;
  if (ConfirmErase()) link_.Erase();
}

void SerialLogger::Handle(const LinkNews& news) {
  if (news.acknowledged) last_acknowledge_ = workspace_.clock.LocalNow();
  if (news.erased) workspace_.status = {.kind = StatusKind::kErased};
  if (news.refused) {
    ShowError(
        {"String", "lang_60004", "Invalid Password ! Please Input Password at Password Field"});
  }
  // Set for any outcome of a download, even a failed one, and before FinishDownload, which can
  // throw.
  if (news.erased || news.download) has_done_a_job_ = true;
  if (news.download) FinishDownload(*news.download);
}

std::string SerialLogger::BufferUsageText() const {
  if (!link_.status()) return "0";
  // After an erase the status from the logger may still hold the old usage, so zero is shown.
  // Otherwise the usage is in hundredths of a percent: 1234 gives "12.34 %".
  const bool erased = workspace_.status.kind == StatusKind::kErased;
  return workspace_.formats.Number(
      erased ? "0.00%" : fmt::format("{:.2f} %", link_.status()->buffer_usage * 0.01));
}

int SerialLogger::DownloadPercent() const {
  // With no points announced the result is 0, which avoids a division by zero. The minimum keeps
  // it at 100 or less: 50 records of 200 give 25.
  const int announced = link_.status().value_or(LoggerStatus{}).points;
  return announced == 0 ? 0 : std::min(link_.downloaded_records(), announced) * 100 / announced;
}

void SerialLogger::FinishDownload(DownloadOutcome outcome) {
  const auto count = static_cast<size_t>(link_.downloaded_records());
  std::optional<fs::path> last_file;
  try {
    // An incomplete download is still split, so that the points which did arrive are kept. The
    // outcome check further down then ends with an error, before erasing is offered.
    if (outcome != DownloadOutcome::kNotStored) last_file = SplitDownload();
  } catch (const FileError& error) {
    const std::string file_error =
        workspace_.language.LangText("String", "lang_60011", "File error");
    workspace_.view.ShowInStatusBar(file_error);
    // Throwing here leaves the function before the question about erasing, so the logger keeps its
    // data when the files could not be made.
    throw Error(workspace_.language.LangText(kStoringError) + "\n\n" + file_error + ": " +
                error.what());
  }
  if (outcome != DownloadOutcome::kWhole) {
    ShowError(kStoringError);
    return;
  }

  workspace_.status = {.kind = StatusKind::kDownloadFinished, .downloaded_point_count = count};
  workspace_.prompts.Show(
      {workspace_.status.Text(workspace_.language), "Success", MessageKind::kInformation});
  if (erase_after_download && ConfirmErase()) link_.Erase();
  if (last_file) OpenTrackFile(workspace_, {.file = *last_file, .intake = TrackIntake::kAsItIs});
}

// The download's own file goes only once everything that is made of it is on disk.
std::optional<fs::path> SerialLogger::SplitDownload() {
  // In this mode the download stays unsplit under its temporary name, and no track is opened from
  // it.
  if (workspace_.edition.nmea_input_mode) return std::nullopt;
  const SplitRule rule{workspace_.options.dump_type, workspace_.formats,
                       workspace_.clock.LocalNow()};
  return workspace_.jobs.Run([&, download = DownloadPath()](Progress&) {
    SplitResult split = SplitDownloadedLog(ReadFile(download), download.parent_path(), rule);
    // Thrown before RemoveFile, so after a failed split the whole download is still there.
    if (!split.ok()) throw split.failures.front();
    RemoveFile(download);
    return split.last_file;
  });
}

bool SerialLogger::ConfirmErase() {
  const Language& language = workspace_.language;
  return workspace_.prompts.AskYesNo(
      language.LangText("String", "lang_60016", "Way Points Data Will Be Erase, Sure?"),
      language.LangText("String", "lang_60002", "Warning Message"));
}

void SerialLogger::ShowError(const LangKey& text) {
  const Language& language = workspace_.language;
  workspace_.prompts.Show({language.LangText(text),
                           language.LangText("String", "lang_60001", "Error Message"),
                           MessageKind::kError});
}

fs::path SerialLogger::DownloadPath() const { return workspace_.folders.downloads() / "tmp.dat"; }

}  // namespace velarion
