#include "app/main_window/export_box.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "app/main_window/window_context.h"

namespace velarion {
namespace {

std::vector<Caption> FormatNames(bool track_only) {
  std::vector<Caption> names = {
      LangKey{"Google_Maps", "lang_90064", "OziExplorer files (*.plt)"},
      LangKey{"Google_Maps", "lang_90065", "GPS files(*.gps)"},
      LangKey{"Google_Maps", "lang_90066", "Waypoint+ files(*.txt)"},
      LangKey{"Google_Maps", "lang_90067", "GPS Exchange files(*.gpx)"},
      LangKey{"Google_Maps", "lang_90068", "NMEA0183 files(*.txt)"},
      LangKey{"Google_Maps", "lang_900128", "CIMA files(*.igc)"},
  };
  if (track_only) {
    names.insert(names.end(), {"Keyhole Markup Language(*.kml)", "Microsoft Excel files(*.xls)"});
  } else {
    names.insert(names.end(),
                 {"Google Earth(*.kmz)", "ShapeFile ( Point )", "ShapeFile ( Polyline )"});
  }
  return names;
}

}  // namespace

ExportBox::ExportBox(WindowContext& context) {
  constexpr LangKey kConvert{"Google_Maps", "lang_90022", "Convert To File"};
  const bool track_only = context.workspace.edition.layout_mode == LayoutMode::kTrackOnly;
  setObjectName(track_only ? "GroupBox14" : "GroupBox11");
  formats_ = context.controls.List(track_only ? "cboFileTypeList1" : "cboFileTypeList", kConvert,
                                   FormatNames(track_only));
  convert_ = context.controls.Button(track_only ? "ConvertToNMEA1" : "ConvertToNMEA", kConvert,
                                     "file-output");

  auto* rows = new QVBoxLayout(this);
  rows->addWidget(formats_);
  rows->addWidget(convert_);
  context.refreshed.Add([this](const WindowState& state) { setVisible(state.professional); });
}

}  // namespace velarion
