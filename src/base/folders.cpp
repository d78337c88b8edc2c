/*
 * Locates the user's data folder through Qt and the program's own folder through the link that
 * Linux keeps to the running executable.
 */
#include "base/folders.h"

#include <QStandardPaths>

namespace velarion {

Folders Folders::OfUser() {
  const std::filesystem::path data_home =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
  return {.program = data_home / "velarion-ap",
          .shipped = std::filesystem::read_symlink("/proc/self/exe").parent_path()};
}

}  // namespace velarion
