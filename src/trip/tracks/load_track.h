#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <set>

#include "track/thinning.h"
#include "trip/workspace.h"

namespace velarion {

// "parvelle.csv": every point that the decoder accepted, whether or not the thinning kept it.
std::filesystem::path PointCsvPath(const Folders& folders);

// Writes the track's text file, and the one that an upload sends, for these rows. Throws
// FileError.
void WriteTrackTexts(const OpenTrack& track, const TrackGrid& rows, const RegionalFormats& formats);

// For the loading speed that the user has chosen.
Thinning ChosenThinning(const Options& options);

// Throws an Error when one of the text files that loading a logger file of this name writes would
// be the file itself.
void RefuseToWriteOverTrack(const Workspace& workspace, const std::filesystem::path& file);

// Decodes the file, thins it as the user and the layout want, and writes its text files into the
// program folder. The workspace stays as it is. Throws BadTrackFile, and FileError for the input
// or an output.
OpenTrack LoadTrack(Workspace& workspace, const std::filesystem::path& file);

// The shown time minus UTC for these points, by the zone that the user has chosen.
std::chrono::seconds TimeShift(const Workspace& workspace, const TrackGrid& points);

// The trip's start and end, each in the zone of its longitude: those of the whole track, or of
// `rows` of it. `points` must not be empty.
Period PeriodOf(const TrackGrid& points);
Period PeriodOf(const TrackGrid& points, RowRange rows);

// The two photo passes, for an open track. The first has every point, so that each photo finds its
// nearest one, and changes nothing. The second thins the open track anew around those rows of the
// first that carry a photo, and writes its text files again.
TrackGrid EveryTrackPoint(Workspace& workspace);
void ReloadTrackKeeping(Workspace& workspace, const std::set<size_t>& photo_rows);

}  // namespace velarion
