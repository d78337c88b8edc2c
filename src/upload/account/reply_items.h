#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// Splits a reply of the service. Blanks and line ends separate items as the delimiter does, an
// item in double quotes may hold anything ("" stands for one quote), and a delimiter that ends the
// text is followed by one empty item.
std::vector<std::string> SplitReplyItems(std::string_view text, char delimiter = ',');

// The item at `index` as a decimal integer; empty when it is missing or no number.
std::optional<int> IntegerItem(const std::vector<std::string>& items, size_t index);

// The names of a list page, which ends each with a comma: every item but the last.
std::vector<std::string> ReadListReply(std::string_view reply);

struct Group {
  int id = 0;
  std::string name;

  bool operator==(const Group&) const = default;
};

// The records of the group page, "12,Travel<br>" each. Those that cannot be read are left out.
std::vector<Group> ReadGroupReply(std::string_view reply);

}  // namespace velarion
