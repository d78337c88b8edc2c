#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_server.h"

namespace velarion {

enum class HttpFault {
  kServerError,  // the request never reaches the service
  kSilence,      // nor does it here, and nothing is answered
  kEmptyReply,   // nor here: the reply is a success with an empty body
  kLostReply,    // the service gets it, but the connection is cut before its reply
};

// Stands between the program and the real service on loopback, and notes what is posted.
class HttpRelay {
 public:
  struct Post {
    std::string target;  // the page and its query, without the leading slash
    std::string body;
  };

  explicit HttpRelay(int service_port);

  std::string Host() const { return server_.Host(); }

  // Strikes the n-th request from now on, counted from 1, and forgets the earlier ones.
  void Strike(int n, HttpFault fault);

  std::vector<Post> Posts() const;

 private:
  std::optional<std::string> Answer(const std::string& request);

  int service_port_;
  mutable std::mutex mutex_;
  std::vector<Post> posts_;
  int struck_request_ = 0;
  HttpFault fault_ = HttpFault::kServerError;
  ScriptedServer server_;  // last, for its thread uses the rest
};

}  // namespace velarion
