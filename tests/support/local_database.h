#pragma once

#include <memory>
#include <string>

#include "net/service_settings.h"
#include "support/temp_folder.h"

class QProcess;

namespace velarion {

// A real MariaDB server on a private folder and a free loopback port, with the database and the
// account that the settings name by default. Throws when it cannot be started.
class LocalDatabase {
 public:
  // `statements` are run in the new database.
  explicit LocalDatabase(const std::string& statements);
  ~LocalDatabase();

  // For the [Service] section's DatabasePort.
  int port() const { return settings_.port; }
  const DatabaseSettings& settings() const { return settings_; }

 private:
  void Initialise(const std::string& statements) const;
  void Start();

  TempFolder folder_;
  DatabaseSettings settings_;
  std::unique_ptr<QProcess> server_;
};

}  // namespace velarion
