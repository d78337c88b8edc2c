/*
 * Derives an upload's folder name from the local time and the computer's address, which it looks
 * up through the host name.
 */
#include "upload/job/upload_folder.h"

#include <fmt/core.h>
#include <netdb.h>
#include <unistd.h>

#include <array>
#include <utility>

#include "base/text.h"

namespace velarion {

// With an empty address the name is date and time alone, and so equals the stamp.
UploadFolder MakeUploadFolderName(DateTime local_time, std::string ip) {
  const CivilTime now = ToCivil(local_time);
  const std::string date = fmt::format("{}{:02}{:02}", now.year, now.month, now.day);
  const std::string time = fmt::format("{:02}{:02}{:02}", now.hour, now.minute, now.second);
  std::string name = date + ReplaceAll(ip, ".", "") + time;
  return {.name = std::move(name), .stamp = date + time, .ip = std::move(ip)};
}

std::string GetLocalIpAddress() {
  // The spare last byte stays zero, so a host name that gethostname cuts off without a terminator
  // still ends inside the array.
  std::array<char, NI_MAXHOST> host{};
  const addrinfo wanted{.ai_family = AF_INET};
  addrinfo* found = nullptr;
  if (::gethostname(host.data(), host.size() - 1) != 0 ||
      ::getaddrinfo(host.data(), nullptr, &wanted, &found) != 0) {
    return {};
  }
  std::array<char, NI_MAXHOST> address{};
  ::getnameinfo(found->ai_addr, found->ai_addrlen, address.data(), address.size(), nullptr, 0,
                NI_NUMERICHOST);
  ::freeaddrinfo(found);
  return address.data();
}

}  // namespace velarion
