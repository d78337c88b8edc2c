/*
 * Lets the user give photos a position from a map page. The list photos_ is the shared state: the
 * table shows it, the preview follows the table's current row, and the pin button copies the place
 * picked on the page into the current photo. Positions stay in memory until the save button hands
 * the list on. Code that changes photos_ has to reload the table, which ShowPhotos does together
 * with the preview.
 */
#include "app/dialogs/positioning_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/web/page_elements.h"
#include "app/web/web_view.h"
#include "app/widgets/photo_columns.h"
#include "exif/pictures.h"
#include "trip/map/manual_positioning.h"
#include "trip/map/page_position.h"

namespace velarion {
namespace {

constexpr QSize kDialogSize(793, 576);
constexpr QSize kToolSize(40, 40);
constexpr QSize kPreviewSize(160, 129);
constexpr QSize kMapSize(773, 373);  // that of the page
constexpr int kMapBorder = 2;

}  // namespace

void PositioningDialog::Show(WindowContext& context) {
  // The page is written before the dialog is made, so a failure here leaves no dialog behind.
  const std::filesystem::path page = WritePositioningPageFile(context.workspace);
  (new PositioningDialog(context, page))->show();
}

PositioningDialog::PositioningDialog(WindowContext& context, const std::filesystem::path& page)
    : QDialog(&context.window), context_(context), controls_(context.workspace.language) {
  setObjectName("TForm20");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);
  setFixedSize(kDialogSize);
  setWindowTitle(context.actions.position_photos->text());

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(8, 8, 8, 8);
  rows->setSpacing(6);
  // The three builders also set the widget pointers, which have no initial value, so they have to
  // run before anything uses those. MapFrame has to come before ShowFile, as it makes the view and
  // its load handler.
  rows->addLayout(ToolRow());
  rows->addLayout(PhotoRow());
  rows->addWidget(MapFrame());
  map_->ShowFile(page);

  QAction* close_dialog = addAction(QString());
  close_dialog->setObjectName("SpeedButton1");
  connect(close_dialog, &QAction::triggered, this, &QDialog::close);
}

QToolButton* PositioningDialog::ToolButton(const char* name, const Caption& hint,
                                           std::string_view icon, std::function<void()> command) {
  QToolButton* button = controls_.IconButton(name, hint, icon);
  button->setFixedSize(kToolSize);
  button->setIconSize({24, 24});
  context_.On(button, &QToolButton::clicked, std::move(command));
  return button;
}

QLayout* PositioningDialog::ToolRow() {
  QToolButton* import =
      ToolButton("SpeedButton15", LangKey{"Google_Maps", "lang_90233", "Choose Photo Files"},
                 "image-plus", [this] { Import(); });
  save_ = ToolButton("SpeedButton21",
                     LangKey{"Google_Maps", "lang_90234", "Save Geotagging Location Tags"}, "save",
                     [this] { SavePickedPositions(context_.workspace, photos_); });
  // Enabled once TakePickedPlace has given a photo a position.
  save_->setEnabled(false);

  auto* row = new QHBoxLayout;
  row->addWidget(import);
  row->addWidget(save_);
  row->addStretch();
  return row;
}

QLayout* PositioningDialog::PhotoRow() {
  // The table gets a function for its row count, not a number, so it can follow photos_ as that
  // grows and shrinks.
  table_ = new TextTable(
      "StringGrid1", controls_, [this] { return photos_.size(); },
      PhotoColumns(photos_, context_.workspace.formats));
  table_->SetColumnWidths({30, 120, 150, 135, 135});
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setFixedHeight(kPreviewSize.height());
  controls_.Describe(table_, kOpenPhotoFiles);
  // ShowPreview needs preview_, which is made further down. That works because the list is still
  // empty here, so no row can become current before then.
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &PositioningDialog::ShowPreview);

  // With this policy Qt builds the context menu from the table's own actions, which is where
  // AddMenuItem puts them.
  table_->setContextMenuPolicy(Qt::ActionsContextMenu);
  AddMenuItem("Delete1", LangKey{"Google_Maps", "lang_90097", "Delete"},
              [this] { DeleteCurrentPhoto(); });
  AddMenuItem("DeleteAll1", LangKey{"Google_Maps", "lang_90163", "Delete All"}, [this] {
    photos_.clear();
    ShowPhotos(0);
  });

  preview_ = ToolButton("Image4", LangKey{"Google_Maps", "lang_90229", "Preview"}, {}, [this] {
    // With no current photo a click on the preview does nothing.
    if (const Photo* photo = CurrentPhoto()) context_.workspace.launcher.OpenFile(photo->file);
  });
  preview_->setFixedSize(kPreviewSize);
  // Leaves 3 pixels free on each side: a button of 160 by 129 gets an icon of 154 by 123.
  preview_->setIconSize(kPreviewSize.shrunkBy({3, 3, 3, 3}));

  auto* row = new QHBoxLayout;
  row->addWidget(table_);
  row->addWidget(preview_);
  return row;
}

void PositioningDialog::AddMenuItem(const char* name, const Caption& caption,
                                    std::function<void()> command) {
  QAction* item = table_->addAction(caption.In(context_.workspace.language));
  item->setObjectName(name);
  context_.Handle(item, std::move(command));
}

QWidget* PositioningDialog::MapFrame() {
  auto* frame = new QFrame;
  frame->setFrameShape(QFrame::StyledPanel);
  // The border counts on both sides, so the frame is 777 by 377. That is just the width which the
  // 793 pixel dialog leaves between its margins of 8.
  frame->setFixedSize(kMapSize + 2 * QSize(kMapBorder, kMapBorder));
  const QRect area({kMapBorder, kMapBorder}, kMapSize);

  map_ = new WebView(context_.workspace.launcher, frame);
  map_->setObjectName("CppWebBrowser1");
  map_->setGeometry(area);
  map_->on_alert = [this](const std::string& text) { context_.workspace.prompts.Show({text}); };

  QToolButton* take =
      ToolButton("SpeedButton9", LangKey{"Google_Maps", "lang_90235", "Write location to column"},
                 "map-pin-check", [this] { TakePickedPlace(); });
  // The button and the label below lie over the map without a layout. Later children are stacked
  // above earlier ones, so the button has to be added after the map, and the label last, to cover
  // both.
  take->setParent(frame);
  // In the map's lower corner where a line starts: the left one, or the right one when the
  // language reads right to left.
  const QRect corner(area.bottomLeft() + QPoint(10, -10 - kToolSize.height()), kToolSize);
  // The corner is computed for left to right, at x 12 and y 324 in the frame. For right to left
  // visualRect mirrors it within the 777 pixel frame, to x 725.
  take->setGeometry(QStyle::visualRect(frame->layoutDirection(), frame->rect(), corner));

  QLabel* loading =
      controls_.Label("Panel2", LangKey{"Google_Maps", "lang_90036", "Loading Data"}, "preview");
  loading->setParent(frame);
  loading->setAlignment(Qt::AlignCenter);
  loading->setGeometry(area);
  // The label covers the map and the pin button until the page has loaded, so no place can be
  // taken by mouse before.
  map_->on_loaded = [loading] { loading->hide(); };
  return frame;
}

void PositioningDialog::Import() {
  // If the import reports nothing to show, the table and its current row stay as they are.
  if (ImportPhotosToPosition(context_.workspace, photos_)) ShowPhotos(0);
}

void PositioningDialog::TakePickedPlace() {
  const std::string latitude = ReadElementValue(*map_, "txtLat");
  const std::string longitude = ReadElementValue(*map_, "txtLng");
  const std::optional<GeoPoint> place = ParsePagePosition(latitude, longitude);
  Photo* photo = CurrentPhoto();
  // Both a readable place and a current photo are needed; otherwise the photo and the save button
  // stay unchanged.
  if (!place || !photo) return;
  photo->position = place;
  table_->Reload();
  save_->setEnabled(true);
}

void PositioningDialog::DeleteCurrentPhoto() {
  const std::optional<size_t> row = table_->current_row();
  if (!row) return;
  photos_.erase(photos_.begin() + static_cast<ptrdiff_t>(*row));
  // After the erase the same index means the next photo. Deleting row 2 of three asks for row 2
  // again, which ShowPhotos turns into row 1, the new last one.
  ShowPhotos(*row);
}

// A row beyond the list stands for its last one.
void PositioningDialog::ShowPhotos(size_t current_row) {
  table_->Reload();
  // The test for an empty list has to come first, since size() - 1 would wrap around to a huge
  // number.
  if (!photos_.empty()) table_->SetCurrentRow(std::min(current_row, photos_.size() - 1));
  // Called directly because the row number may be the same as before while another photo, or none,
  // now stands there; the selection signal alone would not cover that.
  ShowPreview();
}

void PositioningDialog::ShowPreview() {
  const Photo* photo = CurrentPhoto();
  // The picture is read in device pixels to stay sharp: at a ratio of 2 the box is 320 by 258.
  const QSize box = kPreviewSize * devicePixelRatio();
  const QImage picture = photo ? ReadPreview(photo->file, {box.width(), box.height()}) : QImage();
  // No photo or an unreadable picture clears the icon, so the preview of an earlier photo does not
  // remain.
  preview_->setIcon(picture.isNull() ? QIcon() : QPixmap::fromImage(picture));
}

Photo* PositioningDialog::CurrentPhoto() {
  const std::optional<size_t> row = table_->current_row();
  // The table can still hold a row of the old list until it is reloaded, hence the check against
  // the size. The pointer goes into photos_ and is valid only until that list changes.
  return row && *row < photos_.size() ? &photos_[*row] : nullptr;
}

}  // namespace velarion
