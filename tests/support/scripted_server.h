#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace velarion {

// An HTTP peer on a free loopback port that sends whatever the test wants, sound or not.
class ScriptedServer {
 public:
  // Gets a request's head and body, on the server's thread. Returns the raw bytes to send before
  // closing the connection, or nothing to stay silent and keep it open.
  using Script = std::function<std::optional<std::string>(const std::string& request)>;

  static std::string Reply(std::string_view body, int status = 200, std::string_view headers = {});
  static Script Always(std::optional<std::string> bytes);

  explicit ScriptedServer(Script script);
  ~ScriptedServer();

  int port() const { return port_; }
  std::string Host() const;                                 // "127.0.0.1:port"
  std::string Address(const std::string& path = {}) const;  // "http://127.0.0.1:port/" + path
  std::vector<std::string> Requests() const;

 private:
  void Serve();

  Script script_;
  int listener_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A loopback port on which every connection is refused.
inline constexpr int kRefusingPort = 1;

}  // namespace velarion
