#pragma once

#include "trip/workspace.h"

namespace velarion {

// Reads what earlier runs left, before there is a window. It writes nothing, except on a first run
// the camera offset that the computer's time zone suggests.
void RestoreLastRun(Workspace& workspace);

// Once the window is up: the start map, or else the news that the service cannot be reached;
// and the history.
void StartUp(Workspace& workspace, bool service_reachable);

// The program is offline from now on, and the user is told.
void GoOffline(Workspace& workspace);

// The connection test: tries the echo host of the [Service] settings, and goes offline when it
// answers not. Without a host or a port that is a number nothing is tried: none is connected.
bool TestEchoConnection(Workspace& workspace);

}  // namespace velarion
