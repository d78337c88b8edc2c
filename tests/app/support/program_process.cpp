/*
 * Runs the program as a child process with an environment that points it at a test's own folder,
 * and supplies the texts and files that go with such a run. The whole environment is set before
 * the start, because a child receives it once and later changes do not reach it. After that a test
 * polls, waits or kills, all through blocking QProcess waits, so no event loop has to run.
 */
#include "app/support/program_process.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fmt/core.h>

#include "app/qt_text.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "base/folders.h"
#include "base/text.h"
#include "support/scripted_server.h"

namespace velarion {

namespace fs = std::filesystem;

ProgramProcess::ProgramProcess(const fs::path& data, const fs::path& log, const std::string& steps,
                               const std::vector<std::string>& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
    environment.insert(name, ToQString(data.native()));
  }
  const fs::path bin = Folders::OfUser().shipped;
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("LD_PRELOAD", ToQString((bin / "velarion_program_driver.so").native()));
  // In a build with sanitizers their runtime would want to be loaded first.
  environment.insert("ASAN_OPTIONS",
                     environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
  environment.insert("VELARION_DRIVE", ToQString(steps));
  environment.insert("VELARION_DRIVE_LOG", ToQString(log.native()));
  environment.insert("PATH", ToQString((data / "bin").native()) + ':' + environment.value("PATH"));
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QStringList list;
  for (const std::string& argument : arguments) list.append(ToQString(argument));
  process_.start(ToQString((bin / "velarion-ap").native()), list);
  // A constructor cannot hold a fatal assertion, so a failed start marks the test as failed but
  // the object is still built.
  EXPECT_TRUE(process_.waitForStarted());
}

ProgramProcess::~ProgramProcess() {
  if (process_.state() != QProcess::NotRunning) Kill();
}

// Without an event loop the state is only brought up to date by a wait.
bool ProgramProcess::running() {
  return process_.state() == QProcess::Running && !process_.waitForFinished(0);
}

// The wait collects the dead process; without it state() would go on reporting the program as
// running.
void ProgramProcess::Kill() {
  ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
  process_.waitForFinished();
}

// A timeout, a crash and a non-zero exit code all give false. So does a process whose end an
// earlier wait has already seen, since waitForFinished then returns false at once.
bool ProgramProcess::WaitForEnd(std::chrono::milliseconds limit) {
  return process_.waitForFinished(static_cast<int>(limit.count())) &&
         process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

std::vector<std::string> LinesOf(const fs::path& file) {
  std::vector<std::string> lines;
  if (!FileExists(file)) return lines;
  const std::string text = ReadFile(file);
  // Each line is copied into a string of its own, so the result does not depend on `text` after
  // the return.
  for (const std::string_view line : SplitLines(text)) lines.emplace_back(line);
  return lines;
}

IniDocument StartedUserSettings(const std::string& service_settings) {
  IniDocument settings(service_settings);
  settings.Set("Service", "DatabasePort", std::to_string(kRefusingPort));
  settings.Set("Info", "setLanguage", "1");
  settings.Set("Info", "setSec", "1");
  return settings;
}

void InstallRecordingOpener(const fs::path& data, const fs::path& record) {
  const fs::path opener = data / "bin/xdg-open";
  fs::create_directories(opener.parent_path());
  // Each call appends its first argument as one line. The address is an argument to printf and not
  // its format, so percent signs in it stay as they are. The record's path stands in single quotes
  // and must not contain one itself.
  ReplaceFile(opener, fmt::format("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{}'\n", record.native()));
  // Without the execute bit the search through PATH would pass over the script.
  fs::permissions(opener, fs::perms::owner_all);
}

}  // namespace velarion
