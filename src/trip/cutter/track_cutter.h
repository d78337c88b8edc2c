#pragma once

#include <filesystem>

#include "track/cutting.h"
#include "trip/workspace.h"

namespace velarion {

// One sitting with the cutter. The cuts are made in a working file, so the track's own file and
// the open trip stay as they are until Save and Close. Whatever fails is thrown as an Error, and
// has then changed nothing.
class TrackCutter {
 public:
  // Starts from the open track, which must be a logger file.
  explicit TrackCutter(Workspace& workspace);
  TrackCutter(const TrackCutter&) = delete;
  TrackCutter& operator=(const TrackCutter&) = delete;
  ~TrackCutter();

  // Writes the cut pages of the working file, and returns the one to show. They are needed only
  // until that has loaded.
  std::filesystem::path WritePages();
  void RemovePages();

  // False, after a message, for a cut that lacks its marks or would leave no point.
  bool Run(const Cut& cut);

  // Takes back every cut that has not been saved.
  void Restore();

  // Asks, and then puts the working file in the place of the track's own.
  void Save();

  // Opens the track again, and matches the photos to what is left of it.
  void Close();

 private:
  std::filesystem::path PagePath(const char* ending) const;
  void NoteTheCut() const;

  Workspace& workspace_;
  std::filesystem::path track_file_;
  const std::filesystem::path working_file_;
  bool saved_ = false;
};

}  // namespace velarion
