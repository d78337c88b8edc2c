#pragma once

#include <optional>
#include <string>

#include "base/version.h"
#include "net/service_settings.h"
#include "upload/account/service_pages.h"

namespace velarion {

// The account that the service has accepted.
struct ServiceLogin {
  int uid = 0;
  std::string user_id;   // as the service spells it; always a bare name, fit for a folder
  std::string password;  // for the result page alone: never shown, logged or stored
  int level = 0;

  bool operator==(const ServiceLogin&) const = default;
};

// What the service has said, up to the first request that failed.
struct LoginAnswer {
  std::optional<ServiceLogin> login;  // empty: not accepted
  std::optional<Version> expected_version;
  bool request_failed = false;  // or its reply could not be read
};

// Asks for the account, then for the oldest version that may upload. Blocks; never throws.
LoginAnswer RequestLogin(const ServicePages& pages, const Account& typed);

// Tells the service that an account of level 0 has logged in. Blocks; throws NetworkError.
void SendLevelNotice(const ServicePages& pages, const ServiceLogin& login);

}  // namespace velarion
