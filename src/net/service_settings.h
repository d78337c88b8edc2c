#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/settings_ini.h"

namespace velarion {

struct Account {
  std::string user;
  std::string password;
};

struct DatabaseSettings {
  std::string host;
  int port = 0;
  std::string name;
  Account account;
};

// Every host, account and key outside the program, from section [Service] of the settings. Each
// host defaults to ServiceHost. Passwords never go into a message, a log or an address.
struct ServiceSettings {
  std::string service_host;  // "name" or "name:port"

  // Base addresses: with their scheme, ending in "/".
  std::string service_base_url;            // the domestic site: time page, login, lists, records
  std::string international_base_address;  // the site for languages other than Chinese
  std::string regional_base_address;       // the pictures that our pages load
  std::string maker_web_address;
  std::string reseller_web_address;
  std::string parking_site_address;
  std::string aerial_map_address;
  std::string applet_host_address;  // whose applets a comment may embed
  std::string picasa_address;
  std::string flickr_address;
  std::string map_api_base;  // https, unless it is on this machine
  std::string map_sign_up_address;

  std::string service_map_key;

  int ftp_port = 0;
  Account upload_ftp;
  Account second_ftp;

  DatabaseSettings domestic_database;       // the records of the trips
  DatabaseSettings international_database;  // the region and category lists

  // Where a connection is tried to tell a failed request from a dead network. Either may be empty.
  std::string echo_host;
  std::string echo_port;

  std::vector<std::string> privileged_accounts;  // the user ids that are offered the demo group

  static ServiceSettings Read(const SettingsIni& settings);

  // `service_host` without its port: the machine of the FTP and database servers too.
  std::string HostName() const;

  // The site that suits the user's language.
  const std::string& SiteAddress(bool chinese) const {
    return chinese ? service_base_url : international_base_address;
  }

  // The maker's pages that the program's links open.
  std::string FaqAddress() const { return maker_web_address + "webPage/support_FAQ.php"; }
  std::string NewsAddress() const { return maker_web_address + "webPage/info.html"; }
  std::string MapSignUpPage() const { return map_sign_up_address + "apis/maps/signup.html"; }
};

// True for "localhost", 127.x.x.x and [::1]; `host` may carry a port.
bool IsLoopback(std::string_view host);

}  // namespace velarion
