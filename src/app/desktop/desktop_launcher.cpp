#include "app/desktop/desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include "app/qt_text.h"

namespace velarion {

void DesktopLauncher::OpenAddress(std::string_view address) {
  QDesktopServices::openUrl(QUrl(ToQString(address)));
}

void DesktopLauncher::OpenFile(const std::filesystem::path& file) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(file.native())));
}

bool DesktopLauncher::StartProgram(const std::filesystem::path& program) {
  return QProcess::startDetached(ToQString(program.native()), {},
                                 ToQString(program.parent_path().native()));
}

}  // namespace velarion
