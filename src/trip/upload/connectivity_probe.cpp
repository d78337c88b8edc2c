#include "trip/upload/connectivity_probe.h"

#include "net/probes.h"
#include "trip/workspace.h"

namespace velarion {

bool ConnectivityProbe(Workspace& workspace) {
  if (workspace.jobs.Run([&](Progress&) { return NetworkIsReachable(workspace.service); })) {
    return true;
  }
  workspace.online = false;
  const Language& language = workspace.language;
  workspace.prompts.Show(
      {.text = language.LangText("Google_Maps", "lang_90195", "No internet"),
       .caption = language.LangText("Google_Maps", "lang_90194", "Error message"),
       .kind = MessageKind::kError});
  return false;
}

}  // namespace velarion
