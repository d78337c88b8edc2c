/*
 * Runs service/start as a child process with port 0 for both protocols and learns the real ports
 * from the first line that it prints. Addresses and settings are then built from those ports.
 * Query goes past the service and opens the database file in the data folder directly, so it needs
 * no running process.
 */
#include "support/local_service.h"

#include <fmt/core.h>
#include <sys/prctl.h>

#include <QProcess>
#include <QRegularExpression>
#include <csignal>

#include "base/text.h"
#include "support/run_program.h"
#include "support/source_tree.h"

namespace velarion {
namespace {

// From " http=4101 ftp=4102", "ftp" gives 4102. The leading blank makes the protocol match as the
// start of a word. Without a match the captured text is empty and the result is 0.
int AnnouncedPort(const QString& announcement, const QString& protocol) {
  return QRegularExpression(' ' + protocol + "=(\\d+)").match(announcement).captured(1).toInt();
}

}  // namespace

LocalService::LocalService(const std::map<std::string, std::string>& environment)
    : process_(std::make_unique<QProcess>()) {
  QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
  variables.insert("VELARION_OFFLINE", "1");
  // Inserted last, so that a caller's value replaces an inherited one and even VELARION_OFFLINE.
  for (const auto& [name, value] : environment) variables.insert(name.c_str(), value.c_str());
  process_->setProcessEnvironment(variables);
  process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  process_->start((SourceTree() / "service/start").c_str(),
                  {"--port", "0", "--ftp-port", "0", "--data", data().c_str()});

  // Waits for a whole line, as a partial one could cut a port number short.
  while (!process_->canReadLine()) {
    if (!process_->waitForReadyRead(60'000)) throw Error("The local service did not start");
  }
  const QString announcement = process_->readLine();
  port_ = AnnouncedPort(announcement, "http");
  ftp_port_ = AnnouncedPort(announcement, "ftp");
}

LocalService::~LocalService() { Stop(); }

// May be called before the destructor calls it again: killing and waiting do nothing once the
// process has ended.
void LocalService::Stop() {
  process_->kill();
  process_->waitForFinished();
}

std::string LocalService::Address(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}/{}", port_, path);
}

std::string LocalService::SettingsText() const {
  return fmt::format("[Service]\nServiceHost=127.0.0.1:{}\nFtpPort={}\n", port_, ftp_port_);
}

ServiceSettings LocalService::Settings() const {
  return ServiceSettings::Read(SettingsIni(folder_.Write("settings.ini", SettingsText())));
}

std::string LocalService::Query(const std::string& sql) const {
  // The star spreads the row into print's arguments, which joins them by blanks. With no row,
  // fetchone gives None, the star fails, and the traceback comes back as the text.
  const std::string script =
      "import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone())";
  const ProgramResult result =
      RunProgram("/usr/bin/python3", {"-S", "-c", script, data() / "service.sqlite", sql});
  return std::string(Trim(result.output + result.errors));
}

}  // namespace velarion
