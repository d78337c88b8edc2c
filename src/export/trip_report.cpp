#include "export/trip_report.h"

#include <fmt/core.h>

#include <chrono>
#include <initializer_list>
#include <string_view>

#include "base/date_time.h"
#include "base/numbers.h"
#include "base/text.h"
#include "export/xml_text.h"
#include "track/data_views.h"
#include "track/track.h"

namespace velarion {
namespace {

constexpr std::string_view kWorkbookStart =
    "<?mso-application progid=\"Excel.Sheet\"?>\r\n"
    "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\""
    " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\r\n<Styles>\r\n"
    "<Style ss:ID=\"number\"/>\r\n"
    "<Style ss:ID=\"heading\"><Alignment ss:Horizontal=\"Right\"/><Font ss:Bold=\"1\"/></Style>\r\n"
    "<Style ss:ID=\"time\"><NumberFormat ss:Format=\"yyyy\\-mm\\-dd\\ hh:mm:ss\"/></Style>\r\n"
    "<Style ss:ID=\"text\"><Alignment ss:Horizontal=\"Right\"/></Style>\r\n</Styles>\r\n";

constexpr LangKey kFrom{"Grid_Dlg", "lang_00216", "From_DateTime"};
constexpr LangKey kTo{"Grid_Dlg", "lang_00217", "To_DateTime"};

std::string Cell(std::string_view style, std::string_view type, std::string_view value) {
  return fmt::format(R"(<Cell ss:StyleID="{}"><Data ss:Type="{}">{}</Data></Cell>)", style, type,
                     value);
}

std::string NumberCell(double value) { return Cell("number", "Number", GeneralNumber(value)); }

std::string TimeCell(DateTime utc) {
  std::string time = IsoTime(utc);
  time.pop_back();  // the format knows no zones
  return Cell("time", "DateTime", time);
}

std::string DurationCell(std::chrono::seconds time) {
  return Cell("text", "String", Trim(DurationText(time)));
}

// Every row begins with a number and the times of a stretch.
std::string Row(size_t number, const TrackGrid& points, RowRange rows, std::string_view further) {
  return fmt::format("<Row>{}{}{}{}</Row>\r\n", NumberCell(static_cast<double>(number)),
                     TimeCell(points[rows.first].utc), TimeCell(points[rows.last].utc), further);
}

std::string TotalsRow(size_t number, const TrackGrid& points, const Totals& totals) {
  return Row(number, points, totals.rows,
             NumberCell(totals.kilometres) + DurationCell(totals.time));
}

// The name is not translated: spreadsheets refuse many characters in it.
std::string Sheet(const Language& language, std::initializer_list<LangKey> columns,
                  std::string_view name, std::string_view rows) {
  std::string headings;
  for (const LangKey& column : columns) {
    const bool is_time = column.key == kFrom.key || column.key == kTo.key;
    headings +=
        Cell("heading", "String", XmlText(language.LangText(column)) + (is_time ? " (UTC)" : ""));
  }
  return fmt::format(
      "<Worksheet ss:Name=\"{}\"><Table>\r\n<Column ss:Width=\"150\" ss:Span=\"{}\"/>\r\n"
      "<Row>{}</Row>\r\n{}</Table></Worksheet>\r\n",
      name, columns.size() - 1, headings, rows);
}

}  // namespace

std::string TripReport(const ExportedTrack& track, const StopLimits& stop_limits,
                       const Language& language) {
  constexpr LangKey kAll{"Grid_Dlg", "lang_00221", "All"};
  constexpr LangKey kSegment{"Grid_Dlg", "lang_00222", "Dividual"};
  constexpr LangKey kStop{"Grid_Dlg", "lang_00223", "WayPoint"};
  constexpr LangKey kDistance{"Grid_Dlg", "lang_00219", "Total_Distance(km)"};
  constexpr LangKey kTime{"Grid_Dlg", "lang_00220", "Total_Time"};
  constexpr LangKey kLatitude{"Grid_Dlg", "lang_00203", "Latitude"};
  constexpr LangKey kLongitude{"Grid_Dlg", "lang_00204", "Longitude"};
  constexpr LangKey kElapsed{"Grid_Dlg", "lang_00218", "Elapse_Time"};

  const TrackGrid& points = track.points;
  const Totals all = TrackTotals(points);
  std::string segments;
  for (const Totals& segment : SegmentTotals(points)) {
    segments += TotalsRow(segment.rows.first + 1, points, segment);
  }
  std::string stops;
  for (const Stop& stop : FindStops(points, all.rows, stop_limits)) {
    const auto [latitude, longitude] = points[stop.rows.first].position;
    stops += Row(stop.rows.first + 1, points, stop.rows,
                 NumberCell(latitude) + NumberCell(longitude) + DurationCell(stop.time));
  }
  return fmt::format(
      "{}{}{}{}{}</Workbook>\r\n", kXmlDeclaration, kWorkbookStart,
      Sheet(language, {kAll, kFrom, kTo, kDistance, kTime}, "Totals",
            TotalsRow(points.size(), points, all)),
      Sheet(language, {kSegment, kFrom, kTo, kDistance, kTime}, "Segments", segments),
      Sheet(language, {kStop, kFrom, kTo, kLatitude, kLongitude, kElapsed}, "Stops", stops));
}

}  // namespace velarion
