#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "base/jobs.h"
#include "net/network_error.h"

namespace velarion {

struct HttpRequest {
  std::string address;                   // http or https, already percent-encoded
  std::optional<std::string> post_body;  // a form, possibly empty; none makes the request a GET

  // The longest that connecting, or any wait for the next byte, may take.
  std::chrono::milliseconds patience{5000};
  // The longest that the whole request may take; zero for no limit.
  std::chrono::milliseconds deadline{0};
  size_t largest_reply = 16 << 20;

  // Told the bytes received and the size announced (0 when unknown). False ends the request.
  std::function<bool(size_t received, size_t announced)> on_progress;
};

// An on_progress that moves `progress` as the bytes come, and never ends the request.
std::function<bool(size_t, size_t)> ShowingProgress(Progress& progress);

// Returns the reply's body. Redirects are followed only on the same scheme, host and port. Blocks,
// and throws NetworkError for every failure, a status other than 2xx included.
std::string Fetch(const HttpRequest& request);

}  // namespace velarion
