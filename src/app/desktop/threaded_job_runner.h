#pragma once

#include <functional>

#include "base/jobs.h"

namespace velarion {

// Runs each job on a thread of its own while the windows go on painting. Keys and clicks are
// dropped meanwhile, and a window that is asked to close does so afterwards.
class ThreadedJobRunner final : public JobRunner {
 public:
  // Told on the UI thread how far the job is, and 0 when it has ended.
  std::function<void(int percent)> on_progress = [](int) {};

 private:
  void Execute(const std::function<void(Progress&)>& job) override;
};

}  // namespace velarion
