#pragma once

#include "app/widgets/text_table.h"

namespace velarion {

class PhotoMenu;
class WindowContext;

// The table of the opened photos. The colour of a row tells how its photo came by its position.
class PhotoGridView final : public TextTable {
 public:
  explicit PhotoGridView(WindowContext& context);

 private:
  void SelectCurrentRow();
  void ShowCurrentPhoto();
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

  WindowContext& context_;
  PhotoMenu* menu_;
};

}  // namespace velarion
