#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "base/regional_formats.h"

// The text of a resume record: one value a line, in the user's regional formats.
namespace velarion {

class RecordWriter {
 public:
  explicit RecordWriter(const RegionalFormats& formats) : formats_(formats) {}

  void Text(std::string_view value);  // its line breaks become "<br>"
  void Integer(int value);
  void Number(double value);
  void RoundedNumber(float value);  // "12.3", not the digits of the float that is nearest to it
  void Time(DateTime value);
  void EmptyLines(size_t count);

  const std::string& text() const { return text_; }

 private:
  const RegionalFormats& formats_;
  std::string text_;
};

// Each call takes the next line. A line that is missing or holds the wrong kind of value throws
// an Error that names the file.
class RecordReader {
 public:
  RecordReader(std::filesystem::path file, const RegionalFormats& formats);

  std::string Text();
  int Integer();
  double Number();  // with "." or ","
  float Float();
  DateTime Time();

  // A list position from 0 to `last`.
  template <typename Enum>
  Enum Choice(Enum last) {
    const int index = Integer();
    if (index < 0 || index > static_cast<int>(last)) Reject();
    return static_cast<Enum>(index);
  }

  void Skip(size_t count);
  void SkipTableHeader(size_t columns);  // also checks that every row is whole

  size_t line_count() const { return lines_.size(); }
  bool AtEnd() const { return next_ == lines_.size(); }
  bool NextIsEmpty() const { return AtEnd() || lines_[next_].empty(); }

  [[noreturn]] void Reject() const;

 private:
  template <typename Value>
  Value Require(std::optional<Value> value) const;

  std::filesystem::path file_;
  const RegionalFormats& formats_;
  std::vector<std::string> lines_;
  size_t next_ = 0;
};

}  // namespace velarion
