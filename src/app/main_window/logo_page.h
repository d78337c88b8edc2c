#pragma once

#include <QTabWidget>

namespace velarion {

class WindowContext;

// The two personal logos, one on each tab. No button of the shipped edition leads here.
class LogoPage final : public QTabWidget {
 public:
  explicit LogoPage(WindowContext& context);
};

}  // namespace velarion
