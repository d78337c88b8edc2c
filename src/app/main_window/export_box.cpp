#include "app/main_window/export_box.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "app/context/window_context.h"
#include "trip/export/export_track.h"

namespace velarion {
namespace {

std::vector<Caption> FormatNames(const std::vector<ExportFormat>& formats) {
  std::vector<Caption> names;
  names.reserve(formats.size());
  for (const ExportFormat format : formats) {
    names.emplace_back([format](const Language& language) { return FormatName(format, language); });
  }
  return names;
}

}  // namespace

ExportBox::ExportBox(WindowContext& context) {
  constexpr LangKey kConvert{"Google_Maps", "lang_90022", "Convert To File"};
  Workspace& workspace = context.workspace;
  const bool track_only = workspace.edition.layout_mode == LayoutMode::kTrackOnly;
  const std::vector<ExportFormat> formats = ExportFormatsOf(workspace.edition.layout_mode);
  setObjectName(track_only ? "GroupBox14" : "GroupBox11");
  formats_ = context.controls.List(track_only ? "cboFileTypeList1" : "cboFileTypeList", kConvert,
                                   FormatNames(formats));
  convert_ = context.controls.Button(track_only ? "ConvertToNMEA1" : "ConvertToNMEA", kConvert,
                                     "file-output");

  auto* rows = new QVBoxLayout(this);
  rows->addWidget(formats_);
  rows->addWidget(convert_);
  context.On(convert_, &QPushButton::clicked, [this, &workspace, formats] {
    ConvertToFile(workspace, formats.at(formats_->currentIndex()));
  });
  context.refreshed.Add([this, &workspace](const WindowState& state) {
    setVisible(state.professional);
    convert_->setEnabled(state.has_track || workspace.edition.nmea_input_mode);
  });
}

}  // namespace velarion
