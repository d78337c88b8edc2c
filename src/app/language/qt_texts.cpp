/*
 * Swaps the application's one Qt translator for that of the current language file, and removes it
 * before it is destroyed.
 */
#include "app/language/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include "app/language/language_buttons.h"
#include "app/qt_text.h"
#include "base/language.h"

namespace velarion {

QtTexts::~QtTexts() {
  if (installed_) QCoreApplication::removeTranslator(installed_.get());
}

void QtTexts::Follow(const Language& language) {
  const QString locale = ToQString(QtLocaleOf(language.file().filename().native()));
  // Before the first call followed_ holds no value, which differs even from an empty locale.
  // Storing the locale before the load means that a failed load is not tried again until the
  // locale changes.
  if (followed_ == locale) return;
  followed_ = locale;

  if (installed_) QCoreApplication::removeTranslator(installed_.get());
  installed_ = std::make_unique<QTranslator>();
  if (locale.isEmpty() ||
      !installed_->load("qt_" + locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installed_.reset();
    return;
  }
  QCoreApplication::installTranslator(installed_.get());
}

}  // namespace velarion
