#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "net/service_settings.h"
#include "support/temp_folder.h"

class QProcess;

namespace velarion {

// The real local service, offline, on free ports and with a data folder of its own. It answers
// once the constructor has returned.
class LocalService {
 public:
  // `environment` adds to, or overrides, the service's environment.
  explicit LocalService(const std::map<std::string, std::string>& environment = {});
  ~LocalService();

  void Stop();

  int port() const { return port_; }
  int ftp_port() const { return ftp_port_; }
  std::filesystem::path data() const { return folder_ / "data"; }

  std::string Address(const std::string& path = {}) const;  // "http://127.0.0.1:port/" + path

  // A [Service] section that names this service; further keys can be appended.
  std::string SettingsText() const;
  ServiceSettings Settings() const;

  // The first row that `sql` finds in the service's database, its values joined by blanks; or
  // the error.
  std::string Query(const std::string& sql) const;

 private:
  TempFolder folder_;
  std::unique_ptr<QProcess> process_;
  int port_ = 0;
  int ftp_port_ = 0;
};

}  // namespace velarion
