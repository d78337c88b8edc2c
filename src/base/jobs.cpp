#include "base/jobs.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace velarion {
namespace {

// Each photo of a batch needs some megabytes. Left alone, the allocator hands them back to the
// system after every photo, and fetching them again on all cores doubles the batch's time. These
// are the limits at which its own tuning would end.
void KeepFreedMemoryForReuse() {
  constexpr int kLargestBlock = 32 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestBlock);
  mallopt(M_TRIM_THRESHOLD, 2 * kLargestBlock);
}

}  // namespace

int Progress::Percent() const {
  const size_t total = total_;
  return total == 0 ? 0 : static_cast<int>(std::min<size_t>(done_, total) * 100 / total);
}

void InlineJobRunner::Execute(const std::function<void(Progress&)>& job) {
  Progress unseen;
  job(unseen);
}

void ParallelFor(size_t count, const std::function<void(size_t)>& work, size_t threads) {
  KeepFreedMemoryForReuse();
  std::atomic<size_t> next = 0;
  std::atomic_flag failed;
  std::exception_ptr failure;
  const auto take_turns = [&] {
    try {
      for (size_t index; !failed.test() && (index = next++) < count;) work(index);
    } catch (...) {
      if (!failed.test_and_set()) failure = std::current_exception();
    }
  };

  std::vector<std::jthread> workers;
  threads = std::min<size_t>({count, threads, std::thread::hardware_concurrency()});
  for (size_t i = 1; i < threads; ++i) workers.emplace_back(take_turns);
  take_turns();
  workers.clear();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace velarion
