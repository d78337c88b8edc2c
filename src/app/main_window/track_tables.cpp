/*
 * Makes the tables that show the open track, its stops, its segments, its totals and the points
 * picked from it. Each table function hands Table() a row count and a set of columns, and the
 * columns are functions that read the workspace when a row's text is wanted, so the workspace must
 * outlive the tables. PointsOf and ViewsOf are the common way to the data: without a track they
 * give empty objects, the counts come out as 0, and the lookups by row have nothing to look up.
 * Rows count from 0 inside, and 1 is added just for display.
 */
#include "app/main_window/track_tables.h"

#include "app/context/window_context.h"
#include "app/widgets/text_table.h"
#include "base/numbers.h"
#include "track/data_views.h"
#include "track/statistics.h"
#include "track/track_text.h"

namespace velarion {
namespace {

using Rows = std::function<size_t()>;

constexpr LangKey kDateTime{"Grid_Dlg", "lang_00202", "DateTime"};
constexpr LangKey kLatitude{"Grid_Dlg", "lang_00203", "Latitude"};
constexpr LangKey kLongitude{"Grid_Dlg", "lang_00204", "Longitude"};
constexpr LangKey kFrom{"Grid_Dlg", "lang_00216", "From_DateTime"};
constexpr LangKey kTo{"Grid_Dlg", "lang_00217", "To_DateTime"};
constexpr LangKey kDistance{"Grid_Dlg", "lang_00219", "Total_Distance(km)"};
constexpr LangKey kTotalTime{"Grid_Dlg", "lang_00220", "Total_Time"};

// Gives a reference, so the stand-by for a missing track is a static object that outlives the
// call.
const TrackGrid& PointsOf(const Workspace& workspace) {
  static const TrackGrid kNone;
  return workspace.trip.track ? workspace.trip.track->points : kNone;
}

// The views belong to the track, and are made only in the track-only layout.
const TrackViews& ViewsOf(const Workspace& workspace) {
  // The track decides and not the views: without a track they count as empty, whatever the trip
  // still holds.
  static const TrackViews kNone;
  return workspace.trip.track ? workspace.trip.views : kNone;
}

// Takes the text prepared for a row of the track. The check covers a track that has points but no
// views: the cell is then blank.
std::string ZoneTime(const Workspace& workspace, size_t row) {
  const std::vector<std::string>& times = ViewsOf(workspace).times;
  return row < times.size() ? times[row] : "";
}

// Shifts the time by the track's own offset: with a shift of 8 hours, 23:30 UTC shows as 07:30 of
// the next day. It reads the track without a check, so it may be called just for a row of an open
// one.
std::string ShownTime(const Workspace& workspace, DateTime utc) {
  return workspace.formats.DateAndTime(utc + workspace.trip.track->time_shift);
}

// The latitude or the longitude of the point that `point` gives for a row of the list.
TableColumn CoordinateColumn(const Workspace& workspace, Caption header, int width,
                             std::function<const TrackPoint&(size_t row)> point,
                             double GeoPoint::*degrees) {
  // The member pointer picks the field, so one function serves both coordinates. `point` is moved
  // into the column, which is used long after this call has returned.
  return {std::move(header), width, [&workspace, point = std::move(point), degrees](size_t row) {
            return workspace.formats.Number(CoordinateText(point(row).position.*degrees));
          }};
}

std::string Reading(const Workspace& workspace, double value) {
  return workspace.formats.Number(GeneralNumber(value));
}

// The user counts rows from 1.
std::string RowNumber(size_t row) { return std::to_string(row + 1); }

// The handler keeps the bare pointer, so the table has to live as long as the context may refresh.
// It has no parent yet; the caller puts it into a layout.
TextTable* Table(WindowContext& context, const char* name, Rows rows,
                 std::vector<TableColumn> columns) {
  auto* table = new TextTable(name, context.controls, std::move(rows), std::move(columns));
  context.refreshed.Add([table](const WindowState&) { table->Reload(); });
  return table;
}

// The six columns of the single-point and the speeding list, for the TrackGrid row that `row`
// of the list names.
std::vector<TableColumn> PointColumns(const Workspace& workspace,
                                      const std::function<size_t(size_t)>& point_row) {
  // The return type is spelled out because a plain lambda would return a copy of the point, and
  // the std::function in CoordinateColumn would then refer to a temporary. `point_row` is captured
  // by copy, since the columns outlive the argument.
  const auto point = [&workspace, point_row](size_t row) -> const TrackPoint& {
    return PointsOf(workspace)[point_row(row)];
  };
  return {
      {{}, 40, [point_row](size_t row) { return RowNumber(point_row(row)); }},
      {kDateTime, 150,
       [&workspace, point_row](size_t row) { return ZoneTime(workspace, point_row(row)); }},
      // The language files name km/h, which the pages show too.
      {LangKey{"Grid_Dlg", "lang_00208", "Speed(knot)"}, 70,
       [&workspace, point](size_t row) {
         // The points hold knots: 10 knots are 18.52 km/h and show as 18.5.
         return Reading(workspace, RoundToTenth(point(row).speed * kKilometresPerKnot));
       }},
      {LangKey{"Grid_Dlg", "lang_00209", "Altitude"}, 70,
       [&workspace, point](size_t row) { return Reading(workspace, point(row).altitude); }},
      CoordinateColumn(workspace, kLatitude, 80, point, &GeoPoint::latitude),
      CoordinateColumn(workspace, kLongitude, 80, point, &GeoPoint::longitude),
  };
}

// A value outside the three kinds ends in an invalid QColor, the same that StopTable gives for its
// first column.
QColor StopColor(StopKind kind) {
  switch (kind) {
    case StopKind::kLong:
      return Qt::red;
    case StopKind::kMedium:
      return Qt::blue;
    case StopKind::kShort:
      return QColor(0, 128, 0);
  }
  return {};
}

}  // namespace

TextTable* TrackSpeedTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  const auto point = [&workspace](size_t row) -> const TrackPoint& {
    return PointsOf(workspace)[row];
  };
  // A row of this list is the same row of the track, and all is read from the points, so the table
  // needs no views. The speed stays in knots here, unlike in PointColumns. The blank column of
  // width 0 still counts in the column order: without it the later ones would move down by one.
  return Table(
      context, "StringGrid3", [&workspace] { return PointsOf(workspace).size(); },
      {RowNumberColumn(60),
       {{}, 0, [](size_t) { return std::string(); }},
       {kDateTime, 140,
        [&workspace, point](size_t row) { return ShownTime(workspace, point(row).utc); }},
       CoordinateColumn(workspace, kLatitude, 80, point, &GeoPoint::latitude),
       CoordinateColumn(workspace, kLongitude, 80, point, &GeoPoint::longitude),
       {Caption(LangKey{"Google_Dlg", "lang_20033", "Speed"}) + "(" +
            LangKey{"Google_Dlg", "lang_20027", "knot"} + ")",
        90, [&workspace, point](size_t row) { return Reading(workspace, point(row).speed); }}});
}

TextTable* StopTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  const auto stop = [&workspace](size_t row) -> const Stop& {
    return ViewsOf(workspace).stops[row];
  };
  // A stop covers a range of track rows, and its first point stands for its position.
  const auto first_point = [&workspace, stop](size_t row) -> const TrackPoint& {
    return PointsOf(workspace)[stop(row).rows.first];
  };
  // The number in the first column is the track row where the stop begins: a stop over rows 11 to
  // 15 shows 12. The last column has width 0 and carries the kind as a number.
  TextTable* table = Table(
      context, "StringGrid5", [&workspace] { return ViewsOf(workspace).stops.size(); },
      {{LangKey{"Grid_Dlg", "lang_00223", "WayPoint"}, 80,
        [stop](size_t row) { return RowNumber(stop(row).rows.first); }},
       {"FileName", 0,
        [&workspace, stop](size_t row) { return ZoneTime(workspace, stop(row).rows.first); }},
       {kFrom, 150,
        [&workspace, stop](size_t row) { return ZoneTime(workspace, stop(row).rows.first); }},
       {kTo, 150,
        [&workspace, stop](size_t row) { return ZoneTime(workspace, stop(row).rows.last); }},
       CoordinateColumn(workspace, kLatitude, 80, first_point, &GeoPoint::latitude),
       CoordinateColumn(workspace, kLongitude, 80, first_point, &GeoPoint::longitude),
       {LangKey{"Grid_Dlg", "lang_00218", "Elapse_Time"}, 250,
        [stop](size_t row) { return DurationText(stop(row).time); }},
       {{}, 0, [stop](size_t row) { return std::to_string(static_cast<int>(stop(row).kind())); }}});
  // Set after the table is made, because the function has to ask the table for its current row.
  table->text_color = [table, stop](size_t row, int column) {
    // Tested before the current row, so the first column keeps the default colour even there.
    if (column == 0) return QColor();
    // Without a current row the optional is empty and equals no row, so each row keeps the colour
    // of its kind.
    return table->current_row() == row ? QColor(Qt::white) : StopColor(stop(row).kind());
  };
  return table;
}

TextTable* TrackTotalsTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  // Worked out from all the points each time a cell asks, so the sums cannot lag behind the track.
  const auto totals = [&workspace] { return TrackTotals(PointsOf(workspace)); };
  // One row for the whole track, or none if it has no points. That also guards the end time:
  // size() - 1 would wrap around to a huge row for an empty track.
  return Table(
      context, "StringGrid6", [&workspace] { return PointsOf(workspace).empty() ? 0 : 1; },
      {{LangKey{"Grid_Dlg", "lang_00221", "All"}, 80,
        [&workspace](size_t) { return std::to_string(PointsOf(workspace).size()); }},
       {"FileName", 0, [](size_t) { return std::string(); }},
       {kFrom, 150, [&workspace](size_t) { return ZoneTime(workspace, 0); }},
       {kTo, 150,
        [&workspace](size_t) { return ZoneTime(workspace, PointsOf(workspace).size() - 1); }},
       {kDistance, 100,
        [&workspace, totals](size_t) { return Reading(workspace, totals().kilometres); }},
       {kTotalTime, 250, [totals](size_t) { return DurationText(totals().time); }}});
}

TextTable* SegmentTotalsTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  const auto segment = [&workspace](size_t row) -> const Totals& {
    return ViewsOf(workspace).segments[row];
  };
  // Takes a row of the track, not of the list, and leaves out the track's time shift. It feeds the
  // two GpsTime columns, which have width 0.
  const auto utc = [&workspace](size_t row) {
    return workspace.formats.DateAndTime(PointsOf(workspace)[row].utc);
  };
  // Distance and time come ready from each segment's totals. The number in the first column is the
  // track row where the segment begins, counted from 1.
  return Table(
      context, "StringGrid7", [&workspace] { return ViewsOf(workspace).segments.size(); },
      {{LangKey{"Grid_Dlg", "lang_00222", "Dividual"}, 80,
        [segment](size_t row) { return RowNumber(segment(row).rows.first); }},
       {"FileName", 0, [](size_t) { return std::string(); }},
       {kFrom, 150,
        [&workspace, segment](size_t row) { return ZoneTime(workspace, segment(row).rows.first); }},
       {kTo, 150,
        [&workspace, segment](size_t row) { return ZoneTime(workspace, segment(row).rows.last); }},
       {kDistance, 100,
        [&workspace, segment](size_t row) { return Reading(workspace, segment(row).kilometres); }},
       {kTotalTime, 250, [segment](size_t row) { return DurationText(segment(row).time); }},
       {"GpsTime(Start)", 0, [segment, utc](size_t row) { return utc(segment(row).rows.first); }},
       {"GpsTime(End)", 0, [segment, utc](size_t row) { return utc(segment(row).rows.last); }}});
}

TextTable* TrackDataTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  const auto point = [&workspace](size_t row) -> const TrackPoint& {
    return PointsOf(workspace)[row];
  };
  // Adding 1 to the row, and not taking 1 from the size, keeps this right for an empty track too.
  // Of three points, rows 0 and 1 have a next one.
  const auto has_next = [&workspace](size_t row) { return row + 1 < PointsOf(workspace).size(); };
  return Table(
      context, "StringGrid4", [&workspace] { return PointsOf(workspace).size(); },
      {RowNumberColumn(40),
       {"FileName", 0, [](size_t) { return std::string(); }},
       {"DateTime", 140,
        [&workspace, point](size_t row) { return ShownTime(workspace, point(row).utc); }},
       CoordinateColumn(workspace, "Latitude", 80, point, &GeoPoint::latitude),
       CoordinateColumn(workspace, "Longitude", 80, point, &GeoPoint::longitude),
       {"Elapse_Time", 120,
        [&workspace, has_next](size_t row) {
          // The step runs from this row to the next, so the last point has none and its cell stays
          // blank.
          return has_next(row) ? std::to_string(StepTime(PointsOf(workspace), row).count()) : "";
        }},
       {"Distance", 200,
        [&workspace, has_next](size_t row) {
          return has_next(row) ? Reading(workspace, StepMeters(PointsOf(workspace), row)) : "";
        }},
       {"GPSTime", 140, [&workspace, point](size_t row) {
          // The time as recorded, in UTC; the DateTime column shows the same moment with the
          // track's shift.
          return workspace.formats.DateAndTime(point(row).utc);
        }}});
}

TextTable* TrackListTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  // The listed range includes both ends: from 20 to 29 it gives 10 rows, and row 3 of the list is
  // row 23 of the track, shown as 24.
  return Table(
      context, "StringGrid13",
      [&workspace] {
        // The times tell whether there is anything to list. The range cannot, since 0 to 0 already
        // counts as one row.
        const TrackViews& views = ViewsOf(workspace);
        return views.times.empty() ? 0 : views.listed.last - views.listed.first + 1;
      },
      PointColumns(workspace,
                   [&workspace](size_t row) { return ViewsOf(workspace).listed.first + row; }));
}

TextTable* SpeedingTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  // The view holds track rows: with 4 and 9 in it the table has two rows, numbered 5 and 10.
  return Table(
      context, "StringGrid14", [&workspace] { return ViewsOf(workspace).speeding.size(); },
      PointColumns(workspace,
                   [&workspace](size_t row) { return ViewsOf(workspace).speeding[row]; }));
}

TextTable* PointListTable(WindowContext& context) {
  const Workspace& workspace = context.workspace;
  // Turns a row of the list into the row of the track that the view holds for it.
  const auto point_row = [&workspace](size_t row) { return ViewsOf(workspace).point_list[row]; };
  const auto point = [&workspace, point_row](size_t row) -> const TrackPoint& {
    return PointsOf(workspace)[point_row(row)];
  };
  return Table(context, "StringGrid12",
               [&workspace] { return ViewsOf(workspace).point_list.size(); },
               {{"Num", 60, [point_row](size_t row) { return RowNumber(point_row(row)); }},
                CoordinateColumn(workspace, "Lat", 120, point, &GeoPoint::latitude),
                CoordinateColumn(workspace, "Lon", 120, point, &GeoPoint::longitude),
                {"Time", 300, [&workspace, point_row](size_t row) {
                   const TrackGrid& points = PointsOf(workspace);
                   // The time is the span from the track's first point to this one, not a time of
                   // day.
                   return PointListTimeText(TimeBetween(points, {0, point_row(row)}));
                 }}});
}

void OnDoubleClick(WindowContext& context, TextTable* table,
                   void (*command)(Workspace&, size_t row)) {
  context.On(table, &TextTable::doubleClicked, [&context, table, command] {
    // The row is read at the moment of the click. If the table has no current row, the command
    // does not run.
    if (const auto row = table->current_row()) command(context.workspace, *row);
  });
}

}  // namespace velarion
