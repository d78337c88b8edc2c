/*
 * Connects the actions and commands that lead out of the main window, either to a web address or
 * to a small dialog. The addresses come from the workspace's service settings and are opened by
 * its launcher. The handlers hold references to these objects, not copies, so they use the
 * settings as they are at the click.
 */
#include <utility>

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

  context.Handle(actions.open_faq, [&] { launcher.OpenAddress(service.FaqAddress()); });
  context.Handle(actions.open_maker_site, [&] { launcher.OpenAddress(service.maker_web_address); });
  // The language is asked at each click, so the address follows a change of language.
  context.Handle(actions.open_service_site, [&] {
    launcher.OpenAddress(service.SiteAddress(workspace.language.IsChinese()));
  });
  context.AddCommand("signAPi_btn",
                     LangKey{"Google_Maps", "lang_90114", "Sign up for the Google Maps API"},
                     [&] { launcher.OpenAddress(service.MapSignUpPage()); });

  // One handler serves the about action and three commands besides.
  const auto show_about = [&] { ShowAboutBox(workspace, &window); };
  context.Handle(actions.about, show_about);
  for (const auto& [name, caption] : {std::pair("SpeedButton1", ""), std::pair("SpeedButton13", ""),
                                      std::pair("Button17", "About")}) {
    context.AddCommand(name, caption, show_about);
  }
  for (const auto& [name, caption] :
       {std::pair("Button14", "Google Map API Key"), std::pair("Button15", "Google Maps API")}) {
    context.AddCommand(name, caption, [&] { ShowMapKeyDialog(workspace, &window); });
  }
}

}  // namespace velarion
