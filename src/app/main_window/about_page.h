#pragma once

#include <QWidget>

namespace velarion {

class WindowContext;

// The program's outward links.
class AboutPage final : public QWidget {
 public:
  explicit AboutPage(WindowContext& context);
};

}  // namespace velarion
