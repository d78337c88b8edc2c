#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>

#include "net/curl_handle.h"

namespace velarion {

// Cuts the sockets of a libcurl handle at a deadline, from a thread of its own: libcurl holds the
// calling thread inside some calls, as while it waits for the reply that ends an FTP transfer,
// and asks its progress function only once a second meanwhile. After a cut the call in progress
// fails, and libcurl drops the connections whose sockets were cut.
class SocketGuard {
 public:
  SocketGuard();
  SocketGuard(const SocketGuard&) = delete;
  SocketGuard& operator=(const SocketGuard&) = delete;
  ~SocketGuard();

  // Has the handle open and close its sockets through the guard. A connection keeps the guard
  // with which it was opened, so the guard must outlive it. Passive FTP only: libcurl closes an
  // accepted data connection on its own.
  void Install(CurlHandle& curl);

  // Cuts at `deadline` unless it is armed again or disarmed before.
  void Arm(std::chrono::steady_clock::time_point deadline);

  // True when it has cut since it was disarmed last.
  bool Disarm();
  bool HasCut();  // the same, but it stays armed

  // Of the bytes written to its open sockets, those that the peers have not acknowledged yet:
  // what a transfer still has on its way while its last bytes are long handed over.
  curl_off_t Unacknowledged();
  // True when a peer has reset a connection that held bytes it had not acknowledged: they never
  // arrive, though the kernel goes on counting them above.
  bool HasLostBytes();

 private:
  static curl_socket_t Open(void* guard, curlsocktype purpose, curl_sockaddr* address);
  static int Close(void* guard, curl_socket_t socket);
  void Watch(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::optional<std::chrono::steady_clock::time_point> deadline_;
  std::optional<std::chrono::steady_clock::time_point> waking_at_;  // none: until it is armed
  bool cut_ = false;
  std::set<curl_socket_t> sockets_;  // open; a number is closed under the lock, so never reused
  std::jthread thread_;              // last, so that it ends before the rest goes
};

}  // namespace velarion
