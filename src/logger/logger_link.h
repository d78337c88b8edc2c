#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "logger/download_file.h"
#include "logger/link_times.h"
#include "logger/logger_frame.h"
#include "logger/serial_port.h"

namespace velarion {

struct LoggerStatus {
  int buffer_usage = 0;  // hundredths of a percent
  int points = 0;
};

enum class DownloadOutcome {
  kWhole,      // every record that the logger holds is on disk
  kPartial,    // what arrived is on disk, but something is missing
  kNotStored,  // the file lacks records that arrived
};

// What one tick brought that the user must hear of.
struct LinkNews {
  bool acknowledged = false;  // with no command waiting for it
  bool erased = false;
  bool refused = false;  // this also ends the link
  std::optional<DownloadOutcome> download;

  bool operator==(const LinkNews&) const = default;
};

// The dialogue with a serial logger. Nothing here waits: the owner calls Tick every
// LinkTimes::tick while the link is up, and each pause is a deadline. A logger that never answers
// and a port that fails end the link without news.
class LoggerLink {
 public:
  explicit LoggerLink(SerialDevices devices, LinkTimes times = {});

  // Does nothing when the port cannot be opened. The status query follows by itself.
  void Connect(int port_index, int baud_rate);
  void Disconnect();

  // Both do nothing unless IsReady. Download throws FileError, with nothing sent, when `file`
  // cannot be created. Erase asks nobody: that is for the caller.
  void Download(const std::filesystem::path& file);
  void Erase();

  [[nodiscard]] LinkNews Tick();

  bool IsUp() const { return state_ != State::kDown; }
  bool IsReady() const { return state_ == State::kIdle || state_ == State::kAfterDownload; }
  bool IsDownloading() const { return state_ == State::kDownloading; }

  const std::optional<LoggerStatus>& status() const { return status_; }
  int downloaded_records() const { return downloaded_records_; }

 private:
  enum class State {
    kDown,
    kSettling,
    kQuerying,
    kIdle,
    kDownloading,
    kAfterDownload,
    kBeforeErasing,
    kErasing,
  };

  void Enter(State state, std::optional<std::chrono::milliseconds> limit = {});
  void Send(LoggerCommand command);
  void Receive(std::string_view payload, LinkNews& news);
  void ReceiveRecord(std::string_view record, LinkNews& news);
  void ReceiveAcknowledge(LinkNews& news);
  void MeetDeadline(LinkNews& news);
  DownloadOutcome EndDownload(bool end_marker_came);

  LinkTimes times_;
  SerialPort port_;
  int baud_rate_ = 0;
  LoggerFrameReader reader_;
  State state_ = State::kDown;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::optional<LoggerStatus> status_;
  std::optional<DownloadFile> file_;
  int downloaded_records_ = 0;
};

}  // namespace velarion
