#pragma once

#include "base/settings_ini.h"

namespace velarion {

// The dialogs that a new user has yet to see.
struct FirstRun {
  bool language_picker = false;  // [Info] setLanguage is 0
  bool logger_settings = false;  // [Info] setSec is 0

  static FirstRun Read(const SettingsIni& settings);
};

}  // namespace velarion
