#pragma once

#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace velarion {

// The UTC time in the service's time page: "GT", any one character, "2015.12.11.10.20.30" and a
// line end. Of several the last counts. Empty when the page holds none, or its year, month or day
// is 0. Throws Error for one that is malformed or impossible.
std::optional<DateTime> ParseTimePageReply(std::string_view body);

}  // namespace velarion
