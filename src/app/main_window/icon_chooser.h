#pragma once

#include <QGroupBox>
#include <functional>

#include "app/widgets/caption.h"
#include "trip/map/icon_sets.h"

class QButtonGroup;
class QScrollArea;

namespace velarion {

class WindowContext;

struct IconChooserDesign {
  IconSet set;
  Caption title;
  Caption confirm;
  Caption cancel;

  // Object names.
  const char* group_name;
  const char* scroll_box_name;
  const char* icon_prefix;
  const char* confirm_name;
  const char* cancel_name;
};

// A box that floats over the main window and offers the icons of one set. They are read at its
// first opening that finds any, and the icon clicked last stays marked.
class IconChooser final : public QGroupBox {
 public:
  // `choose` gets the number of the confirmed icon.
  IconChooser(WindowContext& context, const IconChooserDesign& design,
              std::function<void(int number)> choose);

  // `place` is the box's top left corner in the window.
  void Open(QPoint place);

  // Does nothing for a number that no icon has.
  void Mark(int number);

 private:
  void BuildIcons();
  QWidget* NewIcon(int number, const std::filesystem::path& file, const Caption& name);

  WindowContext& context_;
  IconSet set_;
  QString icon_prefix_;
  QScrollArea* scroll_box_;
  QButtonGroup* icons_;
};

}  // namespace velarion
