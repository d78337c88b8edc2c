/*
 * Keeps the shipped languages in one table and the button grids in three others that refer to it
 * by file name. A page takes a span over one grid and passes each entry to MakeLanguageButton,
 * which looks up the caption and the flag in the first table; placing the button and connecting
 * its click are left to the caller. The tables last for the whole run, so callers may keep
 * references to their entries.
 */
#include "app/language/language_buttons.h"

#include <QToolButton>
#include <algorithm>

#include "app/look/icons.h"

namespace velarion {
namespace {

struct ShippedLanguage {
  std::string_view file_name;
  const char* caption;
  // The base name of the flag's SVG resource, so English shows gb.svg.
  std::string_view country;
  std::string_view qt_locale;  // of Qt's own translations
};

// Each file name in the grids below needs a row here, because MakeLanguageButton dereferences the
// search result without testing for the end.
constexpr ShippedLanguage kLanguages[] = {
    {"zqchs.ini", "Chinese(Simplified)", "cn", "zh_CN"},
    {"zqcht.ini", "Chinese(Traditional)", "tw", "zh_TW"},
    {"zqcze.ini", "Czech", "cz", "cs"},
    {"zqdkk.ini", "Danish", "dk", "da"},
    {"zqeng.ini", "English", "gb", "en"},
    {"zqesp.ini", "Spanish", "es", "es"},
    {"zqfre.ini", "French", "fr", "fr"},
    {"zqger.ini", "German", "de", "de"},
    {"zqit.ini", "Italian", "it", "it"},
    {"zqjap.ini", "Japanese", "jp", "ja"},
    {"zqper.ini", "Persian ", "ir", "fa"},
    {"zqpln.ini", "Polish", "pl", "pl"},
    {"zqrus.ini", "Russian", "ru", "ru"},
    {"zqsvk.ini", "Slovak", "sk", "sk"},
    {"zqswe.ini", "Sweden", "se", "sv"},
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

// Japanese is left out, which leaves the fourth cell of rows 2 and 3 empty.
constexpr LanguageButton kTrackOnlyButtons[] = {
    {"BitBtn43", "zqcht.ini", 0, 0}, {"BitBtn44", "zqpln.ini", 0, 1},
    {"BitBtn36", "zqper.ini", 0, 2}, {"BitBtn52", "zqcze.ini", 0, 3},
    {"BitBtn42", "zqdkk.ini", 1, 0}, {"BitBtn41", "zqesp.ini", 1, 1},
    {"BitBtn35", "zqit.ini", 1, 2},  {"BitBtn53", "zqsvk.ini", 1, 3},
    {"BitBtn39", "zqeng.ini", 2, 0}, {"BitBtn40", "zqfre.ini", 2, 1},
    {"BitBtn34", "zqger.ini", 2, 2}, {"BitBtn38", "zqchs.ini", 3, 0},
    {"BitBtn37", "zqrus.ini", 3, 1}, {"BitBtn47", "zqswe.ini", 3, 2},
};

// Swedish is left out. Object names are unique only within one grid: BitBtn2 is Traditional
// Chinese on the page but Czech here.
constexpr LanguageButton kPickerButtons[] = {
    {"ct", "zqcht.ini", 0, 0},      {"cs", "zqchs.ini", 0, 1},         {"gre", "zqfre.ini", 0, 2},
    {"spa", "zqesp.ini", 0, 3},     {"dan", "zqdkk.ini", 1, 0},        {"ita", "zqit.ini", 1, 1},
    {"rus", "zqrus.ini", 1, 2},     {"suiButton1", "zqjap.ini", 1, 3}, {"eng", "zqeng.ini", 2, 0},
    {"pol", "zqpln.ini", 2, 1},     {"per", "zqper.ini", 2, 2},        {"ger", "zqger.ini", 3, 0},
    {"BitBtn1", "zqsvk.ini", 3, 1}, {"BitBtn2", "zqcze.ini", 3, 2},
};

}  // namespace

// The match is exact and wants the bare file name: "zqjap.ini" gives "ja", while the same name
// with a folder in front gives an empty view.
std::string_view QtLocaleOf(std::string_view file_name) {
  const auto* language = std::ranges::find(kLanguages, file_name, &ShippedLanguage::file_name);
  return language == std::end(kLanguages) ? std::string_view() : language->qt_locale;
}

std::span<const LanguageButton> LanguagePageButtons() { return kPageButtons; }
std::span<const LanguageButton> TrackOnlyLanguageButtons() { return kTrackOnlyButtons; }
std::span<const LanguageButton> PickerButtons() { return kPickerButtons; }

QToolButton* MakeLanguageButton(const LanguageButton& button) {
  const ShippedLanguage& language =
      *std::ranges::find(kLanguages, button.file_name, &ShippedLanguage::file_name);
  // The button has no parent yet, so the caller must place it in a widget's layout or set a parent
  // to have it freed.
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
