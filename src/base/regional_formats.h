#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace velarion {

// How the user writes dates, times and numbers. The defaults are those of the C locale.
struct RegionalFormats {
  // "yyyy", "M" or "MM" and "d" or "dd" in any order, with one separator between them.
  std::string short_date = "yyyy/MM/dd";
  char time_separator = ':';
  char decimal_separator = '.';

  static RegionalFormats OfSystem();
  static RegionalFormats OfLocale(std::string_view name);  // "de_DE"

  std::string Date(DateTime time) const;
  std::string CompactDate(DateTime time) const;  // the short date without its separators
  std::string Time(DateTime time) const;         // 24 hours, two digits each

  // The DateTimeDisplayFormat of every table, label and history row: date, blank, time.
  std::string DateAndTime(DateTime time) const;
  std::optional<DateTime> ParseDateAndTime(std::string_view text) const;

  // Turns a number that is written with "." into the user's form.
  std::string Number(std::string_view text) const;
};

}  // namespace velarion
