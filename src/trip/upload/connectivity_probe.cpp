/*
 * Tells a lost network from a request that failed for another reason; once workspace.online is
 * false, FormLists stops asking the service.
 */
#include "trip/upload/connectivity_probe.h"

#include "net/probes.h"
#include "trip/workspace.h"
#include "upload/job/upload_dialogue.h"

namespace velarion {

bool ConnectivityProbe(Workspace& workspace) {
  if (workspace.jobs.Run([&](Progress&) { return NetworkIsReachable(workspace.service); })) {
    return true;
  }
  workspace.online = false;
  workspace.prompts.Show(NoInternetMessage(workspace.language));
  return false;
}

}  // namespace velarion
