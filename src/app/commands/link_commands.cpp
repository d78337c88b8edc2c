#include "app/commands/commands.h"
#include "app/dialogs/about_box.h"
#include "app/dialogs/map_key_dialog.h"
#include "app/main_window/main_window.h"

namespace velarion {

void AddLinkCommands(MainWindow& window) {
  WindowContext& context = window.context();
  Workspace& workspace = context.workspace;
  Launcher& launcher = workspace.launcher;
  const ServiceSettings& service = workspace.service;
  const MainActions& actions = context.actions;

  context.Handle(actions.open_faq, [&] {
    launcher.OpenAddress(service.maker_web_address + "webPage/support_FAQ.php");
  });
  context.Handle(actions.open_maker_site, [&] { launcher.OpenAddress(service.maker_web_address); });
  context.Handle(actions.open_service_site, [&] {
    launcher.OpenAddress(service.SiteAddress(workspace.language.IsChinese()));
  });
  context.AddCommand("signAPi_btn", [&] { launcher.OpenAddress(service.map_sign_up_address); });

  const auto show_about = [&] { ShowAboutBox(workspace, &window); };
  context.Handle(actions.about, show_about);
  for (const char* name : {"SpeedButton1", "SpeedButton13", "Button17"}) {
    context.AddCommand(name, show_about);
  }
  for (const char* name : {"Button14", "Button15"}) {
    context.AddCommand(name, [&] { ShowMapKeyDialog(workspace, &window); });
  }
}

}  // namespace velarion
