#pragma once

#include <chrono>
#include <initializer_list>
#include <string>
#include <string_view>

namespace velarion {

struct QueryValue {
  std::string_view key;
  std::string_view value;  // plain; it is percent-encoded on its way into the address
};

// The PHP pages at the root of the service's web host.
struct ServicePages {
  std::string base_url;  // ends in "/"
  std::chrono::milliseconds time_out{5000};

  std::string Address(std::string_view page, std::initializer_list<QueryValue> query = {}) const;

  // The page's reply to a POST with an empty body. Blocks for at most `time_out`, and throws a
  // NetworkError, whose text never holds the query.
  std::string Request(std::string_view page, std::initializer_list<QueryValue> query = {}) const;
};

}  // namespace velarion
