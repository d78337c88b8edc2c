#pragma once

#include <QDialog>
#include <filesystem>

#include "trip/update/version_page.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace velarion {

class MainWindow;
class WindowContext;

// Offers the update that a version page announced. It is not modal. An update that arrives whole
// closes the program, and its updater is started after that.
class UpdateDialog final : public QDialog {
 public:
  explicit UpdateDialog(MainWindow& window);

  void Offer(VersionPage page);

 private:
  enum class Route { kArchive, kSingleFiles };

  void AddHiddenCommands();
  void Update(Route route);
  void ShowDownloading(bool downloading);
  void StartUpdaterAfterClosing(const std::filesystem::path& updater);

  WindowContext& context_;
  VersionPage page_;
  QPushButton* yes_;
  QPushButton* no_;
  QLabel* status_;
  QProgressBar* progress_;
};

}  // namespace velarion
