#include "net/http.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/text.h"
#include "base/version.h"
#include "net/curl_handle.h"
#include "net/service_settings.h"

namespace velarion {
namespace {

constexpr int kMostRedirects = 5;

struct Reply {
  long status = 0;
  std::string body;
  std::string redirect;
};

struct Transfer {
  const HttpRequest& request;
  StallWatch watch{request.patience};
  std::string body;
  std::string_view why_ended;
};

// "http://host:port"
std::string_view OriginOf(std::string_view address) {
  return address.substr(0, address.find_first_of("/?#", address.find("://") + 3));
}

[[noreturn]] void Fail(std::string_view address, std::string_view cause) {
  throw NetworkError(fmt::format("{}: {}", address.substr(0, address.find('?')), cause));
}

size_t TakeBytes(char* bytes, size_t /*one*/, size_t count, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.body.size() + count > transfer.request.largest_reply) {
    transfer.why_ended = "The reply is too large";
    return 0;
  }
  transfer.body.append(bytes, count);
  return count;
}

int WatchProgress(void* context, curl_off_t announced, curl_off_t received, curl_off_t /*to_send*/,
                  curl_off_t sent) {
  auto& transfer = *static_cast<Transfer*>(context);
  if (transfer.watch.HasStalled(received + sent)) {
    transfer.why_ended = "The server does not answer";
  } else if (transfer.request.on_progress &&
             !transfer.request.on_progress(static_cast<size_t>(received),
                                           static_cast<size_t>(announced))) {
    transfer.why_ended = "The request was cancelled";
  }
  return transfer.why_ended.empty() ? 0 : 1;
}

Reply Exchange(const HttpRequest& request) {
  Transfer transfer{.request = request};
  const std::string_view origin = OriginOf(request.address);
  CurlHandle curl;
  curl.Set(CURLOPT_URL, request.address.c_str());
  curl.Set(CURLOPT_PROTOCOLS_STR, "http,https");
  curl.Set(CURLOPT_USERAGENT, ("VelarionAP/" + ProgramVersion().Text()).c_str());
  if (IsLoopback(origin.substr(origin.rfind('/') + 1))) curl.Set(CURLOPT_PROXY, "");
  curl.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.patience.count()));
  curl.Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.deadline.count()));
  curl.Set(CURLOPT_WRITEFUNCTION, TakeBytes);
  curl.Set(CURLOPT_WRITEDATA, &transfer);
  curl.Set(CURLOPT_XFERINFOFUNCTION, WatchProgress);
  curl.Set(CURLOPT_XFERINFODATA, &transfer);
  curl.Set(CURLOPT_NOPROGRESS, 0L);
  if (request.post_body) {
    curl.Set(CURLOPT_POSTFIELDS, request.post_body->data());
    curl.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.post_body->size()));
  }

  if (const CURLcode code = curl_easy_perform(curl.get()); code != CURLE_OK) {
    Fail(request.address,
         transfer.why_ended.empty() ? curl_easy_strerror(code) : transfer.why_ended);
  }
  Reply reply{.body = std::move(transfer.body)};
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.status);
  const char* redirect = nullptr;
  curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &redirect);
  if (redirect != nullptr) reply.redirect = redirect;
  return reply;
}

}  // namespace

std::string Fetch(const HttpRequest& request) {
  HttpRequest current = request;
  for (int redirects = 0;; ++redirects) {
    Reply reply = Exchange(current);
    if (reply.status / 100 == 2) return std::move(reply.body);
    if (redirects == kMostRedirects ||
        !EqualsIgnoringCase(OriginOf(reply.redirect), OriginOf(request.address))) {
      Fail(request.address, fmt::format("HTTP status {}", reply.status));
    }
    current.address = std::move(reply.redirect);
    if (reply.status != 307 && reply.status != 308) current.post_body.reset();
  }
}

std::function<bool(size_t, size_t)> ShowingProgress(Progress& progress) {
  return [&progress](size_t received, size_t announced) {
    progress.Start(announced);
    progress.Set(received);
    return true;
  };
}

}  // namespace velarion
