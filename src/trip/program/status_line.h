#pragma once

#include <cstddef>
#include <string>

#include "base/language.h"

namespace velarion {

enum class StatusKind { kNone, kErased, kDownloadFinished, kDownloadStarted, kGenerated };

// What was done last. It is kept apart from its words, so that it follows a change of language.
struct StatusLine {
  StatusKind kind = StatusKind::kNone;
  size_t downloaded_point_count = 0;

  std::string Text(const Language& language) const;
};

}  // namespace velarion
