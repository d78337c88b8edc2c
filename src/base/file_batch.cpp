/*
 * Runs a batch in parallel and gathers what failed once all the work is done.
 */
#include "base/file_batch.h"

#include <utility>

namespace velarion {

std::vector<FileFailure> ForEachFile(size_t count, Progress& progress,
                                     const std::function<std::optional<FileFailure>(size_t)>& work,
                                     size_t threads) {
  // One slot for each index: no two calls write the same element, and the order of finishing does
  // not matter.
  std::vector<std::optional<FileFailure>> results(count);
  progress.Start(count);
  ParallelFor(
      count,
      [&](size_t index) {
        results[index] = work(index);
        progress.Step();
      },
      threads);

  std::vector<FileFailure> failures;
  for (auto& result : results) {
    if (result) failures.push_back(std::move(*result));
  }
  return failures;
}

}  // namespace velarion
