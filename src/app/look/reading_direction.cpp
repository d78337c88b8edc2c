#include "app/look/reading_direction.h"

#include <QApplication>

#include "app/qt_text.h"
#include "base/language.h"

namespace velarion {

Qt::LayoutDirection ReadingDirection(const Language& language) {
  return ToQString(language.DisplayName()).isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

void FollowReadingDirection(const Language& language) {
  const Qt::LayoutDirection direction = ReadingDirection(language);
  if (QApplication::layoutDirection() != direction) QApplication::setLayoutDirection(direction);
}

}  // namespace velarion
