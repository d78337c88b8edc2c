/*
 * Works the windows by control name for the upload tests. WithUploadForm registers a handler for
 * the login dialog and one for the form before it clicks, because the click is what brings them
 * up.
 */
#include "upload_steps.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace velarion {

void Type(const QWidget& window, const char* field, const std::string& text) {
  auto& edit = Find<QLineEdit>(window, field);
  edit.clear();
  QTest::keyClicks(&edit, ToQString(text));
}

void Choose(const QWidget& window, const char* list, const char* item) {
  auto& box = Find<QComboBox>(window, list);
  ASSERT_TRUE(box.isVisible() && box.isEnabled()) << list;
  // Without this check a missing item would go unnoticed, since setCurrentText leaves a list that
  // can't be edited as it was.
  ASSERT_GE(box.findText(item), 0) << item;
  box.setCurrentText(item);
}

void LogInAs(const QWidget& login_dialog, const Account& account) {
  Type(login_dialog, "Edit1", account.user);
  Type(login_dialog, "Edit2", account.password);
  Click(login_dialog, "Button2");
}

void WithUploadForm(RunningApp& app, const std::function<void(QWidget&)>& act, const char* button) {
  bool shown = false;
  app.WhenShown("TForm13", [](QWidget& dialog) {
    LogInAs(dialog, kAlice);
    // A refused login leaves the dialog open; closing it lets the test end with `shown` still
    // false.
    if (dialog.isVisible()) dialog.close();
  });
  app.WhenShown("Tfm_upload", [&](QWidget& form) {
    shown = true;
    act(form);
    form.close();
  });
  app.Click(button);
  ASSERT_TRUE(shown) << testing::PrintToString(app.prompts.messages);
}

}  // namespace velarion
