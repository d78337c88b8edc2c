#include "upload/account/service_login.h"

#include <algorithm>
#include <vector>

#include "base/files.h"
#include "net/http.h"
#include "upload/account/reply_items.h"

namespace velarion {
namespace {

using Items = std::vector<std::string>;

int RequiredInteger(const Items& items, size_t index) {
  if (const std::optional<int> value = IntegerItem(items, index)) return *value;
  throw NetworkError("The service's reply cannot be read");
}

// The service sends the password back as it was typed, but unquoted.
bool SplitterChanges(std::string_view password) {
  return std::ranges::any_of(password,
                             [](char c) { return (c >= 1 && c <= ' ') || c == ',' || c == '"'; });
}

std::optional<ServiceLogin> ReadLoginReply(const Items& items, const Account& typed) {
  const int uid = RequiredInteger(items, 0);
  if (uid <= 0 || items.size() < 2 || !IsBareName(items[1])) return std::nullopt;

  ServiceLogin login{.uid = uid, .user_id = items[1], .password = typed.password};
  // A password with a blank, a comma or a quote may come back cut or in pieces, and then neither
  // it nor the level after it can be trusted.
  const bool in_pieces =
      items.size() > 2 && items[2] != typed.password && SplitterChanges(typed.password);
  if (const std::optional<int> level = IntegerItem(items, 3); level && !in_pieces) {
    login.password = items[2];
    login.level = *level;
  }
  return login;
}

std::optional<Version> ReadVersionReply(const Items& items) {
  const int major = RequiredInteger(items, 0);
  if (major <= 0) return std::nullopt;
  return Version{major, RequiredInteger(items, 1), RequiredInteger(items, 2),
                 RequiredInteger(items, 3)};
}

}  // namespace

LoginAnswer RequestLogin(const ServicePages& pages, const Account& typed) {
  LoginAnswer answer;
  try {
    const std::string reply =
        pages.Request("zoz_login.php", {{"user", typed.user}, {"pwd", typed.password}});
    answer.login = ReadLoginReply(SplitReplyItems(reply), typed);
    answer.expected_version =
        ReadVersionReply(SplitReplyItems(pages.Request("zoz_default_setting.php")));
  } catch (const NetworkError&) {
    answer.request_failed = true;
  }
  return answer;
}

void SendLevelNotice(const ServicePages& pages, const ServiceLogin& login) {
  pages.Request("zoz_user.php", {{"uid", std::to_string(login.uid)}});
}

}  // namespace velarion
