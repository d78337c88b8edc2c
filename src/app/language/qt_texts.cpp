#include "app/language/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <optional>

#include "app/language/language_buttons.h"
#include "app/qt_text.h"
#include "base/language.h"

namespace velarion {

void FollowQtTexts(const Language& language) {
  static std::unique_ptr<QTranslator> installed;
  static std::optional<QString> followed;  // the locale of the translator, or of its absence
  const QString locale = ToQString(QtLocaleOf(language.file().filename().native()));
  if (followed == locale) return;
  followed = locale;

  if (installed) QCoreApplication::removeTranslator(installed.get());
  installed = std::make_unique<QTranslator>();
  if (locale.isEmpty() ||
      !installed->load("qt_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installed.reset();
    return;
  }
  QCoreApplication::installTranslator(installed.get());
}

}  // namespace velarion
