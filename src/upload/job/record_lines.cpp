#include "upload/job/record_lines.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <utility>

#include "base/errors.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"

namespace velarion {

void RecordWriter::Text(std::string_view value) {
  text_ += ReplaceLineBreaks(value, "<br>") + "\r\n";
}

void RecordWriter::Integer(int value) { Text(std::to_string(value)); }

void RecordWriter::Number(double value) { Text(formats_.Number(GeneralNumber(value))); }

void RecordWriter::RoundedNumber(float value) { Text(formats_.Number(fmt::format("{}", value))); }

void RecordWriter::Time(DateTime value) { Text(formats_.DateAndTime(value)); }

void RecordWriter::EmptyLines(size_t count) {
  while (count-- > 0) Text("");
}

RecordReader::RecordReader(std::filesystem::path file, const RegionalFormats& formats)
    : file_(std::move(file)), formats_(formats) {
  const std::string text = ReadFile(file_);
  for (const std::string_view line : SplitLines(text)) lines_.emplace_back(line);
}

template <typename Value>
Value RecordReader::Require(std::optional<Value> value) const {
  if (!value) Reject();
  return *value;
}

std::string RecordReader::Text() {
  Skip(1);
  return lines_[next_ - 1];
}

int RecordReader::Integer() { return Require(ParseInteger(Text())); }

double RecordReader::Number() { return Require(ParseRegionalNumber(Text())); }

float RecordReader::Float() {
  const double value = Number();
  if (std::abs(value) > std::numeric_limits<float>::max()) Reject();
  return static_cast<float>(value);
}

DateTime RecordReader::Time() { return Require(formats_.ParseDateAndTime(Text())); }

void RecordReader::Skip(size_t count) {
  if (count > lines_.size() - next_) Reject();
  next_ += count;
}

void RecordReader::SkipTableHeader(size_t columns) {
  if (lines_.size() % columns != 0) Reject();
  Skip(columns);
}

void RecordReader::Reject() const {
  throw Error(fmt::format("Cannot read {}: The record is damaged", file_.native()));
}

}  // namespace velarion
