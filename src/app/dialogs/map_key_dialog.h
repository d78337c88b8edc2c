#pragma once

#include <string>

class QWidget;

namespace velarion {

struct ServiceSettings;
struct Workspace;

// The page on which a map key is asked for.
std::string MapSignUpPage(const ServiceSettings& service);

// Shows a new dialog for the user's own map key, which frees itself. OK stores the key at once.
void ShowMapKeyDialog(Workspace& workspace, QWidget* parent);

}  // namespace velarion
