#pragma once

// The main window's ways into an upload. Each asks before it cuts a photo list that is too long,
// unless the photos come from a web album.
namespace velarion {

struct Workspace;

// For Upload and Restore: brings the pages up to date with the photo list. True when the login
// may follow.
[[nodiscard]] bool PrepareUpload(Workspace& workspace);

// For photos with positions but no track: writes their trip, which Upload can then send.
void PreparePhotosOnlyUpload(Workspace& workspace);

}  // namespace velarion
