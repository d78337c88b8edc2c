#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "upload/account/service_login.h"

namespace velarion {

struct Workspace;

struct LoginRequest {
  Account typed;
  std::chrono::milliseconds time_out = ServicePages().time_out;
  std::function<void()> on_answered = [] {};  // called once the verdict is known, before it is told
};

// Empty, after one message, when there is no network, the account is not accepted or the program
// is too old to upload. Throws NetworkError when the notice for a level-0 account fails.
std::optional<ServiceLogin> LogIn(Workspace& workspace, const LoginRequest& request);

// Opens the sign-up page in the browser: the international one when that is wanted and the
// program's language is not Chinese, else the domestic one.
void OpenSignUpPage(Workspace& workspace, bool international_wanted);

}  // namespace velarion
