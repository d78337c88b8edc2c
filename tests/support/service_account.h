#pragma once

#include "support/local_service.h"
#include "upload/account/service_login.h"

namespace velarion {

// Fills in the service's sign-up form and logs in. Throws when either is refused.
ServiceLogin SignUp(const LocalService& service, const Account& account = {"alice", "wonderland"});

}  // namespace velarion
