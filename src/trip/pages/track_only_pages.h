#pragma once

#include <array>
#include <cstddef>

#include "trip/workspace.h"

// The commands behind the lists of the track-only layout. A `row` is a row of a list as it is
// shown, counted from 0. A command on a row that the list lacks does nothing; each throws
// FileError when its page cannot be written.
namespace velarion {

// What the speed-limit list offers, in km/h.
inline constexpr std::array kSpeedLimits = {5,  10, 15,  20,  30,  40,  50,  60,  70,
                                            80, 90, 100, 110, 120, 130, 140, 150, 160};

// Lists the whole open track. Open Track File does so in the track-only layout.
void ListWholeTrack(Workspace& workspace);

// Each writes the page of one row and shows it in the browser of single rows, which then covers
// the track's.
void ShowPointPage(Workspace& workspace, size_t row);     // the single-point list
void ShowStopListPage(Workspace& workspace, size_t row);  // the stop list
void ShowSpeedingPage(Workspace& workspace, size_t row);  // the speeding list

// Writes the track pages for one segment, lists its points and stops, and shows it.
void ShowSegmentPage(Workspace& workspace, size_t row);

// Which of the two browsers is in front.
void ShowPathPages(Workspace& workspace);
void ShowRowPage(Workspace& workspace);

// A new choice takes effect when the track is opened again.
void SetSpeedLimit(Workspace& workspace, bool on);

// "CSV File": a copy of the point CSV of the open track, under a name that the user confirms.
void SavePointCsv(Workspace& workspace);

}  // namespace velarion
