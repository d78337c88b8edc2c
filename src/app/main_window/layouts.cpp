/*
 * Assembles the central content of the main window for the layout mode of the edition. The
 * map-only and track-only modes are handed to their own builders; the photo mode is put together
 * here, with a column of steps beside the top bar and the pages. The panels take what they need
 * from the window or its context, so both must be usable before BuildLayout runs.
 */
#include "app/main_window/layouts.h"

#include <QBoxLayout>

#include "app/main_window/main_window.h"
#include "app/main_window/page_stack.h"
#include "app/main_window/photo_step.h"
#include "app/main_window/step_column.h"
#include "app/main_window/top_bar.h"
#include "app/main_window/track_layouts.h"
#include "app/main_window/track_step.h"
#include "app/main_window/upload_step.h"
#include "app/widgets/reading_margins.h"

namespace velarion {
namespace {

constexpr int kStepColumnWidth = 320;

QWidget* PhotoSteps(WindowContext& context) {
  return StepColumn(context, kStepColumnWidth, [&context](QVBoxLayout& steps) {
    steps.addWidget(new TrackStep(context));
    // The stretch gives this step the height that the other two leave.
    steps.addWidget(new PhotoStep(context), 1);
    steps.addWidget(new UploadStep(context));
  });
}

// The pages keep a gap from the window's far side, not from the steps beside them.
QLayout* PageArea(MainWindow& window) {
  // Made before the top bar, which takes a reference to it.
  auto* pages = new PageStack(window);
  auto* area = new QVBoxLayout;
  area->setSpacing(kLayoutGap);
  area->addWidget(new TopBar(window.context(), *pages));
  area->addWidget(pages, 1);
  return area;
}

}  // namespace

// Returns a widget without a parent in the photo layout, so the caller has to put it into a layout
// or a parent.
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
  columns->addWidget(PhotoSteps(window.context()));
  QLayout* area = PageArea(window);
  columns->addLayout(area, 1);
  SetReadingMargins(*content, *area, 0, kLayoutGap, kLayoutGap, 0);
  return content;
}

}  // namespace velarion
