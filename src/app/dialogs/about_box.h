#pragma once

class QWidget;

namespace velarion {

struct Workspace;

// Shows a new About box, which frees itself. The plain edition has none.
void ShowAboutBox(const Workspace& workspace, QWidget* parent);

}  // namespace velarion
