#pragma once

#include <span>
#include <string>

#include "bench/console.h"
#include "trip/workspace.h"

// The jobs of velarion-bench, one file each; main.cpp lists them. A job runs the same commands as
// the window, and returns false when they did not do their work.
namespace velarion {

struct BenchRun {
  Workspace& workspace;
  ConsolePrompts& prompts;
  std::span<const std::string> arguments;  // after the job's name
};

bool RunOpenJob(const BenchRun& run);
bool RunTripJob(const BenchRun& run);

}  // namespace velarion
