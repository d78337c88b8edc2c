#pragma once

namespace velarion {

class WindowContext;

// Shows the track cutter for the open track. Returns when it has closed and the track has been
// opened again.
void RunCutter(WindowContext& context);

}  // namespace velarion
