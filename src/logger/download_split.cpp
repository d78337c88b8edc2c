#include "logger/download_split.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "logger/download_file.h"
#include "track/old_log_record.h"

namespace velarion {
namespace {

namespace chrono = std::chrono;
namespace fs = std::filesystem;

constexpr int kLoggerDeviceId = 0;

// A logger that has not seen a satellite yet dates its records 1980. From 2001 on a record is
// believed; one of 2000 starts an undated file, and anything earlier is passed over.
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
  std::vector<std::pair<Target, std::string>> files;  // in the order of their first records
  size_t last = 0;                                    // the file that took the last record
};

Division Divide(const std::vector<OldLogRecord>& records, const SplitRule& rule) {
  Division division;
  std::map<Target, size_t> index;
  Target target = DatedTarget(records.front(), 0, rule);
  chrono::sys_days day = DayOf(records.front());
  int tags = 0;
  int part = 0;
  for (auto record = records.begin(); record != records.end(); ++record) {
    const bool new_day = std::exchange(day, DayOf(*record)) != DayOf(*record);
    const bool new_part = rule.dump_type == DumpType::kByTag && record->tag && ++tags > 1;
    if (new_part) ++part;
    if (new_part || (new_day && rule.dump_type == DumpType::kByDate)) {
      if (YearOf(*record) < kFirstKeptYear) {
        record = std::find_if(record, records.end() - 1, IsDated);
      }
      target = IsDated(*record) ? DatedTarget(*record, part, rule) : UndatedTarget(part);
    }
    if (record->has_fix) {
      const auto [at, added] = index.try_emplace(target, division.files.size());
      if (added) division.files.emplace_back(target, "");
      division.files[at->second].second += record->bytes;
      division.last = at->second;
    }
  }
  return division;
}

void WriteAll(int descriptor, std::string_view bytes, const fs::path& file) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw FileError("write", file, written < 0 ? errno : EIO);
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// Puts `bytes` on disk under `wanted` or, when that is taken, the first free name after it. They
// go to a temporary name first, so that a failure leaves nothing behind and no file is replaced.
fs::path WriteNewFile(const fs::path& wanted, std::string_view bytes) {
  fs::path temporary;
  int descriptor = CreateTemporaryBeside(wanted, temporary);
  try {
    WriteAll(descriptor, bytes, wanted);
    if (::fsync(descriptor) != 0) throw FileError("write", wanted, errno);
    if (::close(std::exchange(descriptor, -1)) != 0) throw FileError("write", wanted, errno);
    while (true) {
      const fs::path file = FirstFreeName(wanted);
      try {
        RenameToFreeName(temporary, file);
        SyncFolder(wanted.parent_path());
        return file;
      } catch (const FileError& error) {
        // Someone took the name meanwhile.
        if (error.error_number() != EEXIST) throw FileError("create", file, error.error_number());
      }
    }
  } catch (const FileError&) {
    if (descriptor >= 0) ::close(descriptor);
    RemoveFile(temporary);
    throw;
  }
}

}  // namespace

SplitResult SplitDownloadedLog(std::string_view log, const fs::path& folder,
                               const SplitRule& rule) {
  const std::vector<OldLogRecord> records = ReadOldLog(log);
  SplitResult result;
  if (records.empty()) return result;

  const Division division = Divide(records, rule);
  for (size_t i = 0; i < division.files.size(); ++i) {
    const auto& [target, bytes] = division.files[i];
    try {
      result.files.push_back(WriteNewFile(folder / target.name, bytes));
      if (i == division.last) result.last_file = result.files.back();
    } catch (const FileError& error) {
      result.failures.push_back(error);
    }
  }
  return result;
}

}  // namespace velarion
