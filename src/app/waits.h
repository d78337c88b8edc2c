#pragma once

#include <chrono>

#include "logger/link_times.h"

namespace velarion {

// The fixed waits of the windows. Tests shorten them.
struct Waits {
  std::chrono::milliseconds probe{3000};
  std::chrono::milliseconds first_run_step{1000};  // after the main window is shown
  std::chrono::milliseconds wait_box_tick{100};    // fifty of them fill the progress bar
  std::chrono::milliseconds wait_box_hold{2000};   // with the bar full
  std::chrono::milliseconds update_notice{1000};   // before the updater takes over
  std::chrono::milliseconds web_time{10000};       // between the two readings of the time page
  LinkTimes logger_link;
};

}  // namespace velarion
