/*
 * Builds and shows the About box. The edition decides what it holds: PublisherOf picks the
 * picture, product and addresses, Panel sets them out, and VersionRow adds the last line.
 * ShowAboutBox puts the panel over a Close button and returns while the box is still open.
 */
#include "app/dialogs/about_box.h"

#include <QBoxLayout>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/look/icons.h"
#include "app/widgets/controls.h"
#include "base/version.h"
#include "trip/workspace.h"

namespace velarion {
namespace {

// What differs between publishers. The plain pointers refer to string literals, so they stay
// valid; the web address comes from the workspace and is held as a string.
struct Publisher {
  const char* picture_name;
  QPixmap picture;
  const char* product;
  std::string web_address;
  const char* contact;
};

// The reseller's title wins over the layout mode, which otherwise changes the product name alone.
Publisher PublisherOf(const Workspace& workspace) {
  if (workspace.edition.title == EditionTitle::kReseller) {
    return {"ProgramIcon2", Picture("reseller", {320, 64}), "Waypenley Snapbench",
            workspace.service.reseller_web_address, "Hotline:hotline@waypenley.example"};
  }
  const bool track_only = workspace.edition.layout_mode == LayoutMode::kTrackOnly;
  return {"ProgramIcon1", Picture("program_icon", {72, 72}),
          track_only ? "Roamquill" : "Parvelle Velarion AP", workspace.service.maker_web_address,
          "E-mail:sales@parvelle.example"};
}

// The version stands 8 pixels in from the panel's right edge. The regional editions put a small
// mark into that corner, and the version then moves left, at least to 16 pixels, to keep apart
// from it.
QLayout* VersionRow(Controls& controls, const Edition& edition) {
  constexpr int kMarkGap = 6;
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->addStretch();
  row->addWidget(controls.Label("Version", "Version: " + ProgramVersion().Text(), "note"));
  if (edition.regional_edition) {
    QLabel* mark = controls.Label("Label1", edition.hide_logger_box ? ".c" : ".C", "note");
    mark->setStyleSheet("font-size: 7pt");
    // 2 pixels: with the gap of 6 and the panel's edge of 8 they put the version 16 pixels in. A
    // wider mark pushes it further left.
    mark->setMinimumWidth(16 - 8 - kMarkGap);
    mark->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    row->addSpacing(kMarkGap);
    row->addWidget(mark, 0, Qt::AlignBottom);
  }
  return row;
}

QWidget* Panel(Controls& controls, const Workspace& workspace) {
  const Publisher publisher = PublisherOf(workspace);
  QLabel* picture = controls.Label(publisher.picture_name);
  picture->setPixmap(publisher.picture);
  QLabel* product = controls.Label("ProductName", publisher.product, "heading");
  product->setStyleSheet("font-size: 20pt");

  // The reseller's 320 by 64 banner goes above the product name, the square icon beside it. The
  // test must agree with the one in PublisherOf, as direction and spacing follow the picture's
  // shape.
  const bool wide_picture = workspace.edition.title == EditionTitle::kReseller;
  auto* head = new QBoxLayout(wide_picture ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
  head->setSpacing(wide_picture ? 4 : 16);
  head->addWidget(picture);
  head->addWidget(product, 1);

  QGroupBox* panel = controls.Group("Panel1");
  auto* rows = new QVBoxLayout(panel);
  // The right margin of 7 and the frame make up the 8 pixels that VersionRow counts on.
  rows->setContentsMargins(15, 15, 7, 7);  // within the panel's frame of one pixel
  rows->setSpacing(8);
  rows->addLayout(head);
  rows->addSpacing(wide_picture ? 0 : 12);
  for (QLabel* line : {controls.Label("Copyright", publisher.web_address),
                       controls.Label("Comments", publisher.contact)}) {
    line->setStyleSheet("font-size: 12pt");
    line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addWidget(line);
  }
  rows->addLayout(VersionRow(controls, workspace.edition));
  return panel;
}

}  // namespace

void ShowAboutBox(const Workspace& workspace, QWidget* parent) {
  if (workspace.edition.title == EditionTitle::kPlain) return;

  auto* box = new QDialog(parent, Qt::WindowStaysOnTopHint);
  box->setObjectName("TAboutBox");
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowTitle(ToQString(workspace.language.LangText("Google_Maps", "lang_90035", "About")));

  // Gone when this function returns, though the box stays up, so nothing in the box may refer to
  // it later.
  Controls controls(workspace.language);
  QPushButton* close = controls.Button("OKButton", "Close");
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, box, &QDialog::accept);

  auto* rows = new QVBoxLayout(box);
  // The box takes the size its contents ask for, and the user cannot resize it.
  rows->setSizeConstraint(QLayout::SetFixedSize);
  rows->addWidget(Panel(controls, workspace));
  rows->addWidget(close, 0, Qt::AlignCenter);
  // Not modal: a second call while one box is open adds another.
  box->show();
}

}  // namespace velarion
