#pragma once

namespace velarion {

struct Workspace;

// For after a failed request: true when the network is reachable all the same. Otherwise the
// program is offline from now on, and the user has been told.
[[nodiscard]] bool ConnectivityProbe(Workspace& workspace);

}  // namespace velarion
