#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/fakes.h"
#include "support/temp_folder.h"
#include "trip/workspace.h"

namespace velarion {

class FakeTripView final : public TripView {
 public:
  void ShowPage(MainPage shown) override { page = shown; }
  void ShowMap(const std::filesystem::path& file) override { maps.push_back(file); }
  void ShowRowMap(const std::filesystem::path& file) override { row_maps.push_back(file); }
  void ShowWaitDialog() override { ++waits; }
  // Returns `ticked_tracks` whatever is offered, by default the first row. The rows are copied, as
  // a span does not own them.
  std::vector<size_t> ChooseTracks(std::span<const HistoryRecord> rows) override {
    offered_tracks.assign(rows.begin(), rows.end());
    return ticked_tracks;
  }
  void ShowInStatusBar(std::string_view text) override { status_bar = text; }
  void SetBridgeValue(std::string_view id, int value) override {
    bridge_values[std::string(id)] = std::to_string(value);
  }
  void ClickBridgeElement(std::string_view id) override { bridge_clicks.emplace_back(id); }
  // Reads the map that SetBridgeValue fills, so a 7 comes back as "7". An unknown id gives an
  // empty text and is entered in the map.
  std::string ReadBridgeValue(std::string_view id) override {
    return bridge_values[std::string(id)];
  }

  std::vector<size_t> ticked_tracks = {0};
  std::vector<HistoryRecord> offered_tracks;
  std::string status_bar;
  MainPage page = MainPage::kMap;
  std::vector<std::filesystem::path> maps;
  std::vector<std::filesystem::path> row_maps;
  int waits = 0;
  std::map<std::string, std::string> bridge_values;
  std::vector<std::string> bridge_clicks;
};

// A workspace in a temporary folder, among fakes. Its ProgramFolder is `folder`/"program".
struct TestWorkspace {
  // `settings` is the text of the settings file that the workspace finds.
  explicit TestWorkspace(Edition edition = {}, std::string_view settings = {},
                         RegionalFormats formats = {});

  // Must stay first: members are built in this order and destroyed in reverse, so the folder and
  // the fakes exist before the workspace and outlast it.
  TempFolder folder;
  FakePrompts prompts;
  InlineJobRunner jobs;
  FakeClock clock;
  FakeLauncher launcher;
  FakeTripView view;
  Workspace workspace;
};

}  // namespace velarion
