/*
 * Serves one connection at a time on a thread of its own: reads a request, records it, then lets
 * the script decide between raw bytes and silence. The constructor binds the port before that
 * thread starts, so clients can connect as soon as it returns. The recorded requests are shared
 * with the test's thread under a mutex.
 */
#include "support/scripted_server.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "base/errors.h"
#include "base/text.h"

namespace velarion {
namespace {

// With the blank line at 60 and a Content-Length of 5, the request is whole from 60 + 4 + 5 = 69
// bytes. Without that header it ends with its head. Lowering the case keeps positions, so `at`
// also fits the original text.
bool IsWhole(const std::string& request) {
  constexpr std::string_view kLength = "content-length:";
  const size_t head_end = request.find("\r\n\r\n");
  if (head_end == std::string::npos) return false;
  const size_t at = ToLower(request.substr(0, head_end)).find(kLength);
  return at == std::string::npos ||
         request.size() >= head_end + 4 + std::strtoul(&request[at + kLength.size()], nullptr, 10);
}

std::string ReadRequest(int connection) {
  // Five seconds without data make recv fail. The partial request is then returned as it is, and
  // the thread can go on.
  const timeval patience{.tv_sec = 5};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  std::string request;
  std::array<char, 4096> bytes{};
  // Checked before each recv, which would otherwise block on a client that has sent everything and
  // awaits its reply.
  for (ssize_t count = 0;
       !IsWhole(request) && (count = ::recv(connection, bytes.data(), bytes.size(), 0)) > 0;) {
    request.append(bytes.data(), static_cast<size_t>(count));
  }
  return request;
}

}  // namespace

// Each line in `headers` must bring its own "\r\n", as the blank line that ends the head follows
// directly.
std::string ScriptedServer::Reply(std::string_view body, int status, std::string_view headers) {
  return fmt::format("HTTP/1.1 {} X\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                     body.size(), headers, body);
}

ScriptedServer::Script ScriptedServer::Always(std::optional<std::string> bytes) {
  return [bytes = std::move(bytes)](const std::string&) { return bytes; };
}

ScriptedServer::ScriptedServer(Script script)
    : script_(std::move(script)), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  // The port was left at 0, so bind picks a free one and getsockname writes it back into
  // `address`.
  if (::bind(listener_, generic, size) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, generic, &size) != 0) {
    throw Error("No loopback port for the scripted server");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Serve(); });
}

// The shutdown wakes the blocked accept4 with an error, which ends Serve. Closing waits for the
// join, so the thread never uses a descriptor that has been given out anew.
ScriptedServer::~ScriptedServer() {
  ::shutdown(listener_, SHUT_RDWR);
  thread_.join();
  ::close(listener_);
}

std::string ScriptedServer::Host() const { return fmt::format("127.0.0.1:{}", port_); }

std::string ScriptedServer::Address(const std::string& path) const {
  return fmt::format("http://{}/{}", Host(), path);
}

std::vector<std::string> ScriptedServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void ScriptedServer::Serve() {
  std::vector<int> silent;
  for (int connection; (connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
    const std::string request = ReadRequest(connection);
    {
      // Recorded before the reply is sent, so a client that has its answer finds its request in
      // Requests(). The lock is released before the script runs.
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    if (const std::optional<std::string> bytes = script_(request)) {
      ::send(connection, bytes->data(), bytes->size(), MSG_NOSIGNAL);
      ::close(connection);
    } else {
      silent.push_back(connection);
    }
  }
  // Held open until now, since closing earlier would show the client an end instead of silence.
  for (const int connection : silent) ::close(connection);
}

}  // namespace velarion
