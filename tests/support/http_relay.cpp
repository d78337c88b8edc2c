#include "support/http_relay.h"

#include <fmt/core.h>

#include "base/text.h"
#include "net/http.h"

namespace velarion {

HttpRelay::HttpRelay(int service_port)
    : service_port_(service_port),
      server_([this](const std::string& request) { return Answer(request); }) {}

void HttpRelay::Strike(int n, HttpFault fault) {
  const std::lock_guard lock(mutex_);
  posts_.clear();
  struck_request_ = n;
  fault_ = fault;
}

std::vector<HttpRelay::Post> HttpRelay::Posts() const {
  const std::lock_guard lock(mutex_);
  return posts_;
}

std::optional<std::string> HttpRelay::Answer(const std::string& request) {
  if (!request.starts_with("POST /")) return "";
  const std::lock_guard lock(mutex_);
  const Post& post = posts_.emplace_back(Post{std::string(Split(request, ' ')[1].substr(1)),
                                              request.substr(request.find("\r\n\r\n") + 4)});
  const bool struck = std::ssize(posts_) == struck_request_;
  if (struck && fault_ == HttpFault::kSilence) return std::nullopt;
  if (struck && fault_ != HttpFault::kLostReply) {
    return ScriptedServer::Reply("", fault_ == HttpFault::kEmptyReply ? 200 : 500);
  }
  try {
    const std::string reply =
        Fetch({.address = fmt::format("http://127.0.0.1:{}/{}", service_port_, post.target),
               .post_body = post.body,
               .patience = std::chrono::minutes(1)});
    return struck ? "" : ScriptedServer::Reply(reply);
  } catch (const NetworkError&) {
    return ScriptedServer::Reply("", 502);
  }
}

}  // namespace velarion
