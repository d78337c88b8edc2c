#include "trip/photos/web_time.h"

#include <condition_variable>
#include <mutex>

#include "base/errors.h"
#include "net/probes.h"
#include "photos/time_page_reply.h"

namespace velarion {
namespace {

// Closing the program waits for a request that is under way.
constexpr std::chrono::seconds kRequestLimit{3};

std::optional<DateTime> FetchWebTime(const ServiceSettings& service, int attempts,
                                     const std::stop_token& stop) {
  for (; attempts > 0 && !stop.stop_requested(); --attempts) {
    try {
      return ParseTimePageReply(FetchTimePage(service, kRequestLimit));
    } catch (const Error&) {
      // Without a web time the computer's own zone serves.
    }
  }
  return std::nullopt;
}

void Wait(std::chrono::milliseconds pause, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, pause, [] { return false; });
}

}  // namespace

std::optional<std::chrono::seconds> MeasureWebTime(const ServiceSettings& service,
                                                   const Clock& clock, const std::stop_token& stop,
                                                   std::chrono::milliseconds pause) {
  const std::optional<DateTime> first = FetchWebTime(service, 2, stop);
  if (!first) return std::nullopt;
  const std::chrono::seconds difference = *first - clock.LocalNow();

  Wait(pause, stop);
  const std::optional<DateTime> second = FetchWebTime(service, 1, stop);
  if (!second || second == first) return std::nullopt;
  return difference;
}

}  // namespace velarion
