#pragma once

#include <filesystem>

namespace velarion {

// Where the program keeps its files. Whoever writes into a subfolder creates it.
struct Folders {
  std::filesystem::path program;  // the ProgramFolder: settings, history and every working file
  std::filesystem::path shipped;  // read-only files beside the executable

  // $XDG_DATA_HOME/velarion-ap, and the folder of the running executable.
  static Folders OfUser();

  std::filesystem::path settings_file() const { return program / "velarion-ap.ini"; }
  std::filesystem::path password_key_file() const { return program / "password.key"; }
  std::filesystem::path imported_tracks() const { return program / "PVX"; }
  // What the program last stored in each file of `imported_tracks`.
  std::filesystem::path stored_tracks_ledger() const { return program / "PVX.ledger"; }
  std::filesystem::path downloads() const { return program / "log"; }
  std::filesystem::path track_pages() const { return program / "path_html"; }
  std::filesystem::path photo_pages() const { return program / "html"; }
  std::filesystem::path photo_copies() const { return program / "photo_tmp"; }
  std::filesystem::path logos() const { return program / "logophoto"; }

  std::filesystem::path languages() const { return shipped / "language"; }
};

}  // namespace velarion
