#pragma once

#include <curl/curl.h>

#include <chrono>

namespace velarion {

// A libcurl handle that is safe to use on any one thread.
class CurlHandle {
 public:
  CurlHandle();
  CurlHandle(const CurlHandle&) = delete;
  CurlHandle& operator=(const CurlHandle&) = delete;
  ~CurlHandle() { curl_easy_cleanup(handle_); }

  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(handle_, option, value);
  }

  CURL* get() const { return handle_; }

 private:
  CURL* handle_;
};

// Tells a stall from a slow transfer. libcurl reports progress while idle too, so only a change
// in the number of bytes moved counts.
class StallWatch {
 public:
  explicit StallWatch(std::chrono::milliseconds limit) : limit_(limit) {}

  // Takes note of the count so far.
  void Note(curl_off_t bytes_moved);
  bool HasStalled(curl_off_t bytes_moved);

  // When it becomes a stall, unless something moves before.
  std::chrono::steady_clock::time_point deadline() const { return last_move_ + limit_; }

 private:
  std::chrono::milliseconds limit_;
  curl_off_t bytes_moved_ = 0;
  std::chrono::steady_clock::time_point last_move_ = std::chrono::steady_clock::now();
};

}  // namespace velarion
