/*
 * Takes the user's date, time and number style from Qt's locale data and writes or reads values by
 * it. short_date serves as a small pattern: Date expands it run by run, and ParseDateAndTime uses
 * the same pattern to learn the order of year, month and day. A locale detail that does not fit
 * leaves the default of RegionalFormats in place.
 */
#include "base/regional_formats.h"

#include <fmt/format.h>

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

RegionalFormats FormatsOf(const QLocale& locale) {
  static const QRegularExpression kYear("y+");
  static const QRegularExpression kNumericDate("^(yyyy|MM?|dd?)([-./](yyyy|MM?|dd?)){2}\\.?$");

  RegionalFormats formats;
  // A two-digit year becomes four digits, so "dd.MM.yy" ends as "dd.MM.yyyy".
  const QString date = locale.dateFormat(QLocale::ShortFormat).replace(kYear, "yyyy");
  // Month names or blanks in the pattern fail the match, and the default date stays.
  if (kNumericDate.match(date).hasMatch()) formats.short_date = date.toStdString();
  if (locale.timeFormat(QLocale::ShortFormat).contains(".mm")) formats.time_separator = '.';
  if (locale.decimalPoint() == ",") formats.decimal_separator = ',';
  return formats;
}

std::vector<int> NumbersIn(std::string_view text) {
  std::vector<int> numbers;
  for (auto start = text.begin();
       (start = std::find_if(start, text.end(), IsDigit)) != text.end();) {
    const auto end = std::find_if_not(start, text.end(), IsDigit);
    // A run too long for an int counts as -1, so the later numbers keep their places.
    numbers.push_back(ParseInteger({start, end}).value_or(-1));
    start = end;
  }
  return numbers;
}

}  // namespace

RegionalFormats RegionalFormats::OfSystem() { return FormatsOf(QLocale::system()); }

RegionalFormats RegionalFormats::OfLocale(std::string_view name) {
  return FormatsOf(QLocale(QString::fromUtf8(name.data(), std::ssize(name))));
}

std::string RegionalFormats::Date(DateTime time) const {
  const CivilTime civil = ToCivil(time);
  std::string text;
  for (size_t at = 0; at < short_date.size();) {
    const char symbol = short_date[at];
    // A run of one symbol is one field, and its length is the least number of digits: for 5 March,
    // "dd" gives "05" and "d" gives "5".
    const size_t width = std::min(short_date.find_first_not_of(symbol, at), short_date.size()) - at;
    if (IsLetter(symbol)) {
      const int value = symbol == 'y' ? civil.year : symbol == 'M' ? civil.month : civil.day;
      fmt::format_to(std::back_inserter(text), "{:0{}}", value, width);
    } else {
      text.append(width, symbol);
    }
    at += width;
  }
  return text;
}

std::string RegionalFormats::CompactDate(DateTime time) const {
  std::string text = Date(time);
  std::erase_if(text, [](char c) { return !IsDigit(c); });
  return text;
}

std::string RegionalFormats::Time(DateTime time) const {
  const CivilTime civil = ToCivil(time);
  return fmt::format("{1:02}{0}{2:02}{0}{3:02}", time_separator, civil.hour, civil.minute,
                     civil.second);
}

std::string RegionalFormats::DateAndTime(DateTime time) const {
  return Date(time) + ' ' + Time(time);
}

std::optional<DateTime> RegionalFormats::ParseDateAndTime(std::string_view text) const {
  const std::vector<int> numbers = NumbersIn(text);
  if (numbers.size() != 6) return std::nullopt;
  const auto field = [&](char symbol) {
    const auto stands_before = [&](char other) {
      return short_date.find(other) < short_date.find(symbol);
    };
    // The count of fields that stand before this one in the pattern is its index: with
    // "dd.MM.yyyy" the year has two before it, so "31.12.2024 08:05:09" yields numbers[2], which
    // is 2024.
    return numbers[std::ranges::count_if(std::string_view("yMd"), stands_before)];
  };
  return MakeDateTime({field('y'), field('M'), field('d'), numbers[3], numbers[4], numbers[5]});
}

std::string RegionalFormats::Number(std::string_view text) const {
  return ReplaceFirst(text, ".", {&decimal_separator, 1});
}

}  // namespace velarion
