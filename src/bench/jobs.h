#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bench/console.h"
#include "trip/workspace.h"

// The jobs of velarion-bench, in files by topic; main.cpp lists them. A job runs the same commands
// as the window, and returns false when they did not do their work.
namespace velarion {

struct BenchRun {
  Workspace& workspace;
  ConsolePrompts& prompts;
  std::span<const std::string> arguments;  // after the job's name
};

bool RunOpenJob(const BenchRun& run);
bool RunTripJob(const BenchRun& run);
bool RunCopiesJob(const BenchRun& run);
bool RunPlaceJob(const BenchRun& run);
bool RunGeotagJob(const BenchRun& run);
bool RunExportJob(const BenchRun& run);
bool RunTransferJob(const BenchRun& run);

// The JPEG files of the folder, in name order. Throws Error when there is none.
std::vector<std::filesystem::path> ListJpegs(const std::filesystem::path& folder);

}  // namespace velarion
