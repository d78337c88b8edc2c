/*
 * Keeps the drop-down lists of the upload form and refills a dependent list when its parent's
 * choice changes. Load replaces the items and leaves nothing selected, and its caller then selects
 * a saved or default row. The parent must be selected before the child is loaded, because Load
 * passes on the parent's current text.
 */
#include "trip/upload/form_lists.h"

#include <algorithm>

#include "trip/workspace.h"

namespace velarion {

FormLists::FormLists(Workspace& workspace, ServicePages pages)
    : workspace_(workspace), pages_(std::move(pages)) {}

// Continents and countries are not cleared here, so once loaded they serve later showings too.
void FormLists::Fill(std::string_view user_id) {
  region = RegionKind::kDomestic;
  groups = {};
  cities = {};
  if (!workspace_.online) return;

  FillGroups(user_id);

  // Emptied before the request, so that a failure leaves an empty list and not the rows of the
  // last showing.
  big_categories = {};
  Load(big_categories, ServiceList::kBigCategories);
  RestoreIndex(big_categories, "b_cat", big_categories.last());

  small_categories = {};
  Load(small_categories, ServiceList::kFirstSmallCategories, big_categories);
  RestoreIndex(small_categories, "s_cat", small_categories.last());

  FillCities();
  scenic_spots.Select(scenic_spots.last());
}

// Loads only what is still empty, so switching back and forth does not repeat the requests.
void FormLists::ChooseRegion(RegionKind kind) {
  region = kind;
  if (kind == RegionKind::kDomestic && cities.items.empty()) {
    FillCities();
    scenic_spots.Select(0);
  } else if (kind == RegionKind::kOverseas && continents.items.empty()) {
    Load(continents, ServiceList::kContinents);
    RestoreIndex(continents, "continent", 0);
    Load(countries, ServiceList::kCountries, continents);
    RestoreIndex(countries, "country", 0);
  }
}

void FormLists::ChooseCity(int index) {
  cities.Select(index);
  Load(scenic_spots, ServiceList::kScenicSpots, cities);
  scenic_spots.Select(scenic_spots.last());
}

void FormLists::ChooseContinent(int index) {
  continents.Select(index);
  Load(countries, ServiceList::kCountries, continents);
  countries.Select(0);
}

void FormLists::ChooseBigCategory(int index) {
  big_categories.Select(index);
  Load(small_categories, ServiceList::kSmallCategories, big_categories);
  small_categories.Select(small_categories.last());
}

void FormLists::WriteChoices(UploadEntries& entries) const {
  entries.group_index = groups.index;
  entries.group_id.reset();
  // The index fits both lists because FillGroups builds the names from offered_groups_ in the same
  // order. With -1 there is no group and the id stays empty.
  if (groups.index >= 0) entries.group_id = offered_groups_[static_cast<size_t>(groups.index)].id;
  entries.region = region;
  entries.city = cities.Choice();
  entries.scenic_spot = scenic_spots.Choice();
  entries.continent = continents.Choice();
  entries.country = countries.Choice();
  entries.big_category = big_categories.Choice();
  entries.small_category = small_categories.Choice();
}

void FormLists::FillGroups(std::string_view user_id) {
  const bool privileged = std::ranges::count(workspace_.service.privileged_accounts, user_id) > 0;
  offered_groups_ =
      workspace_.jobs.Run([&](Progress&) { return RequestGroups(pages_, privileged); });
  for (const Group& group : offered_groups_) groups.items.push_back(group.name);
  RestoreIndex(groups, "Category", 0);
}

// Leaves the scenic spots unselected, because the callers differ: Fill takes the last row and
// ChooseRegion the first.
void FormLists::FillCities() {
  Load(cities, ServiceList::kCities);
  RestoreIndex(cities, "tw_city", 0);
  scenic_spots = {};
  Load(scenic_spots, ServiceList::kScenicSpots, cities);
}

void FormLists::Load(ChoiceList& list, ServiceList source, const ChoiceList& parent) {
  const bool online = workspace_.online;
  const std::string parent_name = parent.Choice().text;
  // Offline, a failing query leaves the list empty; online, a failing request leaves it as it was.
  if (!online) list = {};
  list = {.items = workspace_.jobs.Run([&](Progress&) {
    return online ? RequestList(pages_, source, parent_name)
                  : QueryList(workspace_.service.international_database, source, parent_name);
  })};
}

// Select has the last word: a saved 7 for a list of five rows ends as -1, not as the fallback.
void FormLists::RestoreIndex(ChoiceList& list, std::string_view key, int fallback) const {
  list.Select(workspace_.settings.ReadInteger("File", key, fallback));
}

}  // namespace velarion
