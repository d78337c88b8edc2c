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

History::Captions HistoryCaptions(const Workspace& workspace);

// For when the history page is shown: the latest jobs come first.
void RegroupHistory(Workspace& workspace);

// Notes `page` as the page last made from the open track.
void RecordTrackPage(Workspace& workspace, const std::filesystem::path& page);

void OpenHistoryTrack(Workspace& workspace, size_t row);
void OpenHistoryPage(Workspace& workspace, size_t row);

// Both save the history. The second asks, and then deletes the row with its stored file and pages.
void CommentHistoryRow(Workspace& workspace, size_t row, std::string_view comment);
void DeleteHistoryRow(Workspace& workspace, size_t row);

void SaveHistoryTrackCopy(Workspace& workspace, size_t row);

}  // namespace velarion
