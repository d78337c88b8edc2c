#include <QAction>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "base/numbers.h"
#include "net/probes.h"
#include "trip/program/start_up.h"

namespace velarion {

constexpr std::chrono::seconds kEchoTimeOut{20};

// The hidden connection test. Its "Connect" and "Disconnect" take turns.
void AddEchoCommands(MainWindow& window) {
  WindowContext& context = window.context();
  QAction* connect = context.AddAction("BitBtn30");
  QAction* disconnect = context.AddAction("BitBtn31");
  const auto show_connected = [connect, disconnect](bool connected) {
    connect->setEnabled(!connected);
    disconnect->setEnabled(connected);
  };
  show_connected(false);

  context.Handle(disconnect, [show_connected] { show_connected(false); });
  context.Handle(connect, [&context, show_connected] {
    Workspace& workspace = context.workspace;
    const ServiceSettings& service = workspace.service;
    // A port that is no number is taken as no port: nothing is tried, so nothing is connected.
    const std::optional<int> port = ParseInteger(service.echo_port);
    if (service.echo_host.empty() || !port) return;
    const bool connected = workspace.jobs.Run(
        [&](Progress&) { return CanConnect(service.echo_host, *port, kEchoTimeOut); });
    show_connected(connected);
    if (!connected) GoOffline(workspace);
  });
}

}  // namespace velarion
