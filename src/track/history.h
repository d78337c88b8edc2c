#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/regional_formats.h"
#include "track/history_record.h"

namespace velarion {

struct StoredTrack;

// Every import so far: for each a job of rows, the whole file first and then its days.
class History {
 public:
  using Captions = std::array<std::string, 7>;

  History() = default;

  // From the text of a history file: a cell in each line, the first row being the captions.
  explicit History(std::string_view text);
  std::string Text(const Captions& captions) const;

  const std::vector<HistoryRecord>& rows() const { return rows_; }

  // The first job number that is no number.
  std::optional<std::string> BadJobNumber() const;

  // The rows of the job that lists the file first; empty for an unknown file.
  std::vector<HistoryRecord> JobOf(std::string_view file_name) const;

  // Adds an import. It takes the place of an earlier import of the same file, and takes over its
  // comments and page names.
  void Register(std::span<const StoredTrack> files, const RegionalFormats& formats);

  // Sorts the jobs, and the rows in each, by their end: the latest first, unreadable ones last.
  void Regroup(const RegionalFormats& formats);

  // False when no row changed.
  bool SetPageName(std::string_view file_name, std::string_view page_name);
  void SetComment(size_t row, std::string_view comment);
  void Remove(size_t row);

 private:
  std::vector<HistoryRecord> rows_;
  long long next_history_id_ = 1;
};

}  // namespace velarion
