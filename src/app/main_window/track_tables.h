#pragma once

#include <cstddef>

namespace velarion {

class TextTable;
class WindowContext;
struct Workspace;

// The tables of the map-only and track-only layouts. Each shows the open track as it is after
// every command, and has no command of its own.

TextTable* TrackSpeedTable(WindowContext& context);  // every point, with its speed
TextTable* StopTable(WindowContext& context);        // in the colour of the stop's kind
TextTable* TrackTotalsTable(WindowContext& context);
TextTable* SegmentTotalsTable(WindowContext& context);
TextTable* TrackDataTable(WindowContext& context);  // the time and distance to the next point
TextTable* TrackListTable(WindowContext& context);  // the whole track, or the chosen segment
TextTable* SpeedingTable(WindowContext& context);
TextTable* PointListTable(WindowContext& context);  // every ten minutes

// The double click on a row of `table` runs `command` with that row.
void OnDoubleClick(WindowContext& context, TextTable* table,
                   void (*command)(Workspace&, size_t row));

}  // namespace velarion
