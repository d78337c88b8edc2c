#pragma once

#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case means that of the ASCII letters, whatever the locale.
namespace velarion {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }
constexpr char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool StartsWithIgnoringCase(std::string_view text, std::string_view start);

// Without blanks and control characters at both ends, or at the end only.
std::string_view Trim(std::string_view text);
std::string_view TrimEnd(std::string_view text);

std::string_view WithoutByteOrderMark(std::string_view text);

// The pieces point into `text`. Split keeps empty pieces. SplitLines takes CR, LF and CR LF as
// line ends, and a final line end starts no further line.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::vector<std::string_view> SplitLines(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string ReplaceFirst(std::string_view text, std::string_view from, std::string_view to);

// Replaces every CR LF, CR and LF.
std::string ReplaceLineBreaks(std::string_view text, std::string_view to);

// Encodes every byte but letters, digits, "-._~" and those in `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = {});

// Decodes valid pairs of either letter case; everything else stands.
std::string PercentDecode(std::string_view text);

}  // namespace velarion
