#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// The text of an INI file under the profile-file rules: names match in any letter case, the
// first entry of a name counts, and a value loses the blanks and one pair of quotes around it.
// Any bytes can be parsed, and lines that are not understood are kept as they are.
class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view text);

  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Decimal, or hexadecimal after "0x". Empty when the value is no integer.
  std::optional<int> FindInteger(std::string_view section, std::string_view key) const;

  // Line breaks in `value` become blanks; anything else reads back as it was given.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Text() const;  // with CR LF line ends

 private:
  struct Line {
    std::string text;
    std::string section;  // lower case
    std::string key;      // lower case; empty when the line is no entry
  };

  size_t IndexOf(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
};

}  // namespace velarion
