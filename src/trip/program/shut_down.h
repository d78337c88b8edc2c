#pragma once

#include "trip/workspace.h"

namespace velarion {

// Saves what the next run needs and deletes this run's temporary files, online or not. A step
// that fails is reported, and the others still run.
void ShutDown(Workspace& workspace);

}  // namespace velarion
