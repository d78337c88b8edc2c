/*
 * Reads the link pictures from the settings and gives the filled ones their names for the upload.
 * Restoring also writes a small HTML page for each picture, while numbering works on the slots
 * alone and touches no file.
 */
#include "upload/account/logo_slots.h"

#include <fmt/core.h>

#include "base/file_replacement.h"
#include "pages/escaping.h"

namespace velarion {
namespace {

constexpr std::string_view kPreviewPage =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
    "<HTML><HEAD>\r\n"
    "<body border=0 topmargin=0 leftmargin=0 scroll=no>\r\n"
    "<table cellpadding=0 cellspacing=0 width=88 height=43><tr valign=middle><td align=center>\r\n"
    "<img src='{}' border=0 align=top>\r\n"
    "</td></tr></table>\r\n"
    "</body>\r\n"
    "</HTML>";

void WritePreview(const std::filesystem::path& page, const std::filesystem::path& picture) {
  try {
    ReplaceFile(page, fmt::format(kPreviewPage, FileAddress(picture)));
  } catch (const FileError&) {
    // The slot works without its preview.
  }
}

}  // namespace

LogoSlots RestoreLogoSlots(const SettingsIni& settings,
                           const std::filesystem::path& program_folder) {
  LogoSlots slots;
  int number = 0;
  for (RelatedLinkSlot& slot : slots) {
    const std::string name = fmt::format("logo{}", ++number);
    slot = {.picture = settings.ReadText("File", name + "Path"),
            .hint = settings.ReadText("File", name + "hint"),
            .link = settings.ReadText("File", name + "url")};
    if (!slot.picture.empty()) {
      // The first page has no number in its name, unlike its settings: slot 1 reads "logo1Path"
      // but writes logo.html, and slot 2 reads "logo2Path" and writes logo2.html.
      WritePreview(program_folder / (number == 1 ? "logo.html" : name + ".html"), slot.picture);
    }
  }
  return slots;
}

std::vector<NumberedLogo> NumberLogos(const LogoSlots& slots, int logo_folder_count) {
  std::vector<NumberedLogo> logos;
  int slot_number = 0;
  for (const RelatedLinkSlot& slot : slots) {
    // Counted before the test, so an empty slot still uses up its slot number but no remote name.
    // With slots 1 and 3 filled and a folder count of 5, the result is slot 1 as "6.jpg" and slot
    // 3 as "7.jpg".
    ++slot_number;
    if (!slot.IsFilled()) continue;
    logos.push_back({slot_number, fmt::format("{}.jpg", ++logo_folder_count), slot});
  }
  return logos;
}

}  // namespace velarion
