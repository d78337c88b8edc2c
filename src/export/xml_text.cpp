#include "export/xml_text.h"

#include <QString>

namespace velarion {

std::string XmlText(std::string_view text) {
  QString characters = QString::fromUtf8(text.data(), std::ssize(text));
  for (QChar& character : characters) {
    const char16_t code = character.unicode();
    const bool blank = code == '\t' || code == '\n' || code == '\r';
    if ((code < ' ' && !blank) || code >= 0xFFFE) character = QChar::ReplacementCharacter;
  }
  return characters.toHtmlEscaped().toStdString();
}

}  // namespace velarion
