#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/ini_document.h"

namespace velarion {

// The settings file, readable by its owner only. A missing or unreadable file gives every
// default. A write reaches the file at once and never throws: when it fails, the old file stays
// whole, the value holds for this run, and `report_failure` is told (once, until a write
// succeeds again). For the UI thread only.
class SettingsIni {
 public:
  using FailureReport = std::function<void(const FileError&)>;

  explicit SettingsIni(std::filesystem::path file, FailureReport report_failure = {});

  std::string ReadText(std::string_view section, std::string_view key,
                       std::string_view fallback = {}) const;
  int ReadInteger(std::string_view section, std::string_view key, int fallback) const;

  void WriteText(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);

  // Runs `writes`, and stores all that they changed with one replacement of the file.
  void WriteTogether(const std::function<void()>& writes);

 private:
  void Store();

  std::filesystem::path file_;
  FailureReport report_failure_;
  IniDocument document_;
  std::optional<FileError> unreadable_;
  bool unsaved_ = false;
  bool gathering_ = false;
  bool failure_reported_ = false;
};

}  // namespace velarion
