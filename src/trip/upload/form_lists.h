#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "upload/account/service_lists.h"
#include "upload/account/upload_entries.h"

namespace velarion {

struct Workspace;

// A drop-down list of the upload form.
struct ChoiceList {
  std::vector<std::string> items;
  int index = -1;

  int last() const { return static_cast<int>(items.size()) - 1; }
  void Select(int position) { index = position >= 0 && position <= last() ? position : -1; }
  ListChoice Choice() const { return {index, index < 0 ? "" : items[static_cast<size_t>(index)]}; }
};

// The form's lists from the service, and the cascades between them. They last for the whole run.
// A failed request throws NetworkError and leaves the lists as far as they have come.
class FormLists {
 public:
  FormLists(Workspace& workspace, ServicePages pages);

  // For each showing of the form: the domestic view, and the choices of the last upload. While
  // the program is offline nothing is filled.
  void Fill(std::string_view user_id);

  // The user's choices that fill another list. Offline, it comes from the database.
  void ChooseRegion(RegionKind kind);
  void ChooseCity(int index);
  void ChooseContinent(int index);
  void ChooseBigCategory(int index);

  void WriteChoices(UploadEntries& entries) const;

  RegionKind region = RegionKind::kDomestic;
  ChoiceList groups;
  ChoiceList cities;
  ChoiceList scenic_spots;
  ChoiceList continents;
  ChoiceList countries;
  ChoiceList big_categories;
  ChoiceList small_categories;

 private:
  void FillGroups(std::string_view user_id);
  void FillCities();
  void Load(ChoiceList& list, ServiceList source, const ChoiceList& parent = {});
  void RestoreIndex(ChoiceList& list, std::string_view key, int fallback) const;

  Workspace& workspace_;
  ServicePages pages_;
  std::vector<Group> offered_groups_;
};

}  // namespace velarion
