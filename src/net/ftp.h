#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/network_error.h"
#include "net/service_settings.h"

namespace velarion {

// Nothing has moved for longer than the client's patience.
class FtpStall : public NetworkError {
 public:
  using NetworkError::NetworkError;
};

struct FtpServer {
  std::string host;
  int port = 0;

  // The longest that an operation may go on without a byte moved or a line answered; a byte sent
  // has moved once the server has acknowledged it. The operation is cut as soon as that has
  // passed, also while libcurl waits inside a call, and throws FtpStall.
  std::chrono::milliseconds patience{0};
  // Asked at least once a second while an operation runs. True ends it with a NetworkError.
  std::function<bool()> is_cancelled;
};

// One login to an FTP server. Every operation names its folder, relative to the one in which the
// login ends (empty for that very one), and does nothing unless the server has changed into it.
// Operations block, and throw NetworkError when they fail, when the client is not connected and
// when an argument holds a control character. One thread at a time may use a client.
class FtpClient {
 public:
  explicit FtpClient(FtpServer server);
  ~FtpClient();

  // Ends any earlier login. After a failure the client is not connected.
  void Connect(const Account& account);
  void Disconnect();
  bool IsConnected() const { return connection_ != nullptr; }

  // The reply to SYST from its fifth character on; empty when the server has refused to tell.
  const std::string& system_description() const { return system_description_; }

  // False when the server refuses, as it does for a name that exists.
  [[nodiscard]] bool MakeFolder(std::string_view folder, std::string_view name);

  // The lines of the detailed listing of "*", or of the whole folder when the server refuses the
  // pattern, or of the names alone (NLST) when it refuses that too. When it refuses every
  // listing, the NetworkError names the folder and each refusal.
  std::vector<std::string> List(std::string_view folder);

  // Binary. Replaces a file of that name.
  void Store(std::string_view folder, std::string_view name, std::string_view bytes);

  // Empty when the server gives no size. Many give none between a listing and the next store.
  std::optional<uint64_t> Size(std::string_view folder, std::string_view name);

 private:
  class Connection;

  Connection& connection();

  FtpServer server_;
  std::unique_ptr<Connection> connection_;
  std::string system_description_;
};

}  // namespace velarion
