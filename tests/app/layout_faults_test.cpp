#include "app/support/layout_faults.h"

#include <gmock/gmock.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velarion {
namespace {

using testing::ElementsAre;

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

}  // namespace
}  // namespace velarion
