#include "net/service_settings.h"

#include <arpa/inet.h>

#include "base/text.h"

namespace velarion {
namespace {

constexpr std::string_view kSection = "Service";

std::string WithoutPort(std::string_view host) {
  const size_t end = host.starts_with('[') ? host.find(']') + 1 : host.find(':');
  return std::string(host.substr(0, end));
}

std::string PortOf(std::string_view host) {
  const std::string_view rest = host.substr(WithoutPort(host).size());
  return std::string(rest.starts_with(':') ? rest.substr(1) : "80");
}

std::vector<std::string> CommaList(std::string_view text) {
  std::vector<std::string> items;
  for (const std::string_view item : Split(text, ',')) {
    if (!Trim(item).empty()) items.emplace_back(Trim(item));
  }
  return items;
}

// A setting may be a bare host or a whole address.
std::string BaseAddress(std::string address) {
  if (address.find("://") == std::string::npos) address.insert(0, "http://");
  if (!address.ends_with('/')) address += '/';
  return address;
}

// The map script runs inside local pages, so it must not come over an open wire.
std::string SecureUnlessLocal(const std::string& address) {
  const std::string rest = address.substr(address.find("://") + 3);
  return IsLoopback(rest.substr(0, rest.find('/'))) ? address : "https://" + rest;
}

}  // namespace

ServiceSettings ServiceSettings::Read(const SettingsIni& settings) {
  const auto text = [&](std::string_view key, std::string_view fallback) {
    std::string value = settings.ReadText(kSection, key);
    return value.empty() ? std::string(fallback) : value;
  };
  const std::string host = text("ServiceHost", "127.0.0.1:8640");
  const auto address = [&](std::string_view key) { return BaseAddress(text(key, host)); };
  const auto database = [&](const std::string& machine, auto user_key, auto password_key) {
    return DatabaseSettings{.host = machine,
                            .port = settings.ReadInteger(kSection, "DatabasePort", 3306),
                            .name = text("DatabaseName", "reruzuzeve"),
                            .account = {text(user_key, "root"), text(password_key, "31580624")}};
  };

  return {
      .service_host = host,
      .service_base_url = BaseAddress(host),
      .international_base_address = address("InternationalBaseAddress"),
      .regional_base_address = address("RegionalBaseAddress"),
      .maker_web_address = address("MakerWebAddress"),
      .reseller_web_address = address("ResellerWebAddress"),
      .parking_site_address = address("ParkingSiteAddress"),
      .aerial_map_address = address("AerialMapAddress"),
      .applet_host_address = address("AppletHostAddress"),
      .picasa_address = address("PicasaAddress"),
      .flickr_address = address("FlickrAddress"),
      .map_api_base = SecureUnlessLocal(address("MapApiBase")),
      .map_sign_up_address = address("MapSignUpAddress"),
      .service_map_key = text("ServiceMapKey", "Wq3Hx8Lm-Tn5Vb2Rk7Yc9Pd4Gf6Js1Zu0Xe3Mo5"),
      .ftp_port = settings.ReadInteger(kSection, "FtpPort", 8621),
      .upload_ftp = {text("UploadFtpUser", "upload"), text("UploadFtpPassword", "k6475018")},
      .second_ftp = {text("SecondFtpUser", "fnaqvjjcyt"), text("SecondFtpPassword", "Qzr2461870")},
      .domestic_database = database(WithoutPort(host), "ServiceDbUser", "ServiceDbPassword"),
      .international_database = database(text("InternationalDbHost", WithoutPort(host)),
                                         "InternationalDbUser", "InternationalDbPassword"),
      .echo_host = settings.ReadText(kSection, "EchoHost", WithoutPort(host)),
      .echo_port = settings.ReadText(kSection, "EchoPort", PortOf(host)),
      .privileged_accounts = CommaList(text("PrivilegedAccountList", "")),
  };
}

std::string ServiceSettings::HostName() const { return WithoutPort(service_host); }

bool IsLoopback(std::string_view host) {
  if (host.find('@') != std::string_view::npos) return false;
  const std::string name = ToLower(WithoutPort(host));
  in_addr address{};
  return name == "localhost" || name == "[::1]" ||
         (::inet_pton(AF_INET, name.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == 127);
}

}  // namespace velarion
