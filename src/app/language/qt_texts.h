#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <optional>

namespace velarion {

class Language;

// Lets the texts that Qt draws for the program (the buttons of a question, the file dialogs, the
// menus of a text box) speak the language in force, through Qt's own translations for it. A
// language that Qt has no translation for, and a file that is none of the shipped ones, leave them
// in English. It lives as long as the window, and takes its translation with it.
class QtTexts {
 public:
  QtTexts() = default;
  QtTexts(const QtTexts&) = delete;
  QtTexts& operator=(const QtTexts&) = delete;
  ~QtTexts();

  void Follow(const Language& language);

 private:
  std::unique_ptr<QTranslator> installed_;
  std::optional<QString> followed_;  // the locale of the translator, or of its absence
};

}  // namespace velarion
