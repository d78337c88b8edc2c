#pragma once

#include "trip/trip_view.h"

namespace velarion {

class MainWindow;

// The main window, as the commands see it.
class WindowView final : public TripView {
 public:
  // The window is made from the workspace, which needs its view first. No command may run before
  // this call.
  void Attach(MainWindow& window) { window_ = &window; }

  void Refresh() override;
  void ShowPage(MainPage page) override;
  void ShowMap(const std::filesystem::path& page) override;
  void ShowRowMap(const std::filesystem::path& page) override;
  void SetBridgeValue(std::string_view id, int value) override;
  void ClickBridgeElement(std::string_view id) override;
  std::string ReadBridgeValue(std::string_view id) override;
  void ShowWaitDialog() override;
  std::vector<size_t> ChooseTracks(std::span<const HistoryRecord> rows) override;
  void ShowInStatusBar(std::string_view text) override;
  void ShowPicturesAnew(std::span<const std::filesystem::path> files) override;
  PixelSize ScreenSize() const override;
  PixelSize MapSize() const override;

 private:
  MainWindow* window_ = nullptr;
};

}  // namespace velarion
