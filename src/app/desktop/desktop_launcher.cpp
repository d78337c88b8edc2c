#include "app/desktop/desktop_launcher.h"

#include <QProcess>
#include <QUrl>

#include "app/qt_text.h"

namespace velarion {
namespace {

// xdg-open's answers when it found no program for the address, or the program it found failed.
constexpr int kNoProgramFound = 3;
constexpr int kProgramFailed = 4;

}  // namespace

// The address reaches the desktop's opener as one argument, with no shell in between. Qt's own
// route would also write the whole address, query and password included, to the log when it
// finds no browser.
void DesktopLauncher::OpenAddress(std::string_view address) {
  const QString text = ToQString(address);
  Open(text, QUrl(text)
                 .adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment)
                 .toString());
}

void DesktopLauncher::OpenFile(const std::filesystem::path& file) {
  Open(QUrl::fromLocalFile(ToQString(file.native())).toString(QUrl::FullyEncoded),
       ToQString(file.filename().native()));
}

bool DesktopLauncher::StartProgram(const std::filesystem::path& program) {
  return QProcess::startDetached(ToQString(program.native()), {},
                                 ToQString(program.parent_path().native()));
}

// The opener may run the browser it chose until the browser ends, so the answer is awaited without
// blocking. The opener outlives a program that closes before it answers.
void DesktopLauncher::Open(const QString& target, const QString& shown) {
  auto* opener = new QProcess;
  opener->setProgram("xdg-open");
  opener->setArguments({target});
  opener->setStandardOutputFile(QProcess::nullDevice());
  opener->setStandardErrorFile(QProcess::nullDevice());
  const auto report = [this, shown] {
    if (on_nothing_opens) on_nothing_opens(shown.toStdString());
  };
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [opener, report](QProcess::ProcessError error) {
                     if (error != QProcess::FailedToStart) return;
                     report();
                     opener->deleteLater();
                   });
  QObject::connect(
      opener, &QProcess::finished, opener, [opener, report](int code, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && (code == kNoProgramFound || code == kProgramFailed)) {
          report();
        }
        opener->deleteLater();
      });
  opener->start();
}

}  // namespace velarion
