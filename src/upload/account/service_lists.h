#pragma once

#include <string>
#include <vector>

#include "net/service_settings.h"
#include "upload/account/reply_items.h"
#include "upload/account/service_pages.h"

// The lists under which the service files a trip. Every call blocks and throws NetworkError.
namespace velarion {

enum class ServiceList {
  kBigCategories,
  kFirstSmallCategories,  // the small categories again: the form's set-up has a page of its own
  kSmallCategories,
  kCities,
  kScenicSpots,
  kContinents,
  kCountries,
};

// `parent` is the big category, city or continent; the lists that have none ignore it.
std::vector<std::string> RequestList(const ServicePages& pages, ServiceList list,
                                     const std::string& parent);

// The same from the database, for when the program is offline.
std::vector<std::string> QueryList(const DatabaseSettings& database, ServiceList list,
                                   const std::string& parent);

// The demo group is left out unless the account is `privileged`.
std::vector<Group> RequestGroups(const ServicePages& pages, bool privileged);

}  // namespace velarion
