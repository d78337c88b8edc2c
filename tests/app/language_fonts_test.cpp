/*
 * Looks for characters in the language files that none of the application's fonts can draw. The
 * test first loads each font family by itself, then runs the text of every language file through
 * Undrawable, which returns the missing characters for the failure message.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QRawFont>
#include <QStringList>
#include <vector>

#include "app/qt_text.h"
#include "base/files.h"
#include "base/folders.h"
#include "trip/program/language_choice.h"

namespace velarion {
namespace {

using testing::IsEmpty;

// The characters of `text` that none of `fonts` can draw. Joiners and other format marks draw
// nothing of their own.
QString Undrawable(const QString& text, const std::vector<QRawFont>& fonts) {
  QString missing;
  // Whole code points are needed, as a character beyond U+FFFF takes two QChars.
  for (const char32_t character : text.toUcs4()) {
    if (QChar::category(character) == QChar::Other_Format || QChar::isSpace(character)) continue;
    const bool drawn = std::ranges::any_of(
        fonts, [&](const QRawFont& font) { return font.supportsCharacter(character); });
    const QString shown = QString::fromUcs4(&character, 1);
    // Each missing character is listed once.
    if (!drawn && !missing.contains(shown)) missing += shown;
  }
  return missing;
}

TEST(LanguageFonts, TheProgramsFontsDrawEveryCharacterOfEveryLanguage) {
  std::vector<QRawFont> fonts;
  for (const QString& family : QApplication::font().families()) {
    QFont font(family);
    font.setPixelSize(12);
    const QRawFont raw = QRawFont::fromFont(font);
    // Qt quietly takes another font for a missing family, which only the name reveals.
    ASSERT_EQ(raw.familyName(), family) << "the font is not installed";
    fonts.push_back(raw);
  }
  const std::vector<std::filesystem::path> files = ListLanguageFiles(Folders::OfUser());
  // Without this, an empty list of files would pass.
  ASSERT_GE(files.size(), 10);
  for (const std::filesystem::path& file : files) {
    EXPECT_THAT(Undrawable(ToQString(ReadFile(file)), fonts).toStdString(), IsEmpty())
        << file.filename();
  }
}

}  // namespace
}  // namespace velarion
