#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/support/running_app.h"

// What a user does on the way to an upload.
namespace velarion {

// The account that SignUp makes by default.
inline const Account kAlice{"alice", "wonderland"};

// Each replaces what the control holds, with real key presses or by the item's text.
void Type(const QWidget& window, const char* field, const std::string& text);
void Choose(const QWidget& window, const char* list, const char* item);

void LogInAs(const QWidget& login_dialog, const Account& account);

// Clicks `button` of the main window, logs in as Alice, has `act` work the upload form, and
// closes that. The test fails when the form does not appear.
void WithUploadForm(RunningApp& app, const std::function<void(QWidget&)>& act,
                    const char* button = "SpeedButton17");

}  // namespace velarion
