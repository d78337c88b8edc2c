#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "base/jobs.h"

namespace velarion {

// Calls `work` with every index below `count`, on all cores or on at most `threads`, and returns
// its failures in the order of the indexes.
[[nodiscard]] std::vector<FileFailure> ForEachFile(
    size_t count, Progress& progress, const std::function<std::optional<FileFailure>(size_t)>& work,
    size_t threads = std::numeric_limits<size_t>::max());

}  // namespace velarion
