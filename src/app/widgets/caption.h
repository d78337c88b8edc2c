#pragma once

#include <QString>
#include <functional>
#include <string>
#include <utility>

#include "app/qt_text.h"
#include "base/language.h"

namespace velarion {

// The words of a control in whatever language is in force: a LangKey, a fixed text, or several
// of them joined with +.
class Caption {
 public:
  Caption(LangKey key)
      : text_([key](const Language& language) { return language.LangText(key); }) {}
  Caption(std::string fixed)
      : text_([fixed = std::move(fixed)](const Language&) { return fixed; }) {}
  Caption(const char* fixed = "") : Caption(std::string(fixed)) {}
  explicit Caption(std::function<std::string(const Language&)> text) : text_(std::move(text)) {}

  QString In(const Language& language) const { return ToQString(text_(language)); }

  friend Caption operator+(const Caption& first, const Caption& second) {
    return Caption([first, second](const Language& language) {
      return first.text_(language) + second.text_(language);
    });
  }

 private:
  std::function<std::string(const Language&)> text_;
};

}  // namespace velarion
