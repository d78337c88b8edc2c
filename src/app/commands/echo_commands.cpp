/*
 * Runs the connection test from two actions, of which one is enabled at a time.
 */
#include <QAction>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "trip/program/start_up.h"

namespace velarion {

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

  // Only the buttons change here; no connection is touched.
  context.Handle(disconnect, [show_connected] { show_connected(false); });
  // The result of the test picks the button: after a failure "Connect" stays enabled for another
  // try.
  context.Handle(connect, [&context, show_connected] {
    show_connected(TestEchoConnection(context.workspace));
  });
}

}  // namespace velarion
