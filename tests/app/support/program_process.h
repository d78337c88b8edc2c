#pragma once

#include <QProcess>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "base/ini_document.h"

namespace velarion {

// The program as a user starts it: build/bin/velarion-ap, in a process of its own, without a
// display, worked by the driver that it is given to load (tests/support/program_driver). Its
// folders are all `data`; `data`/bin comes first in its PATH, for a desktop opener of the test's
// own. `steps` are the driver's lines; `log` gets its record. A process that still runs at the end
// is killed.
class ProgramProcess {
 public:
  ProgramProcess(const std::filesystem::path& data, const std::filesystem::path& log,
                 const std::string& steps, const std::vector<std::string>& arguments = {});
  ~ProgramProcess();

  bool running();

  // With SIGKILL, which leaves the program no moment to tidy up.
  void Kill();

  // True when it ended by itself, with success, within the time.
  bool WaitForEnd(std::chrono::milliseconds limit = std::chrono::minutes(3));

 private:
  QProcess process_;
};

// The driver's lines: each string one line.
std::string Lines(const std::vector<std::string>& lines);

// A file's lines; none when it is not there.
std::vector<std::string> LinesOf(const std::filesystem::path& file);

// The settings of a user past the first start (language chosen, logger settings seen), with the
// service of `service_settings` and no database that answers.
IniDocument StartedUserSettings(const std::string& service_settings);

// Puts a desktop opener in `data`/bin that adds each address it is given to `record`.
void InstallRecordingOpener(const std::filesystem::path& data, const std::filesystem::path& record);

}  // namespace velarion
