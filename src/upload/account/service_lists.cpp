/*
 * Fetches the lists for filing a trip, either from the service's pages or straight from its
 * database. One table holds the page and the query for each list, so both ways choose their source
 * by the same index and agree on whether a parent is needed. Page replies are parsed as delimited
 * text, while query rows are returned as they come.
 */
#include "upload/account/service_lists.h"

#include <array>

#include "upload/account/database.h"

namespace velarion {
namespace {

struct ListSource {
  std::string_view page;
  std::string_view query;  // with one "?" when the list has a parent

  // The query decides for the page too: a list whose query has a "?" also sends its parent to the
  // page.
  bool has_parent() const { return query.find('?') != std::string_view::npos; }
};

// The inner query turns the parent's name into its id. A name that is not found gives an empty
// list, not an error.
constexpr std::string_view kSmallCategoryQuery =
    "SELECT small_name_en FROM new_homepage_small1 WHERE big_id IN "
    "(SELECT big_id FROM new_homepage_big1 WHERE big_name_en = ?)";

// In the order of ServiceList.
constexpr std::array<ListSource, 7> kSources = {{
    {"zoz_new_homepage_big1.php", "SELECT big_name_en FROM new_homepage_big1"},
    {"zoz_new_homepage_big1_small1.php", kSmallCategoryQuery},
    {"zoz_small_name.php", kSmallCategoryQuery},
    {"zoz_city_tw.php", "SELECT city_en_name FROM city_tw"},
    {"zoz_hot_name.php",
     "SELECT hot_en FROM city_hot_scenery WHERE city_id IN "
     "(SELECT city_id FROM city_tw WHERE city_en_name = ?)"},
    {"zoz_world_name.php", "SELECT world_name_en FROM world"},
    {"zoz_country_name.php",
     "SELECT country_name_en FROM country WHERE world_id IN "
     "(SELECT world_id FROM world WHERE world_name_en = ?)"},
}};

// The enum value is the index, so kCities, the fourth, gives the fourth row. A new list needs its
// enumerator and its row at the same position.
const ListSource& SourceOf(ServiceList list) { return kSources.at(static_cast<size_t>(list)); }

}  // namespace

std::vector<std::string> RequestList(const ServicePages& pages, ServiceList list,
                                     const std::string& parent) {
  const ListSource& source = SourceOf(list);
  // The parent goes out as the field "name", whether it is a category, a city or a continent.
  return ReadListReply(source.has_parent() ? pages.Request(source.page, {{"name", parent}})
                                           : pages.Request(source.page));
}

std::vector<std::string> QueryList(const DatabaseSettings& database, ServiceList list,
                                   const std::string& parent) {
  const ListSource& source = SourceOf(list);
  // The single parameter must match the single "?"; the queries without one are run with nothing
  // bound.
  return source.has_parent() ? QueryFirstColumn(database, source.query, {parent})
                             : QueryFirstColumn(database, source.query);
}

std::vector<Group> RequestGroups(const ServicePages& pages, bool privileged) {
  std::vector<Group> groups = ReadGroupReply(pages.Request("zoz_classify_01.php"));
  // The comparison is exact, so a group named "Demo" would stay in the list.
  if (!privileged) std::erase_if(groups, [](const Group& group) { return group.name == "DEMO"; });
  return groups;
}

}  // namespace velarion
