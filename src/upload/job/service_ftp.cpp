#include "upload/job/service_ftp.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

#include "base/files.h"

namespace velarion {

ServiceFtp::ServiceFtp(const ServiceSettings& service, std::string user_id,
                       std::chrono::milliseconds stall_limit, std::function<bool()> is_cancelled)
    : service_(service),
      user_id_(std::move(user_id)),
      client_({.host = service.HostName(),
               .port = service.ftp_port,
               .patience = stall_limit,
               .is_cancelled = std::move(is_cancelled)}) {
  if (!IsBareName(user_id_)) throw Error("The account id cannot name a folder");
}

void ServiceFtp::Connect(FtpAccount account) {
  client_.Connect(account == FtpAccount::kUpload ? service_.upload_ftp : service_.second_ftp);
}

// The folder usually exists. If it does not, the next change into it fails.
void ServiceFtp::EnsureHomeFolder() { std::ignore = client_.MakeFolder({}, PathOf()); }

void ServiceFtp::MakeTripFolder(std::string_view name) {
  if (!client_.MakeFolder(PathOf(), name)) {
    throw NetworkError(fmt::format("The server refuses to make the folder {}", PathOf(name)));
  }
}

int ServiceFtp::CountLogoFolder(const LogoSlots& logos) {
  std::ignore = client_.MakeFolder(PathOf(), kLogoFolder);
  const std::vector<std::string> lines = client_.List(PathOf(kLogoFolder));
  std::set<std::string> taken;
  // A detailed line ends in the name, a line of names alone may lead with the folder.
  for (const std::string& line : lines) taken.insert(line.substr(line.find_last_of(" /") + 1));

  const auto is_taken = [&](const NumberedLogo& logo) { return taken.contains(logo.remote_name); };
  int count = static_cast<int>(lines.size());
  while (std::ranges::any_of(NumberLogos(logos, count), is_taken)) ++count;
  return count;
}

void ServiceFtp::Store(const Transfer& transfer) {
  client_.Store(PathOf(transfer.folder), transfer.name, transfer.bytes);
}

bool ServiceFtp::Confirms(const Transfer& transfer) {
  try {
    return client_.Size(PathOf(transfer.folder), transfer.name) == transfer.bytes.size();
  } catch (const NetworkError&) {
    return false;
  }
}

// The second blank of the system's name and the doubled slash are what the service expects.
std::string ServiceFtp::PathOf(std::string_view below_home) const {
  const std::string home =
      client_.system_description() == " Windows_NT" ? user_id_ : "www//" + user_id_;
  return below_home.empty() ? home : fmt::format("{}/{}", home, below_home);
}

}  // namespace velarion
