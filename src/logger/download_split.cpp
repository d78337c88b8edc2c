#include "logger/download_split.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "base/file_replacement.h"
#include "logger/download_file.h"
#include "track/old_log_record.h"

namespace velarion {
namespace {

namespace chrono = std::chrono;

constexpr int kLoggerDeviceId = 0;

// A logger that has not seen a satellite yet dates its records 1980.
constexpr int kFirstDatedYear = 2001;
constexpr int kFirstKeptYear = 2000;

// A file to be written. Two days can share a name (11 January and 1 November), but never a file.
struct Target {
  chrono::sys_days day;
  std::string name;

  bool operator==(const Target&) const = default;
  bool operator<(const Target& other) const {
    return std::tie(day, name) < std::tie(other.day, other.name);
  }
};

chrono::sys_days DayOf(const OldLogRecord& record) {
  return chrono::floor<chrono::days>(record.utc);
}

int YearOf(const OldLogRecord& record) { return ToCivil(record.utc).year; }

bool IsDated(const OldLogRecord& record) { return YearOf(record) >= kFirstDatedYear; }

Target DatedTarget(const OldLogRecord& first, int part, const SplitRule& rule) {
  const bool whole = rule.dump_type == DumpType::kAllData;
  const std::string kind = whole                                ? "on_"
                           : rule.dump_type == DumpType::kByTag ? fmt::format("{:02}_", part)
                                                                : "";
  const std::string date = rule.formats.CompactDate(whole ? rule.today : first.utc);
  return {DayOf(first), fmt::format("ID{:05}_{}{}.dat", kLoggerDeviceId, kind, date)};
}

Target UndatedTarget(int part) {
  return {.name = fmt::format("{:05}_{:02}_eeeeeen.txt", kLoggerDeviceId, part)};
}

struct Division {
  std::map<Target, std::string> files;
  Target last;
};

Division Divide(const std::vector<OldLogRecord>& records, const SplitRule& rule) {
  Division division;
  Target target = DatedTarget(records.front(), 0, rule);
  chrono::sys_days day = DayOf(records.front());
  int tags = 0;
  int part = 0;
  for (auto record = records.begin(); record != records.end(); ++record) {
    const bool new_day = std::exchange(day, DayOf(*record)) != DayOf(*record);
    const bool new_part = rule.dump_type == DumpType::kByTag && record->tag && ++tags > 1;
    if (new_part) ++part;
    if (new_part || (new_day && rule.dump_type == DumpType::kByDate)) {
      if (YearOf(*record) < kFirstKeptYear)
        record = std::find_if(record, records.end() - 1, IsDated);
      target = IsDated(*record) ? DatedTarget(*record, part, rule) : UndatedTarget(part);
    }
    if (record->has_fix) {
      division.files[target] += record->bytes;
      division.last = target;
    }
  }
  return division;
}

}  // namespace

std::optional<std::filesystem::path> SplitDownloadedLog(std::string_view log,
                                                        const std::filesystem::path& folder,
                                                        const SplitRule& rule) {
  const std::vector<OldLogRecord> records = ReadOldLog(log);
  if (records.empty()) return std::nullopt;

  const Division division = Divide(records, rule);
  std::optional<std::filesystem::path> last_file;
  for (const auto& [target, bytes] : division.files) {
    const std::filesystem::path file = FirstFreeName(folder / target.name);
    ReplaceFile(file, bytes, {.durability = Durability::kUserFile});
    if (target == division.last) last_file = file;
  }
  return last_file;
}

}  // namespace velarion
