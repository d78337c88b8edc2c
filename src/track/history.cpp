/*
 * Holds the imports as one flat list of rows and converts it to and from a text with one cell per
 * line. Rows with the same job number belong together, and one of them is marked as the head.
 * Loading restores the heads and the next free number, registering appends rows under a fresh
 * number, and regrouping sorts the list by time. Loading and saving depend on the same order of
 * cells.
 */
#include "track/history.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"
#include "track/track_import.h"

namespace velarion {
namespace {

// The texts of one row, in the order of the captions; each is a line of the file.
using Cells = History::Captions;
constexpr size_t kColumns = std::tuple_size_v<Cells>;

HistoryRecord RecordOf(std::span<const std::string_view> cells) {
  const auto cell = [&](size_t column) { return std::string(cells[column]); };
  return {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cells[6] == "1"};
}

Cells CellsOf(const HistoryRecord& row) {
  return {row.job,     row.file_name, row.start,          row.end,
          row.comment, row.page_name, row.head ? "1" : ""};
}

void AppendCells(std::string& text, const Cells& cells) {
  // A line break inside a cell would shift every later cell by one when the text is read again.
  for (const std::string& cell : cells) text += ReplaceLineBreaks(cell, " ") + "\r\n";
}

DateTime EndOf(const HistoryRecord& row, const RegionalFormats& formats) {
  // An end that cannot be read counts as the earliest time, which the descending sorts put last.
  return formats.ParseDateAndTime(row.end).value_or(DateTime::min());
}

struct Job {
  std::vector<HistoryRecord> rows;
  DateTime end;
};

// The head row stays first even when a zone change lets one of its days end later.
void SortRows(Job& job, const RegionalFormats& formats) {
  std::ranges::stable_sort(job.rows, std::greater(), [&](const HistoryRecord& row) {
    // The pair compares the head flag first and the end second. Being stable, the sort keeps the
    // present order of rows with equal ends, unreadable ones included.
    return std::pair(row.head, EndOf(row, formats));
  });
  // Must follow the sort, which brings the head to the front. The job needs at least one row.
  job.end = EndOf(job.rows.front(), formats);
}

}  // namespace

History::History(std::string_view text) {
  const std::vector<std::string_view> cells = SplitLines(text);
  for (size_t first = kColumns; first + kColumns <= cells.size(); first += kColumns) {
    rows_.push_back(RecordOf(std::span(cells).subspan(first, kColumns)));
  }
  if (!rows_.empty() && rows_.back().file_name.empty()) rows_.pop_back();

  for (std::string_view job_above = "0"; HistoryRecord & row : rows_) {
    // Marks a row as head where the job number changes, even if its own cell did not say so.
    if (row.job != job_above) row.head = true;
    job_above = row.job;
    // The next number lies above every readable one: jobs 3 and 7 lead to 8. An unreadable number
    // counts as 0.
    next_history_id_ = std::max(next_history_id_, ParseInteger(row.job).value_or(0) + 1LL);
  }
}

std::string History::Text(const Captions& captions) const {
  std::string text;
  AppendCells(text, captions);
  for (const HistoryRecord& row : rows_) AppendCells(text, CellsOf(row));
  return text;
}

std::optional<std::string> History::BadJobNumber() const {
  for (const HistoryRecord& row : rows_) {
    if (!ParseInteger(row.job)) return row.job;
  }
  return std::nullopt;
}

std::vector<HistoryRecord> History::JobOf(std::string_view file_name) const {
  std::vector<HistoryRecord> job;
  const auto found = std::ranges::find(rows_, file_name, &HistoryRecord::file_name);
  if (found == rows_.end()) return job;
  std::ranges::copy_if(rows_, std::back_inserter(job),
                       [&](const HistoryRecord& row) { return row.job == found->job; });
  return job;
}

void History::Register(std::span<const StoredTrack> files, const RegionalFormats& formats) {
  // `files` must not be empty. The rows are copies, so their comments outlive the erasure below.
  const std::vector<HistoryRecord> earlier = JobOf(files.front().file_name);
  if (!earlier.empty()) {
    std::erase_if(rows_, [&](const HistoryRecord& row) { return row.job == earlier.front().job; });
  }

  const std::string job = std::to_string(next_history_id_++);
  for (const StoredTrack& file : files) {
    HistoryRecord row = {.job = job,
                         .file_name = file.file_name,
                         .start = formats.DateAndTime(file.start),
                         .end = formats.DateAndTime(file.end),
                         .head = &file == &files.front()};
    // Matched by file name, so a comment stays with its day even if the new import lists the files
    // in another order.
    const auto old = std::ranges::find(earlier, file.file_name, &HistoryRecord::file_name);
    if (old != earlier.end()) {
      row.comment = old->comment;
      row.page_name = old->page_name;
    }
    rows_.push_back(std::move(row));
  }
}

void History::Regroup(const RegionalFormats& formats) {
  std::vector<Job> jobs;
  std::map<std::string, size_t> places;
  for (HistoryRecord& row : rows_) {
    // The place is the index that the new job gets on the next line. Jobs thus keep the order of
    // their first rows, which the stable sort retains for equal ends.
    const auto [place, is_new] = places.try_emplace(row.job, jobs.size());
    if (is_new) jobs.emplace_back();
    jobs[place->second].rows.push_back(std::move(row));
  }
  for (Job& job : jobs) SortRows(job, formats);
  std::ranges::stable_sort(jobs, std::greater(), &Job::end);

  rows_.clear();
  for (Job& job : jobs) std::ranges::move(job.rows, std::back_inserter(rows_));
}

bool History::SetPageName(std::string_view file_name, std::string_view page_name) {
  bool changed = false;
  for (HistoryRecord& row : rows_) {
    // Rows that already have the name are passed over, so true means that the history really
    // differs.
    if (row.file_name != file_name || row.page_name == page_name) continue;
    row.page_name = page_name;
    changed = true;
  }
  return changed;
}

// An index out of range throws std::out_of_range.
void History::SetComment(size_t row, std::string_view comment) { rows_.at(row).comment = comment; }

// `row` must be less than the number of rows.
void History::Remove(size_t row) { rows_.erase(rows_.begin() + static_cast<ptrdiff_t>(row)); }

}  // namespace velarion
