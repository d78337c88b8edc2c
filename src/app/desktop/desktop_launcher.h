#pragma once

#include "base/launcher.h"

namespace velarion {

class DesktopLauncher final : public Launcher {
 public:
  void OpenAddress(std::string_view address) override;
  void OpenFile(const std::filesystem::path& file) override;
};

}  // namespace velarion
