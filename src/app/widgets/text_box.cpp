#include "app/widgets/text_box.h"

#include <QTextEdit>

namespace velarion {

// A plain text box would align every paragraph by the window's direction alone.
QTextEdit* TextBox(const char* name) {
  auto* box = new QTextEdit;
  box->setObjectName(name);
  box->setAcceptRichText(false);
  box->setTabChangesFocus(true);
  return box;
}

}  // namespace velarion
