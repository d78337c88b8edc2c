/*
 * Parses and prints numbers independently of the locale; the parsers share ParseWhole, which
 * refuses a value that is out of range or has anything left over.
 */
#include "base/numbers.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "base/text.h"

namespace velarion {
namespace {

template <typename Number, typename... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
  text = Trim(text);
  // from_chars takes "-" but not "+". With "+-5" the plus stays, so that the text is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

// Zero is handled apart, since -0.0 would print as "-0".
std::string GeneralNumber(double value) { return value == 0 ? "0" : fmt::format("{:.15g}", value); }

std::optional<int> ParseInteger(std::string_view text, int base) {
  return ParseWhole<int>(text, base);
}

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> value = ParseWhole<double>(text);
  // from_chars also reads "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<double> ParseRegionalNumber(std::string_view text) {
  // "1,5" gives 1.5, but "1.234,5" becomes "1.234.5" and is refused.
  return ParseNumber(ReplaceFirst(text, ",", "."));
}

}  // namespace velarion
