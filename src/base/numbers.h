#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as they stand in files, pages and requests: always with ".", whatever the locale.
namespace velarion {

// At most 15 significant digits and no trailing zeros: "123", "170.8".
std::string GeneralNumber(double value);

// The whole text must be the number, with an optional sign and optional blanks around it.
std::optional<int> ParseInteger(std::string_view text, int base = 10);

// As ParseInteger, for finite decimal numbers.
std::optional<double> ParseNumber(std::string_view text);

// For files that were written under a regional format: takes "," as well as ".".
std::optional<double> ParseRegionalNumber(std::string_view text);

}  // namespace velarion
