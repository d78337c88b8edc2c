#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "trip/workspace.h"

// The layout decides which history file is meant; the map-only layout has none. `row` is an index
// into the history's rows.
namespace velarion {

// For the start-up. Whatever is wrong with the file is reported once, and the start goes on.
void LoadHistoryFile(Workspace& workspace);

// Throws FileError.
void SaveHistoryFile(Workspace& workspace);

// For a change that the user did not ask to save: an import, or a page made from a stored track.
// It is stored at once, so that a program that is killed keeps it. A failure is shown once, until
// a store succeeds again, and the close tries again.
void SaveHistorySoon(Workspace& workspace);

History::Captions HistoryCaptions(const Workspace& workspace);

// For when the history page is shown: the latest jobs come first.
void RegroupHistory(Workspace& workspace);

// Notes `page` as the page last made from the open track, and stores that.
void RecordTrackPage(Workspace& workspace, const std::filesystem::path& page);

void OpenHistoryTrack(Workspace& workspace, size_t row);
void OpenHistoryPage(Workspace& workspace, size_t row);

// Both save the history. The second asks, and then deletes the row with its stored file and pages.
void CommentHistoryRow(Workspace& workspace, size_t row, std::string_view comment);
void DeleteHistoryRow(Workspace& workspace, size_t row);

void SaveHistoryTrackCopy(Workspace& workspace, size_t row);

}  // namespace velarion
