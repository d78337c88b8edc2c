#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>

#include "app/widgets/listeners.h"

namespace velarion {

struct Workspace;

// Which photos the user means. The table has a current one, and the Comment page shows one. A
// single click changes the first alone, so the Comment page's commands act on the second.
class PhotoSelection {
 public:
  explicit PhotoSelection(Workspace& workspace) : workspace_(workspace) {}

  // Empty until a row is chosen. The row stays when its photo goes; the last stands in for one that
  // is past the end.
  std::optional<size_t> current_row() const;

  // Follows its photo through the list, and is empty once that has left it.
  std::optional<size_t> shown_row() const;

  // Also points the map at the photo.
  void Select(size_t row);

  // Selects the photo and shows its details. With "all photos on the map" it opens the trip's page
  // instead, and returns false.
  bool Show(size_t row);
  void ShowNone() { shown_file_.clear(); }

  // Forgets what the list no longer holds, so that it is not taken for a photo that comes later.
  void FollowList();

  Listeners<> shown;

  std::optional<size_t> point_row;  // the current row of the track

 private:
  void OpenTripPage();

  Workspace& workspace_;
  std::optional<size_t> current_row_;
  std::filesystem::path shown_file_;
};

}  // namespace velarion
