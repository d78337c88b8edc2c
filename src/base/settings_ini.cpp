/*
 * Keeps the whole settings document in memory and rewrites the file from it after changes. Reads
 * use only that copy; writes change it, set unsaved_ and end in Store, which WriteTogether holds
 * back through gathering_ until its callback is done.
 */
#include "base/settings_ini.h"

#include <cerrno>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"

namespace velarion {

namespace fs = std::filesystem;

SettingsIni::SettingsIni(fs::path file, FailureReport report_failure)
    : file_(std::move(file)), report_failure_(std::move(report_failure)) {
  try {
    document_ = IniDocument(ReadFile(file_));
  } catch (const FileError& error) {
    // A file that does not exist is no obstacle: a later write creates it. Any other error blocks
    // storing for the life of this object.
    if (error.error_number() != ENOENT) unreadable_ = error;
  }
}

std::string SettingsIni::ReadText(std::string_view section, std::string_view key,
                                  std::string_view fallback) const {
  return document_.Find(section, key).value_or(std::string(fallback));
}

int SettingsIni::ReadInteger(std::string_view section, std::string_view key, int fallback) const {
  return document_.FindInteger(section, key).value_or(fallback);
}

void SettingsIni::WriteText(std::string_view section, std::string_view key,
                            std::string_view value) {
  if (document_.Find(section, key) != value) {
    document_.Set(section, key, value);
    unsaved_ = true;
  }
  // Called even without a change, so that a write that failed earlier is tried again.
  Store();
}

void SettingsIni::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteText(section, key, std::to_string(value));
}

void SettingsIni::WriteTogether(const std::function<void()>& writes) {
  // An inner call finds true here and restores it, so only the outermost one stores.
  const bool nested = std::exchange(gathering_, true);
  try {
    writes();
  } catch (...) {
    // Changes made before the throw stay in document_ and go out with a later Store.
    gathering_ = nested;
    throw;
  }
  gathering_ = nested;
  Store();
}

void SettingsIni::Store() {
  if (!unsaved_ || gathering_) return;
  try {
    // Settings that could not be read must not be replaced by the few that we hold.
    if (unreadable_) throw FileError(*unreadable_);
    EnsureFolder(file_.parent_path());
    ReplaceFile(file_, document_.Text(),
                {.durability = Durability::kUserFile,
                 .permissions = fs::perms::owner_read | fs::perms::owner_write});
    unsaved_ = false;
    failure_reported_ = false;
  } catch (const FileError& error) {
    if (!std::exchange(failure_reported_, true) && report_failure_) report_failure_(error);
  }
}

}  // namespace velarion
