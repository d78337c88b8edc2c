/*
 * Runs a single query over a MySQL connection that is opened for the call and dropped at its end.
 * Failures to open, prepare, execute or fetch all go through Fail, which turns them into a
 * NetworkError that names the host and port.
 */
#include "upload/account/database.h"

#include <fmt/core.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "net/http.h"

namespace velarion {
namespace {

// Qt keeps each connection in a registry until its name is removed, which must come last.
struct ConnectionName {
  ~ConnectionName() { QSqlDatabase::removeDatabase(text); }

  // A fresh name for each call keeps calls on different threads from replacing each other's
  // connection in the registry.
  const QString text = QUuid::createUuid().toString();
};

// The server's own text is preferred; it is empty when the failure arose in the driver, whose text
// then serves.
[[noreturn]] void Fail(const DatabaseSettings& database, const QSqlError& error) {
  const QString cause = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
  throw NetworkError(fmt::format("{}:{}: {}", database.host, database.port, cause.toStdString()));
}

}  // namespace

std::vector<std::string> QueryFirstColumn(const DatabaseSettings& database, std::string_view query,
                                          const std::vector<std::string>& parameters) {
  // Declared first so that it is destroyed last, after `rows` and `connection`; Qt wants no object
  // to be using a connection when its name is removed.
  const ConnectionName name;
  QSqlDatabase connection = QSqlDatabase::addDatabase("QMYSQL", name.text);
  // To the client library "localhost" means its default socket file, whatever the port.
  connection.setHostName(
      QString::fromStdString(database.host == "localhost" ? "127.0.0.1" : database.host));
  connection.setPort(database.port);
  connection.setDatabaseName(QString::fromStdString(database.name));
  connection.setConnectOptions(
      "MYSQL_OPT_CONNECT_TIMEOUT=5;MYSQL_OPT_READ_TIMEOUT=5;MYSQL_OPT_WRITE_TIMEOUT=5");
  if (!connection.open(QString::fromStdString(database.account.user),
                       QString::fromStdString(database.account.password))) {
    Fail(database, connection.lastError());
  }

  QSqlQuery rows(connection);
  if (!rows.prepare(QString::fromUtf8(query))) Fail(database, rows.lastError());
  // Values are bound by position, so the first parameter fills the first "?" of the query.
  for (const std::string& parameter : parameters) {
    rows.addBindValue(QString::fromStdString(parameter));
  }
  if (!rows.exec()) Fail(database, rows.lastError());

  std::vector<std::string> column;
  while (rows.next()) {
    column.push_back(rows.isNull(0) ? "" : rows.value(0).toString().toStdString());
  }
  // next() returns false at the end of the rows and on a failed fetch alike. Without this check a
  // list that was cut short would pass for a complete one.
  if (rows.lastError().isValid()) Fail(database, rows.lastError());
  return column;
}

}  // namespace velarion
