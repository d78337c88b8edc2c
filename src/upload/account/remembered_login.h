#pragma once

#include <filesystem>

#include "base/settings_ini.h"
#include "net/service_settings.h"

// The id and password that the login dialog keeps in the settings. The password is encrypted with
// a random key, which lies in `key_file` and is readable by its owner only.
namespace velarion {

// Empty when no id is stored. A password that an earlier version stored in the clear is taken as
// it stands; one that cannot be decrypted reads as empty.
Account ReadRememberedLogin(const SettingsIni& settings, const std::filesystem::path& key_file);

// An empty account forgets the login. When there is no key and none can be stored, the id is
// remembered without its password and a FileError is thrown.
void RememberLogin(SettingsIni& settings, const std::filesystem::path& key_file,
                   const Account& account);

}  // namespace velarion
