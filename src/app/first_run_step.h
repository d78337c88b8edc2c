#pragma once

#include <filesystem>

namespace velarion {

class WindowContext;

// A moment after the main window has appeared: the language picker for a new user, else the update
// check; the logger settings, if they were never shown; and last `track_file`, unless it is empty.
void ScheduleFirstRunStep(WindowContext& context, const std::filesystem::path& track_file);

}  // namespace velarion
