#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "net/service_settings.h"

namespace velarion {

// The body of the service's time page. Blocks for at most `limit`; throws NetworkError.
std::string FetchTimePage(const ServiceSettings& service, std::chrono::milliseconds limit);

// True when the reply is an error page ("... Not Found ...") in place of the time.
bool IsRefusal(std::string_view time_page);

// The start-up probe: true when the time page answers within `limit`, and not with a refusal.
// Never throws.
bool ProbeService(const ServiceSettings& service, std::chrono::milliseconds limit);

// The echo test: true when a TCP connection can be made within `limit`. It is closed at once.
bool CanConnect(const std::string& host, int port, std::chrono::milliseconds limit);

// The echo test on the settings' host and port. It passes untried when either is unusable.
bool NetworkIsReachable(const ServiceSettings& service);

}  // namespace velarion
