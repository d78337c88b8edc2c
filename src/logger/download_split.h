#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/regional_formats.h"
#include "logger/dump_type.h"

namespace velarion {

struct SplitRule {
  DumpType dump_type = DumpType::kAllData;
  RegionalFormats formats;
  DateTime today;  // names the one file of kAllData
};

// Copies the records of `log` that have a position into new files of `folder`, synced to disk. No
// existing file is touched and no empty one is made. Returns the file that took the last record.
// Throws FileError.
std::optional<std::filesystem::path> SplitDownloadedLog(std::string_view log,
                                                        const std::filesystem::path& folder,
                                                        const SplitRule& rule);

}  // namespace velarion
