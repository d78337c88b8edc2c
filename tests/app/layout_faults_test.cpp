#include "app/support/layout_faults.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/widgets/left_to_right_cells.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The fonts of the program draw every script of its languages; a character that none of them
// has is named, wherever it shows: caption, title, list item or hint.
TEST(LayoutFaults, NameATextThatNoFontCanDraw) {
  QWidget window;
  window.resize(600, 300);
  auto* layout = new QVBoxLayout(&window);
  const auto add = [&](QWidget* control, const char* name) {
    control->setObjectName(name);
    layout->addWidget(control);
  };
  add(new QLabel("Čeština 简体中文 繁體中文 Français Español Dansk Deutsch ＊ «»"), "scripts");
  add(new QLabel("Persian فارسی, Русский, 日本語, Slovenčina, Svenska"), "more");
  add(new QLabel(QString::fromUcs4(U"Box \U0010FFFD")), "label");
  auto* group = new QGroupBox(QString::fromUcs4(U"\U000F0000 group"));
  group->setMinimumHeight(40);
  add(group, "group");
  auto* list = new QComboBox;
  list->addItems({"fine", QString::fromUcs4(U"item \U0010FFFD")});
  list->setAccessibleName("list");
  list->setToolTip("fine");
  add(list, "list");
  window.show();

  EXPECT_THAT(LayoutFaults(window), ElementsAre("label (QLabel) lacks a glyph: Box \U0010FFFD",
                                                "group (QGroupBox) lacks a glyph: \U000F0000 group",
                                                "list (QComboBox) lacks a glyph: item \U0010FFFD"));
}

// What the cells draw is judged: laid out from the right, a date too long for its cell loses its
// start; laid out from the left, by the program's cells, it loses its end, also where the view's
// side cuts the cell.
TEST(LayoutFaults, NameACellThatDrawsANumberWithoutItsStart) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  for (const bool ours : {false, true}) {
    QWidget window;
    window.resize(300, 200);
    auto* layout = new QVBoxLayout(&window);
    auto* table = new QTableView;
    table->setObjectName("table");
    table->setAccessibleName("table");
    layout->addWidget(table);
    QStandardItemModel model(3, 2);
    for (int row = 0; row < 3; ++row) {
      model.setItem(row, 0, new QStandardItem("2024/05/04 08:59:29"));
      model.setItem(row, 1, new QStandardItem("north-coast.pvx"));
    }
    table->setModel(&model);
    if (ours) LeftToRightCells::Use(*table);
    table->setColumnWidth(0, 70);
    table->setColumnWidth(1, 400);
    window.show();
    if (ours) {
      EXPECT_THAT(LayoutFaults(window), IsEmpty());
      table->setColumnWidth(0, 600);
      table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum() / 3);
      EXPECT_THAT(LayoutFaults(window), IsEmpty());
    } else {
      EXPECT_THAT(LayoutFaults(window),
                  ElementsAre("table (QTableView) cuts the start of a number"));
    }
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace velarion
