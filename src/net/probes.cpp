#include "net/probes.h"

#include <fmt/core.h>

#include <exception>
#include <optional>

#include "base/numbers.h"
#include "net/curl_handle.h"
#include "net/http.h"

namespace velarion {

std::string FetchTimePage(const ServiceSettings& service, std::chrono::milliseconds limit) {
  return Fetch(
      {.address = service.service_base_url + "timer.html", .patience = limit, .deadline = limit});
}

bool IsRefusal(std::string_view time_page) {
  constexpr size_t kLeastFollowing = 11;  // characters after the "N"
  const size_t at = time_page.find("Not");
  return at != std::string_view::npos && time_page.size() - at > kLeastFollowing;
}

bool ProbeService(const ServiceSettings& service, std::chrono::milliseconds limit) {
  try {
    return !IsRefusal(FetchTimePage(service, limit));
  } catch (const std::exception&) {  // whatever went wrong, the program starts offline
    return false;
  }
}

bool CanConnect(const std::string& host, int port, std::chrono::milliseconds limit) {
  CurlHandle curl;
  curl.Set(CURLOPT_URL, fmt::format("http://{}:{}/", host, port).c_str());
  curl.Set(CURLOPT_PROXY, "");
  curl.Set(CURLOPT_CONNECT_ONLY, 1L);
  curl.Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limit.count()));
  return curl_easy_perform(curl.get()) == CURLE_OK;
}

bool NetworkIsReachable(const ServiceSettings& service) {
  const std::optional<int> port = ParseInteger(service.echo_port);
  if (service.echo_host.empty() || !port || *port < 1 || *port > UINT16_MAX) return true;
  return CanConnect(service.echo_host, *port, std::chrono::seconds(20));
}

}  // namespace velarion
