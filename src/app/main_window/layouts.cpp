#include "app/main_window/layouts.h"

#include <QBoxLayout>

#include "app/logger/logger_step.h"
#include "app/main_window/main_window.h"
#include "app/main_window/page_stack.h"
#include "app/main_window/photo_step.h"
#include "app/main_window/top_bar.h"
#include "app/main_window/track_layouts.h"
#include "app/main_window/track_step.h"
#include "app/main_window/upload_step.h"

namespace velarion {
namespace {

constexpr int kStepColumnWidth = 320;
constexpr int kGap = 6;

QWidget* StepColumn(WindowContext& context) {
  auto* column = new QWidget;
  column->setFixedWidth(kStepColumnWidth);
  auto* steps = new QVBoxLayout(column);
  steps->setContentsMargins(kGap, kGap, kGap, 0);
  if (!context.workspace.edition.hide_logger_box) steps->addWidget(new LoggerStep(context));
  steps->addWidget(new TrackStep(context));
  steps->addWidget(new PhotoStep(context), 1);
  steps->addWidget(new UploadStep(context));
  return column;
}

QLayout* PageArea(MainWindow& window) {
  auto* pages = new PageStack(window);
  auto* area = new QVBoxLayout;
  area->setContentsMargins(0, kGap, kGap, 0);
  area->setSpacing(kGap);
  area->addWidget(new TopBar(window.context(), *pages));
  area->addWidget(pages, 1);
  return area;
}

}  // namespace

QWidget* BuildLayout(MainWindow& window) {
  switch (window.context().workspace.edition.layout_mode) {
    case LayoutMode::kPhotos:
      break;
    case LayoutMode::kMapOnly:
      return BuildMapOnlyLayout(window);
    case LayoutMode::kTrackOnly:
      return BuildTrackOnlyLayout(window);
  }
  auto* content = new QWidget;
  auto* columns = new QHBoxLayout(content);
  columns->setContentsMargins({});
  columns->setSpacing(0);
  columns->addWidget(StepColumn(window.context()));
  columns->addLayout(PageArea(window), 1);
  return content;
}

}  // namespace velarion
