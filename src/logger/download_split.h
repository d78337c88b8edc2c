#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/errors.h"
#include "base/regional_formats.h"
#include "logger/dump_type.h"

namespace velarion {

struct SplitRule {
  DumpType dump_type = DumpType::kAllData;
  RegionalFormats formats;
  DateTime today;  // names the one file of kAllData
};

// What a split made of a download. When any file could not be written the split has failed and
// the download must be kept; the other files were written all the same.
struct SplitResult {
  std::vector<std::filesystem::path> files;        // synced to disk, in the order they were made
  std::optional<std::filesystem::path> last_file;  // the one that took the last record
  std::vector<FileError> failures;                 // each names the file that was wanted

  bool ok() const { return failures.empty(); }
};

// Copies the records of `log` that have a position into new files of `folder`. When a day comes
// back, or a second undated file would begin, its records join the file that has its name already.
// No existing file is touched: any other name that is taken gets "_2", "_3" and so on before its
// extension. No empty file is made, and a file that fails leaves nothing behind.
[[nodiscard]] SplitResult SplitDownloadedLog(std::string_view log,
                                             const std::filesystem::path& folder,
                                             const SplitRule& rule);

}  // namespace velarion
