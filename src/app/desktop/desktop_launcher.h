/*
 * Hands addresses and files to the desktop's opener, and starts programs detached.
 */
#pragma once

#include <QString>

#include "base/launcher.h"

namespace velarion {

class DesktopLauncher final : public Launcher {
 public:
  void OpenAddress(std::string_view address) override;
  void OpenFile(const std::filesystem::path& file) override;
  bool StartProgram(const std::filesystem::path& program) override;

 private:
  // `shown` stands for the target in the failure report alone.
  void Open(const QString& target, const QString& shown);
};

}  // namespace velarion
