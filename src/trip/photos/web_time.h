#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

#include "base/clock.h"
#include "net/service_settings.h"

namespace velarion {

// The web time minus the computer's clock. The time page is read twice, `pause` apart, and counts
// only when its time has moved on: a cached page would put the camera's clock wrong. Empty after
// any failure, and when stopped. Blocks, so it belongs on a thread of its own.
std::optional<std::chrono::seconds> MeasureWebTime(const ServiceSettings& service,
                                                   const Clock& clock, const std::stop_token& stop,
                                                   std::chrono::milliseconds pause);

}  // namespace velarion
