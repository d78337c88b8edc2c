/*
 * Sets up a libcurl easy handle, and measures how long a transfer's byte count has stood still.
 */
#include "net/curl_handle.h"

#include <new>
#include <utility>

namespace velarion {

CurlHandle::CurlHandle() {
  // Being a static local, this runs once per process, even when several threads create their first
  // handles together.
  [[maybe_unused]] static const CURLcode kInitialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  handle_ = curl_easy_init();
  if (handle_ == nullptr) throw std::bad_alloc();
  Set(CURLOPT_NOSIGNAL, 1L);
}

void StallWatch::Note(curl_off_t bytes_moved) {
  // A fall in the count restarts the clock just as a rise does.
  if (std::exchange(bytes_moved_, bytes_moved) != bytes_moved) {
    last_move_ = std::chrono::steady_clock::now();
  }
}

bool StallWatch::HasStalled(curl_off_t bytes_moved) {
  Note(bytes_moved);
  return std::chrono::steady_clock::now() - last_move_ > limit_;
}

}  // namespace velarion
