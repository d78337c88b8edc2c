#pragma once

#include <filesystem>
#include <optional>

#include "trip/update/version_page.h"
#include "trip/workspace.h"

namespace velarion {

// Asks the version page, and opens the maker's information page when it says so. Returns the page
// when it offers a newer version. A failed request or a malformed reply is no offer, silently.
std::optional<VersionPage> CheckForUpdate(Workspace& workspace);

// The two ways to fetch an update. Each download has its signature beside it, under its own name
// plus ".sig". Nothing is written before everything has been verified with the installation's
// update key. They return the updater, ready to be started, or nothing when `page` lists nothing
// for them. Every failure is an Error that says why.
std::optional<std::filesystem::path> FetchUpdateArchive(Workspace& workspace,
                                                        const VersionPage& page);
std::optional<std::filesystem::path> FetchUpdateFiles(Workspace& workspace,
                                                      const VersionPage& page);

}  // namespace velarion
