/*
 * Has the service judge an account and turns the answer into a login, or into a message and an
 * empty result. The checks run from network to account to program version, and the first that
 * fails ends the attempt.
 */
#include "trip/upload/log_in.h"

#include "trip/upload/connectivity_probe.h"
#include "trip/workspace.h"

namespace velarion {
namespace {

constexpr LangKey kRejected{"Google_Maps", "lang_90161",
                            "Please input the correct ID or To register a new ID"};
constexpr LangKey kTooOld{
    "Google_Maps", "lang_90244",
    "Present version has limited uploading function, please update to latest Velarion AP version."};

void Tell(Workspace& workspace, const LangKey& text) {
  workspace.prompts.Show(
      {.text = workspace.language.LangText(text), .kind = MessageKind::kInformation});
}

}  // namespace

std::optional<ServiceLogin> LogIn(Workspace& workspace, const LoginRequest& request) {
  const ServicePages pages{workspace.service.service_base_url, request.time_out};
  const LoginAnswer answer =
      workspace.jobs.Run([&](Progress&) { return RequestLogin(pages, request.typed); });
  // A failed request does not end the login by itself: when the probe reaches the network, the
  // checks below still run on the answer. When it does not, on_answered is never called.
  if (answer.request_failed && !ConnectivityProbe(workspace)) return std::nullopt;
  request.on_answered();

  if (!answer.login) {
    Tell(workspace, kRejected);
    return std::nullopt;
  }
  // An equal version passes; only a higher expected one stops the login.
  if (answer.expected_version > ProgramVersion()) {
    Tell(workspace, kTooOld);
    workspace.launcher.OpenAddress(pages.Address("index_update.php"));
    return std::nullopt;
  }
  // Comes last, so that an account turned away above sends no notice.
  if (answer.login->level == 0) {
    workspace.jobs.Run([&](Progress&) { SendLevelNotice(pages, *answer.login); });
  }
  return answer.login;
}

void OpenSignUpPage(Workspace& workspace, bool international_wanted) {
  const bool domestic = workspace.language.IsChinese() || !international_wanted;
  workspace.launcher.OpenAddress(workspace.service.SiteAddress(domestic) + "index_sign_agree.php");
}

}  // namespace velarion
