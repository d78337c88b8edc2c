/*
 * Lists and names the icons for photos and vehicles, and applies the user's choice of one. FactsOf
 * supplies the folder, the built-in names and the first language key of a set, and both listing
 * and naming rely on it. A photo's icon is saved with its comment, while a vehicle's is passed to
 * the map view.
 */
#include "trip/map/icon_sets.h"

#include <span>
#include <utility>

#include "base/files.h"
#include "trip/photos/comments.h"

namespace velarion {
namespace {

constexpr size_t kMostIcons = 50;

constexpr LangKey kPhotoMarkerNames[] = {
    {"Class", "lang_70001", "Photo"},   {"Class", "lang_70002", "Mountain"},
    {"Class", "lang_70003", "Forest"},  {"Class", "lang_70004", "Water"},
    {"Class", "lang_70005", "Sight"},   {"Class", "lang_70006", "Restaurant"},
    {"Class", "lang_70007", "Cafe"},    {"Class", "lang_70008", "Hotel"},
    {"Class", "lang_70009", "Camping"}, {"Class", "lang_70010", "Shopping"},
    {"Class", "lang_70011", "People"},  {"Class", "lang_70012", "Favourite"},
};

constexpr LangKey kVehicleNames[] = {
    {"Play", "lang_80001", "Car"},          {"Play", "lang_80002", "On foot"},
    {"Play", "lang_80003", "Bicycle"},      {"Play", "lang_80004", "Motorcycle"},
    {"Play", "lang_80005", "Bus"},          {"Play", "lang_80006", "Truck"},
    {"Play", "lang_80007", "Train"},        {"Play", "lang_80008", "Ship"},
    {"Play", "lang_80009", "Sailing boat"}, {"Play", "lang_80010", "Airplane"},
};

// first_key must be the number in the key of the first shipped name, since the keys of added icons
// are counted on from it.
struct IconSetFacts {
  std::string_view folder;
  std::span<const LangKey> shipped_names;
  size_t first_key;
};

IconSetFacts FactsOf(IconSet set) {
  if (set == IconSet::kVehicles) return {"JPG1", kVehicleNames, 80001};
  return {"JPG", kPhotoMarkerNames, 70001};
}

}  // namespace

std::vector<std::filesystem::path> ListIconFiles(const Folders& folders, IconSet set) {
  std::vector<std::filesystem::path> files = ListFiles(folders.shipped / FactsOf(set).folder);
  std::erase_if(files, [](const std::filesystem::path& file) {
    const std::string name = file.filename();
    // The letters may stand anywhere in the name, but in one case: a name with just "Jpg" is
    // dropped.
    return name.find("jpg") == std::string::npos && name.find("JPG") == std::string::npos;
  });
  if (files.size() > kMostIcons) files.resize(kMostIcons);
  return files;
}

std::string IconName(const Language& language, IconSet set, size_t number) {
  const auto [folder, names, first_key] = FactsOf(set);
  // Numbers start at 0. Vehicle 9 is the last shipped name, and vehicle 10 is looked up as
  // lang_80011.
  if (number < names.size()) return language.LangText(names[number]);
  // Whoever adds an icon to the folder can name it in the language file.
  return language.LangText(names[0].section, "lang_" + std::to_string(first_key + number), {});
}

void SetPhotoIcon(Workspace& workspace, size_t row, int number) {
  Photo& photo = workspace.trip.photos.at(row);
  // SaveComment is given the row and not the icon, so the new number has to be in the trip before
  // the call. If saving fails, the old one is put back and the error goes on to the caller.
  const std::optional<int> previous = std::exchange(photo.pic_class, number);
  try {
    SaveComment(workspace, row, photo.description);
  } catch (const Error&) {
    photo.pic_class = previous;
    throw;
  }
}

bool CanChooseVehicle(const Trip& trip) { return trip.track && !trip.photos_only; }

void SetVehicleIcon(Workspace& workspace, int number) {
  workspace.trip.photo_list_edited = true;
  // The number is set before the click, so that whatever answers the click finds the new value.
  workspace.view.SetBridgeValue("CHANGEICONNUM", number);
  workspace.view.ClickBridgeElement("CHANGEICON");
}

}  // namespace velarion
