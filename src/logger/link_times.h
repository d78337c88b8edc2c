#pragma once

#include <chrono>

namespace velarion {

// The pauses that the logger needs, and how long we wait for it.
struct LinkTimes {
  std::chrono::milliseconds tick{50};
  std::chrono::milliseconds after_opening{1000};
  std::chrono::milliseconds first_reply{3550};
  std::chrono::milliseconds between_records{6000};
  std::chrono::milliseconds after_download{100};  // before the rate goes back
  std::chrono::milliseconds before_erasing{500};
  std::chrono::milliseconds before_automatic_download{1100};
};

}  // namespace velarion
