#include "net/socket_guard.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace velarion {
namespace {

// The kernel keeps counting what a connection sent and the peer did not acknowledge once the peer
// has reset it, though none of that can arrive any more.
bool IsClosed(curl_socket_t socket) {
  tcp_info info{};
  socklen_t size = sizeof info;
  return ::getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 &&
         info.tcpi_state == TCP_CLOSE;
}

}  // namespace

SocketGuard::SocketGuard() : thread_([this](std::stop_token stop) { Watch(std::move(stop)); }) {}

SocketGuard::~SocketGuard() = default;

void SocketGuard::Install(CurlHandle& curl) {
  curl.Set(CURLOPT_OPENSOCKETFUNCTION, Open);
  curl.Set(CURLOPT_OPENSOCKETDATA, this);
  curl.Set(CURLOPT_CLOSESOCKETFUNCTION, Close);
  curl.Set(CURLOPT_CLOSESOCKETDATA, this);
}

// The thread is woken only for a deadline that comes before the time that it sleeps until. It
// finds any other change when it wakes, so that an operation costs it no wake-up of its own.
void SocketGuard::Arm(std::chrono::steady_clock::time_point deadline) {
  {
    const std::lock_guard lock(mutex_);
    deadline_ = deadline;
    if (waking_at_ && *waking_at_ <= deadline) return;
  }
  wake_.notify_one();
}

bool SocketGuard::Disarm() {
  const std::lock_guard lock(mutex_);
  deadline_.reset();
  return std::exchange(cut_, false);
}

bool SocketGuard::HasCut() {
  const std::lock_guard lock(mutex_);
  return cut_;
}

curl_off_t SocketGuard::Unacknowledged() {
  const std::lock_guard lock(mutex_);
  curl_off_t total = 0;
  for (const curl_socket_t socket : sockets_) {
    int queued = 0;
    if (::ioctl(socket, SIOCOUTQ, &queued) == 0) total += queued;
  }
  return total;
}

bool SocketGuard::HasLostBytes() {
  const std::lock_guard lock(mutex_);
  return std::ranges::any_of(sockets_, [](curl_socket_t socket) {
    int queued = 0;
    return IsClosed(socket) && ::ioctl(socket, SIOCOUTQ, &queued) == 0 && queued > 0;
  });
}

curl_socket_t SocketGuard::Open(void* guard, curlsocktype /*purpose*/, curl_sockaddr* address) {
  const curl_socket_t socket =
      ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (socket == CURL_SOCKET_BAD) return socket;
  auto& self = *static_cast<SocketGuard*>(guard);
  const std::lock_guard lock(self.mutex_);
  self.sockets_.insert(socket);
  return socket;
}

int SocketGuard::Close(void* guard, curl_socket_t socket) {
  auto& self = *static_cast<SocketGuard*>(guard);
  const std::lock_guard lock(self.mutex_);
  self.sockets_.erase(socket);
  return ::close(socket);
}

void SocketGuard::Watch(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    if (!deadline_) {
      waking_at_.reset();
      wake_.wait(lock, stop, [this] { return deadline_.has_value(); });
      continue;
    }
    if (*deadline_ > std::chrono::steady_clock::now()) {
      waking_at_ = *deadline_;
      wake_.wait_until(lock, stop, *waking_at_,
                       [this] { return deadline_ && *deadline_ < *waking_at_; });
      continue;
    }
    // The threads that wait on these sockets wake up to an error; the numbers stay libcurl's.
    for (const curl_socket_t socket : sockets_) ::shutdown(socket, SHUT_RDWR);
    cut_ = true;
    deadline_.reset();
  }
}

}  // namespace velarion
