#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/service_settings.h"

namespace velarion {

// Runs one MySQL query, whose "?" marks are bound to `parameters`, and returns the first column of
// every row; a null is an empty text. The connection lasts for this call only, so any thread may
// make it. Blocks, at most five seconds for each step, and throws NetworkError.
std::vector<std::string> QueryFirstColumn(const DatabaseSettings& database, std::string_view query,
                                          const std::vector<std::string>& parameters = {});

}  // namespace velarion
