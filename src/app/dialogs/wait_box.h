#pragma once

class QProgressBar;

namespace velarion {

class WindowContext;

// Gives a page a fixed time to load: a modal box stays while `bar` fills, and a moment longer.
// The user may close it sooner. Returns when it has closed, with the bar empty again.
void RunWaitBox(WindowContext& context, QProgressBar& bar);

}  // namespace velarion
