/*
 * Lays out a heading and the flag buttons at fixed places in a window that cannot be resized. A
 * click selects the language and, if that succeeds, closes the dialog and starts the update check.
 * However the dialog is finished, the first-run flag for the picker is cleared.
 */
#include "app/language/language_picker.h"

#include <QAction>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/language/language_buttons.h"
#include "trip/program/language_choice.h"

namespace velarion {

LanguagePicker::LanguagePicker(WindowContext& context)
    : QDialog(&context.window, Qt::WindowStaysOnTopHint) {
  setObjectName("TlanguageFm");
  setWindowTitle("Language");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(860, 619);
  // The given places are for left-to-right reading; a right-to-left language mirrors them.
  const auto place = [this](int left, int top, int width, int height) {
    // The first column starts at 40; mirrored in the width of 860, a button 177 wide starts at 860
    // - 40 - 177 = 643.
    return QStyle::visualRect(layoutDirection(), rect(), QRect(left, top, width, height));
  };

  auto* heading = new QLabel("Select Language :", this);
  heading->setObjectName("Label1");
  heading->setProperty("role", "heading");
  heading->setStyleSheet("font-size: 19px");
  heading->setGeometry(place(40, 51, 777, 28));

  for (const LanguageButton& entry : PickerButtons()) {
    QToolButton* button = MakeLanguageButton(entry);
    button->setParent(this);
    button->setIconSize({80, 60});
    // The last row and column end at 640 + 177 = 817 and 456 + 105 = 561, inside the 860 by 619
    // window; a fifth row or column would not fit.
    button->setGeometry(place(40 + 200 * entry.column, 96 + 120 * entry.row, 177, 105));
    // The button of a language that is not installed does nothing, here as on the window.
    context.On(button, &QToolButton::clicked, [this, &context, &entry] {
      // On failure the picker stays open for another choice. After accept() the handler can still
      // go on, since Qt defers the deletion of the dialog.
      if (!SelectLanguage(context.workspace, entry.file_name)) return;
      accept();
      context.actions.check_for_update->trigger();
    });
  }
  // Qt emits finished for a rejected dialog as well, so closing it without a choice also counts as
  // having seen it.
  connect(this, &QDialog::finished,
          [&first_run = context.workspace.first_run] { first_run.language_picker = false; });
}

}  // namespace velarion
