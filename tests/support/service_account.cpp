/*
 * Registers an account through the service's sign-up form, then logs in with it and returns that
 * login.
 */
#include "support/service_account.h"

#include <fmt/core.h>

#include "base/text.h"
#include "net/http.h"

namespace velarion {

ServiceLogin SignUp(const LocalService& service, const Account& account) {
  constexpr std::chrono::minutes kPatience{1};  // hashing a password is slow on purpose
  // Encoding keeps a "&" or "=" in a name or password from splitting the form's fields. The
  // password fills both password fields.
  Fetch({.address = service.Address("index_sign_agree.php"),
         .post_body = fmt::format("user={0}&pwd={1}&pwd_again={1}", PercentEncode(account.user),
                                  PercentEncode(account.password)),
         .patience = kPatience});
  return RequestLogin({service.Address(), kPatience}, account).login.value();
}

}  // namespace velarion
