#pragma once

#include <QWidget>

namespace velarion {

class WindowContext;

// The frame of the speed and altitude chart. No button leads here, and nothing fills it.
class ChartPage final : public QWidget {
 public:
  explicit ChartPage(WindowContext& context);
};

}  // namespace velarion
