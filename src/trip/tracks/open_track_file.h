#pragma once

#include <filesystem>

#include "trip/workspace.h"

namespace velarion {

enum class TrackIntake {
  kImportAndChoose,  // store the file, and let the user choose among its days
  kImport,           // store it and open it whole
  kAsItIs,           // a file that we hold already; the only kind that opens while offline
};

enum class PhotoHandling {
  kReset,       // a new trip: the photo list is emptied, and the user is asked for photos
  kKeep,        // the photos are matched to the track again
  kKeepPlaced,  // after the cutter: the same, without those that had found no point
};

struct OpenTrackRequest {
  std::filesystem::path file;  // empty: the user chooses one
  TrackIntake intake = TrackIntake::kImportAndChoose;
  PhotoHandling photos = PhotoHandling::kReset;
  bool quiet_regenerate = false;  // write the pages, but leave the map as it is
  bool photo_pass = false;        // photos were just listed: the period stays in camera time
};

// Open Track File: takes a file, stores it, loads it, and writes and shows its pages.
//
// False when nothing was opened: offline, cancelled, or a bad file, of which the user has been
// told. The trip is then as it was. An output that cannot be written is thrown as an Error.
bool OpenTrackFile(Workspace& workspace, const OpenTrackRequest& request = {});

// Opens the open track's file again and keeps the photos, for whoever has changed those or needs
// fresh pages. False also when there is no such file.
bool ReopenTrack(Workspace& workspace, bool quiet_regenerate = false, bool photo_pass = false);

// Closes the track and deletes its text file.
void ClearTrack(Workspace& workspace);

}  // namespace velarion
