#include "upload/account/service_pages.h"

#include "base/text.h"
#include "net/http.h"

namespace velarion {

std::string ServicePages::Address(std::string_view page,
                                  std::initializer_list<QueryValue> query) const {
  std::string address = base_url + std::string(page);
  char separator = '?';
  for (const auto& [key, value] : query) {
    address += separator + std::string(key) + '=' + PercentEncode(value);
    separator = '&';
  }
  return address;
}

std::string ServicePages::Request(std::string_view page,
                                  std::initializer_list<QueryValue> query) const {
  constexpr size_t kLargestReply = 256 << 10;  // these pages give a few numbers or names
  return Fetch({.address = Address(page, query),
                .post_body = "",
                .patience = time_out,
                .deadline = time_out,
                .largest_reply = kLargestReply});
}

}  // namespace velarion
