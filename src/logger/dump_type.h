#pragma once

namespace velarion {

// How a download is divided into files. The numbers are stored in the settings.
enum class DumpType { kAllData = 0, kByDate = 1, kByTag = 2 };

}  // namespace velarion
