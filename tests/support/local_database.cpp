/*
 * Brings up a throwaway MariaDB in two stages: mariadb-install-db fills a data folder, then
 * mariadbd runs on it as a child process. Both get the same base options, so they agree on folders
 * and engine. The first stage also leaves a start.sql, which the server runs through --init-file
 * to make the account, the database and the caller's tables. The constructor returns once the
 * server's log reports that it takes connections.
 */
#include "support/local_database.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>
#include <QTcpServer>
#include <filesystem>
#include <stdexcept>

#include "support/run_program.h"

namespace velarion {
namespace {

// MyISAM alone starts in a moment and writes next to nothing. Its temporary tables stay in the
// folder too, out of the way of other tests' servers.
std::vector<std::string> ServerOptions(const TempFolder& folder) {
  std::filesystem::create_directories(folder / "tmp");
  std::vector<std::string> options = {"--no-defaults",
                                      "--datadir=" + (folder / "data").string(),
                                      "--tmpdir=" + (folder / "tmp").string(),
                                      "--skip-innodb",
                                      "--default-storage-engine=MyISAM",
                                      "--character-set-server=utf8mb4"};
  // mariadbd refuses to run as root unless that user is named outright.
  if (::geteuid() == 0) options.emplace_back("--user=root");
  return options;
}

// Port 0 lets the system choose. The listener closes on return, which frees the number for the
// server to bind.
int FreePort() {
  QTcpServer listener;
  listener.listen(QHostAddress::LocalHost);
  return listener.serverPort();
}

}  // namespace

// folder_ is declared before settings_, so its path can already be used here.
LocalDatabase::LocalDatabase(const std::string& statements)
    : settings_(ServiceSettings::Read(SettingsIni(folder_ / "none.ini")).domestic_database),
      server_(std::make_unique<QProcess>()) {
  Initialise(statements);
  Start();
}

LocalDatabase::~LocalDatabase() {
  server_->kill();
  // Members are destroyed after this body, so the wait keeps the server from still using folder_
  // when that goes.
  server_->waitForFinished();
}

void LocalDatabase::Initialise(const std::string& statements) const {
  std::vector<std::string> options = ServerOptions(folder_);
  options.insert(options.end(), {"--auth-root-authentication-method=normal", "--skip-test-db"});
  const ProgramResult result = RunProgram("mariadb-install-db", options);
  if (result.exit_code != 0) throw std::runtime_error("mariadb-install-db: " + result.errors);

  folder_.Write(
      "start.sql",
      fmt::format("SET NAMES utf8mb4;\n"
                  "GRANT ALL ON *.* TO '{0}'@'127.0.0.1' IDENTIFIED BY '{1}';\n"
                  "CREATE DATABASE {2};\nUSE {2};\n{3}\n",
                  settings_.account.user, settings_.account.password, settings_.name, statements));
}

void LocalDatabase::Start() {
  settings_.port = FreePort();
  std::vector<std::string> options = ServerOptions(folder_);
  options.insert(options.end(), {"--bind-address=127.0.0.1", "--skip-name-resolve",
                                 fmt::format("--port={}", settings_.port),
                                 "--socket=" + (folder_ / "socket").string(),
                                 "--init-file=" + (folder_ / "start.sql").string()});
  QStringList arguments;
  for (const std::string& option : options) arguments << QString::fromStdString(option);
  // readAll() below reads standard output alone, so the error channel, where the server logs, has
  // to be merged into it.
  server_->setProcessChannelMode(QProcess::MergedChannels);
  // Runs in the child before the program is loaded. The kernel then kills the server when its
  // starter dies, even in a crash that skips the destructor.
  server_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
  server_->start("/usr/sbin/mariadbd", arguments);

  QByteArray log;
  // The text is gathered because the phrase may arrive split over two reads. The limit applies to
  // each wait for output, not to the whole start, and a server that exits early also ends the
  // wait.
  while (!log.contains("ready for connections")) {
    if (!server_->waitForReadyRead(120'000)) {
      throw std::runtime_error("mariadbd: " + log.toStdString());
    }
    log += server_->readAll();
  }
}

}  // namespace velarion
