// velarion-bench runs the program's heavy commands without a window, in the user's program folder
// and with the user's settings, so that they can be timed as a whole process.

#include <fmt/core.h>

#include <QCoreApplication>
#include <cstdio>
#include <exception>
#include <vector>

#include "base/files.h"
#include "base/text.h"
#include "bench/jobs.h"
#include "trip/tracks/history_commands.h"

namespace velarion {
namespace {

struct Job {
  std::string_view name;
  std::string_view arguments;  // a word for each; "..." after the last allows more of it
  bool (*run)(const BenchRun&);

  bool Takes(size_t count) const {
    const size_t words = Split(arguments, ' ').size();
    return count == words || (count > words && arguments.ends_with("..."));
  }
};

constexpr Job kJobs[] = {
    {"open", "TRACK", RunOpenJob},
    {"trip", "TRACK PHOTO_DIR", RunTripJob},
    {"copies", "PHOTO_DIR", RunCopiesJob},
    {"place", "LAT LON PHOTO_DIR", RunPlaceJob},
    {"geotag", "TRACK PHOTO_DIR", RunGeotagJob},
    {"export", "INDEX TRACK FILE", RunExportJob},
    {"transfer", "ACCOUNT FILE...", RunTransferJob},
};

bool Run(const Job& job, std::span<const std::string> arguments) {
  ConsolePrompts prompts;
  InlineJobRunner jobs;
  SystemClock clock;
  ConsoleLauncher launcher;
  TripView view;
  try {
    const Folders folders = Folders::OfUser();
    EnsureFolder(folders.program);
    Workspace workspace({.folders = folders, .formats = RegionalFormats::OfSystem()},
                        {prompts, jobs, clock, launcher, view});
    LoadHistoryFile(workspace);
    if (!job.run({workspace, prompts, arguments})) return false;
    SaveHistoryFile(workspace);
  } catch (const std::exception& failure) {
    prompts.ShowError(failure.what());
  }
  return !prompts.error_shown;
}

int Main(std::span<const std::string> words) {
  for (const Job& job : kJobs) {
    if (!words.empty() && words[0] == job.name && job.Takes(words.size() - 1)) {
      return Run(job, words.subspan(1)) ? 0 : 1;
    }
  }
  for (const Job& job : kJobs) {
    fmt::print(stderr, "usage: velarion-bench {} {}\n", job.name, job.arguments);
  }
  return 2;
}

}  // namespace
}  // namespace velarion

int main(int argc, char* argv[]) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const QCoreApplication application(argc, argv);
  return velarion::Main(words);
}
