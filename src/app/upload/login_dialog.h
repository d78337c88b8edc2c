#pragma once

#include <optional>

#include "upload/account/service_login.h"

class QWidget;

namespace velarion {

struct Workspace;

// Shows the login dialog until the service has accepted an account; empty when the user gives up.
// Either way the login is then remembered or forgotten, as its box says.
std::optional<ServiceLogin> RunLoginDialog(Workspace& workspace, QWidget* parent);

}  // namespace velarion
