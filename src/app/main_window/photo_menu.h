#pragma once

#include <QMenu>
#include <cstddef>
#include <functional>

#include "app/widgets/caption.h"

namespace velarion {

class WindowContext;

// The photo table's menu: the edits of the list, each for the current photo.
class PhotoMenu final : public QMenu {
 public:
  PhotoMenu(WindowContext& context, QWidget* parent);

  // What the table's keys do, whatever the menu offers at the time.
  void Delete();
  void Move(int steps);

 private:
  using RowCommand = std::function<void(size_t row)>;
  using RowRule = std::function<bool(size_t row)>;

  QAction* AddItem(const char* name, const Caption& caption, std::function<void()> command);

  // An item that is offered while `offered` holds for the current photo.
  void AddRowItem(const char* name, const Caption& caption, RowRule offered, RowCommand command);

  WindowContext& context_;
};

}  // namespace velarion
