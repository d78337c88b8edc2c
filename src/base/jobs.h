#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace velarion {

// How far a job has come. Any thread may advance it; the window looks at it now and then.
class Progress {
 public:
  void Start(size_t total) {
    done_ = 0;
    total_ = total;
  }
  void Step(size_t count = 1) { done_.fetch_add(count, std::memory_order_relaxed); }
  void Set(size_t done) { done_.store(done, std::memory_order_relaxed); }

  int Percent() const;

 private:
  std::atomic<size_t> done_ = 0;
  std::atomic<size_t> total_ = 0;
};

// Runs work of more than a moment. The caller waits, so a command reads as straight code, but the
// window's runner does the work on another thread and keeps painting with input held back. A job
// therefore only computes and touches files: it shows nothing, and leaves what the window shows
// to its caller. Whatever the job throws reaches the caller.
class JobRunner {
 public:
  virtual ~JobRunner() = default;

  // `job` takes a Progress&; its result is returned.
  template <typename Job>
  auto Run(Job&& job) {
    using Result = std::invoke_result_t<Job, Progress&>;
    if constexpr (std::is_void_v<Result>) {
      Execute(std::ref(job));
    } else {
      std::optional<Result> result;
      Execute([&](Progress& progress) { result.emplace(job(progress)); });
      return Result(std::move(*result));
    }
  }

 private:
  virtual void Execute(const std::function<void(Progress&)>& job) = 0;
};

// For programs without a window: runs each job on the caller's thread.
class InlineJobRunner final : public JobRunner {
 private:
  void Execute(const std::function<void(Progress&)>& job) override;
};

// Calls `work` with every index below `count`, on all cores. When one call throws, no further
// one is started and the exception reaches the caller; a batch catches per item. `threads` caps
// the calls at one time, for work that holds much memory while it waits for the disk.
void ParallelFor(size_t count, const std::function<void(size_t)>& work,
                 size_t threads = std::numeric_limits<size_t>::max());

}  // namespace velarion
