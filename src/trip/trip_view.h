#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/pixel_size.h"
#include "track/history_record.h"

namespace velarion {

// The pages of the main window, in their order.
enum class MainPage {
  kMap,
  kHistory,
  kComment,
  kTimeCorrect,
  kLogos,
  kWebAlbums,
  kLanguage,
  kAbout,
  kChart,
};

// What a command needs of the main window while it runs. As it stands it shows nothing, which
// suits a program without a window.
class TripView {
 public:
  virtual ~TripView() = default;

  // Shows the workspace as it is now. The window does so after every command by itself; a command
  // calls it when the user should see a change before the command ends.
  virtual void Refresh() {}

  virtual void ShowPage(MainPage /*page*/) {}

  // Sends the map browser to a page file.
  virtual void ShowMap(const std::filesystem::path& /*page*/) {}

  // Sends the track-only layout's browser of single rows to a page file.
  virtual void ShowRowMap(const std::filesystem::path& page) { ShowMap(page); }

  // The MapPageBridge: the hidden elements of whichever page the map browser shows, by their ids.
  // The calls take effect in their order. An element that the page lacks is passed over, and
  // reads as empty.
  virtual void SetBridgeValue(std::string_view /*id*/, int /*value*/) {}
  virtual void ClickBridgeElement(std::string_view /*id*/) {}
  virtual std::string ReadBridgeValue(std::string_view /*id*/) { return {}; }

  // Returns when the wait box has closed.
  virtual void ShowWaitDialog() {}

  // The track chooser. Returns the ticked rows in rising order, and none when it was closed. Row 0
  // is the whole file.
  virtual std::vector<size_t> ChooseTracks(std::span<const HistoryRecord> /*rows*/) { return {0}; }

  virtual void ShowInStatusBar(std::string_view /*text*/) {}

  // The files have been rewritten in place: the pages that show them as pictures show them anew.
  virtual void ShowPicturesAnew(std::span<const std::filesystem::path> /*files*/) {}

  virtual PixelSize ScreenSize() const { return {1224, 635}; }
  virtual PixelSize MapSize() const { return {}; }
};

}  // namespace velarion
