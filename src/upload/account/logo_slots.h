#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "base/settings_ini.h"

namespace velarion {

// A small picture that the published map shows as a link.
struct RelatedLinkSlot {
  std::filesystem::path picture;
  std::string hint;
  std::string link;

  bool IsFilled() const { return !picture.empty() && !link.empty(); }
};

using LogoSlots = std::array<RelatedLinkSlot, 4>;

// Reads the slots from the settings, and writes a preview page for each picture into
// `program_folder`. A preview that cannot be written is passed over.
LogoSlots RestoreLogoSlots(const SettingsIni& settings,
                           const std::filesystem::path& program_folder);

struct NumberedLogo {
  int slot_number = 0;      // 1 to 4
  std::string remote_name;  // in the account's LOGO folder: "6.jpg"
  RelatedLinkSlot slot;
};

// The filled slots, numbered on from `logo_folder_count`. The transfers, the page copies and the
// registration all take their names from here.
std::vector<NumberedLogo> NumberLogos(const LogoSlots& slots, int logo_folder_count);

}  // namespace velarion
