#include "trip/program/first_run.h"

namespace velarion {

FirstRun FirstRun::Read(const SettingsIni& settings) {
  return {.language_picker = settings.ReadInteger("Info", "setLanguage", 0) == 0,
          .logger_settings = settings.ReadInteger("Info", "setSec", 0) == 0};
}

}  // namespace velarion
