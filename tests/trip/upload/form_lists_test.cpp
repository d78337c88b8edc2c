#include "trip/upload/form_lists.h"

#include <gmock/gmock.h>

#include "net/http.h"
#include "scripted_service.h"
#include "support/local_database.h"
#include "support/test_workspace.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Lists {
  explicit Lists(const std::string& settings = {}) : test({}, service.SettingsText() + settings) {
    service.AnswerLists();
  }

  UploadEntries Choices() const {
    UploadEntries entries;
    lists.WriteChoices(entries);
    return entries;
  }

  // Big and small category, city, spot, continent and country.
  std::vector<std::string> Chosen() const {
    const UploadEntries e = Choices();
    return {e.big_category.text, e.small_category.text, e.city.text,
            e.scenic_spot.text,  e.continent.text,      e.country.text};
  }

  ScriptedService service;
  TestWorkspace test;
  FormLists lists{test.workspace, {service.Address(), std::chrono::minutes(1)}};
};

TEST(FormLists, StartWithTheirDefaultsWhenNoUsableIndexIsStored) {
  for (const char* settings : {"", "[File]\nCategory=\nb_cat=x\ns_cat=1.5\ntw_city=\n"}) {
    Lists form(settings);

    form.lists.Fill("alice");

    EXPECT_THAT(form.lists.groups.items, ElementsAre("Travel", "Food"));
    EXPECT_EQ(form.Choices().group_id, 12);
    EXPECT_THAT(form.Chosen(), ElementsAre("Art", "Dance", "Taipei", "Beitou", "", ""));
  }
}

TEST(FormLists, RestoreTheStoredIndexesAndOfferTheDemoGroupToThePrivileged) {
  Lists form(
      "PrivilegedAccountList=root, alice\n"
      "[File]\nCategory=2\nb_cat=0\ns_cat=0\ntw_city=1\ncontinent=1\ncountry=1\n");

  form.lists.Fill("alice");
  form.lists.ChooseRegion(RegionKind::kOverseas);

  EXPECT_THAT(form.lists.groups.items, ElementsAre("Travel", "DEMO", "Food"));
  EXPECT_EQ(form.Choices().group_id, 7);
  EXPECT_THAT(form.Chosen(),
              ElementsAre("Sport", "Run", "New Taipei", "Tamsui", "Europe", "Spain"));

  form.lists.Fill("Alice");
  EXPECT_EQ(form.Choices().group_id, std::nullopt) << "the stored index lies outside this list";
  EXPECT_EQ(form.Choices().region, RegionKind::kDomestic);
}

TEST(FormLists, CascadeAndAskForTheContinentsOnce) {
  Lists form;
  form.lists.Fill("alice");

  form.lists.ChooseBigCategory(0);
  form.lists.ChooseCity(1);
  form.lists.ChooseRegion(RegionKind::kOverseas);
  form.lists.ChooseContinent(1);
  form.lists.ChooseRegion(RegionKind::kDomestic);
  form.lists.ChooseRegion(RegionKind::kOverseas);

  EXPECT_THAT(form.Chosen(),
              ElementsAre("Sport", "Sail", "New Taipei", "Tamsui", "Europe", "Italy"));
  EXPECT_EQ(std::ranges::count(form.service.Asked(), "zoz_world_name.php"), 1);

  form.service.Send("zoz_hot_name.php?name=Taipei", "");
  EXPECT_THROW(form.lists.ChooseCity(0), NetworkError);
  EXPECT_THAT(form.lists.scenic_spots.items, ElementsAre("Jiufen", "Tamsui"));
}

TEST(FormLists, OfflineTheCascadesReadTheDatabase) {
  const LocalDatabase database(std::string(kPlaceTables) + R"(
    CREATE TABLE new_homepage_big1 (big_id INT, big_name_en TEXT);
    INSERT INTO new_homepage_big1 VALUES (8, 'Sport'), (9, 'Art');
    CREATE TABLE new_homepage_small1 (big_id INT, small_name_en TEXT);
    INSERT INTO new_homepage_small1 VALUES (8, 'Golf'), (9, 'Opera'), (8, 'Polo');)");
  Lists form("DatabasePort=" + std::to_string(database.port()));
  form.lists.Fill("alice");
  const size_t asked = form.service.Asked().size();
  form.test.workspace.online = false;

  form.lists.Fill("alice");
  EXPECT_THAT(form.lists.groups.items, IsEmpty());
  EXPECT_THAT(form.lists.cities.items, IsEmpty());

  form.lists.ChooseBigCategory(0);
  form.lists.ChooseRegion(RegionKind::kOverseas);
  form.lists.ChooseRegion(RegionKind::kDomestic);
  EXPECT_THAT(form.Chosen(), ElementsAre("Sport", "Polo", "Keelung", "Harbour", "Africa", "Mali"));

  form.lists.ChooseCity(1);
  form.lists.ChooseContinent(1);
  EXPECT_THAT(form.lists.scenic_spots.items, ElementsAre("Old street", "Bay"));
  EXPECT_THAT(form.lists.countries.items, ElementsAre("Fiji", "Tonga"));
  EXPECT_EQ(form.service.Asked().size(), asked);
}

}  // namespace
}  // namespace velarion
