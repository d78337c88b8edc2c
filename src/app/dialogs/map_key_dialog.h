#pragma once

class QWidget;

namespace velarion {

struct Workspace;

// Shows a new dialog for the user's own map key, which frees itself. OK stores the key at once.
void ShowMapKeyDialog(Workspace& workspace, QWidget* parent);

}  // namespace velarion
