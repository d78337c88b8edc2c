#include "app/language/language_buttons.h"

#include <QToolButton>
#include <algorithm>

#include "app/look/icons.h"

namespace velarion {
namespace {

struct ShippedLanguage {
  std::string_view file_name;
  const char* caption;
  std::string_view country;
};

constexpr ShippedLanguage kLanguages[] = {
    {"zqchs.ini", "Chinese(Simplified)", "cn"},
    {"zqcht.ini", "Chinese(Traditional)", "tw"},
    {"zqcze.ini", "Czech", "cz"},
    {"zqdkk.ini", "Danish", "dk"},
    {"zqeng.ini", "English", "gb"},
    {"zqesp.ini", "Spanish", "es"},
    {"zqfre.ini", "French", "fr"},
    {"zqger.ini", "German", "de"},
    {"zqit.ini", "Italian", "it"},
    {"zqjap.ini", "Japanese", "jp"},
    {"zqper.ini", "Persian ", "ir"},
    {"zqpln.ini", "Polish", "pl"},
    {"zqrus.ini", "Russian", "ru"},
    {"zqsvk.ini", "Slovak", "sk"},
    {"zqswe.ini", "Sweden", "se"},
};

constexpr LanguageButton kPageButtons[] = {
    {"BitBtn2", "zqcht.ini", 0, 0},  {"BitBtn15", "zqpln.ini", 0, 1},
    {"BitBtn19", "zqper.ini", 0, 2}, {"BitBtn49", "zqsvk.ini", 0, 3},
    {"BitBtn11", "zqdkk.ini", 1, 0}, {"BitBtn16", "zqesp.ini", 1, 1},
    {"BitBtn14", "zqit.ini", 1, 2},  {"BitBtn50", "zqcze.ini", 1, 3},
    {"BitBtn12", "zqeng.ini", 2, 0}, {"BitBtn17", "zqfre.ini", 2, 1},
    {"BitBtn20", "zqger.ini", 2, 2}, {"suiButton7", "zqjap.ini", 2, 3},
    {"BitBtn13", "zqchs.ini", 3, 0}, {"BitBtn18", "zqrus.ini", 3, 1},
    {"BitBtn46", "zqswe.ini", 3, 2},
};

constexpr LanguageButton kTrackOnlyButtons[] = {
    {"BitBtn43", "zqcht.ini", 0, 0}, {"BitBtn44", "zqpln.ini", 0, 1},
    {"BitBtn36", "zqper.ini", 0, 2}, {"BitBtn52", "zqcze.ini", 0, 3},
    {"BitBtn42", "zqdkk.ini", 1, 0}, {"BitBtn41", "zqesp.ini", 1, 1},
    {"BitBtn35", "zqit.ini", 1, 2},  {"BitBtn53", "zqsvk.ini", 1, 3},
    {"BitBtn39", "zqeng.ini", 2, 0}, {"BitBtn40", "zqfre.ini", 2, 1},
    {"BitBtn34", "zqger.ini", 2, 2}, {"BitBtn38", "zqchs.ini", 3, 0},
    {"BitBtn37", "zqrus.ini", 3, 1}, {"BitBtn47", "zqswe.ini", 3, 2},
};

constexpr LanguageButton kPickerButtons[] = {
    {"ct", "zqcht.ini", 0, 0},      {"cs", "zqchs.ini", 0, 1},         {"gre", "zqfre.ini", 0, 2},
    {"spa", "zqesp.ini", 0, 3},     {"dan", "zqdkk.ini", 1, 0},        {"ita", "zqit.ini", 1, 1},
    {"rus", "zqrus.ini", 1, 2},     {"suiButton1", "zqjap.ini", 1, 3}, {"eng", "zqeng.ini", 2, 0},
    {"pol", "zqpln.ini", 2, 1},     {"per", "zqper.ini", 2, 2},        {"ger", "zqger.ini", 3, 0},
    {"BitBtn1", "zqsvk.ini", 3, 1}, {"BitBtn2", "zqcze.ini", 3, 2},
};

}  // namespace

std::span<const LanguageButton> LanguagePageButtons() { return kPageButtons; }
std::span<const LanguageButton> TrackOnlyLanguageButtons() { return kTrackOnlyButtons; }
std::span<const LanguageButton> PickerButtons() { return kPickerButtons; }

QToolButton* MakeLanguageButton(const LanguageButton& button) {
  const ShippedLanguage& language =
      *std::ranges::find(kLanguages, button.file_name, &ShippedLanguage::file_name);
  auto* made = new QToolButton;
  made->setObjectName(button.name);
  made->setText(language.caption);
  made->setIcon(Flag(language.country));
  made->setIconSize({56, 42});
  made->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  made->setCursor(Qt::PointingHandCursor);
  made->setProperty("role", "language");
  return made;
}

}  // namespace velarion
