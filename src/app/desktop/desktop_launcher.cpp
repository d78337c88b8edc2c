#include "app/desktop/desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "app/qt_text.h"

namespace velarion {

// The address reaches the desktop's opener as one argument, with no shell in between. Qt's own
// route would also write the whole address, query and password included, to the log when it
// finds no browser.
void DesktopLauncher::OpenAddress(std::string_view address) {
  QProcess::startDetached("xdg-open", {ToQString(address)});
}

void DesktopLauncher::OpenFile(const std::filesystem::path& file) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(file.native())));
}

bool DesktopLauncher::StartProgram(const std::filesystem::path& program) {
  return QProcess::startDetached(ToQString(program.native()), {},
                                 ToQString(program.parent_path().native()));
}

}  // namespace velarion
