#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "logger/logger_link.h"
#include "trip/workspace.h"

namespace velarion {

inline constexpr std::array kBaudRates = {4800, 9600, 19200, 38400, 57600, 115200};

// The commands for a serial logger: the questions, messages and files around the dialogue. Erasing
// is offered after a download only when all of it is safely on disk.
class SerialLogger {
 public:
  SerialLogger(Workspace& workspace, LinkTimes times);

  // Connects on the port and at the rate of the options, or disconnects.
  void ToggleLink();
  void Download();
  void EraseOnly();

  // Tick runs every LinkTimes::tick while the link is up, and Handle takes its news. They are
  // apart because Handle waits for the user, and the link must go on ticking meanwhile.
  [[nodiscard]] LinkNews Tick() { return link_.Tick(); }
  void Handle(const LinkNews& news);

  const LoggerLink& link() const { return link_; }
  std::string BufferUsageText() const;
  int DownloadPercent() const;

  // A new link allows neither until a download or an erase has come to its end.
  bool CanEraseOnly() const { return link_.IsReady() && has_done_a_job_; }
  bool CanOpenTrack() const { return !link_.IsUp() || CanEraseOnly(); }

  // By the computer's clock.
  const std::optional<DateTime>& last_acknowledge() const { return last_acknowledge_; }

  bool erase_after_download = false;

 private:
  void FinishDownload(DownloadOutcome outcome);
  std::optional<std::filesystem::path> SplitDownload();
  bool ConfirmErase();
  void ShowError(const LangKey& text);
  std::filesystem::path DownloadPath() const;

  Workspace& workspace_;
  LoggerLink link_;
  bool has_done_a_job_ = false;
  std::optional<DateTime> last_acknowledge_;
};

}  // namespace velarion
