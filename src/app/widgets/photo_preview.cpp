/*
 * Keeps the picture at full size and scales it at each paint, so it follows the label's size;
 * without a picture, QLabel paints as usual.
 */
#include "app/widgets/photo_preview.h"

#include <QPainter>
#include <QStyle>
#include <utility>

namespace velarion {

PhotoPreview::PhotoPreview() {
  setProperty("role", "preview");
  setAlignment(Qt::AlignCenter);
}

void PhotoPreview::SetPicture(QImage picture) {
  picture_ = std::move(picture);
  update();
}

void PhotoPreview::paintEvent(QPaintEvent* event) {
  if (!has_picture()) return QLabel::paintEvent(event);
  constexpr int kMargin = 8;
  const QRect room = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  // A label of 416 by 216 leaves room for 400 by 200, where a picture of 4000 by 3000 becomes 266
  // by 200. A small picture is enlarged in the same way.
  const QSize size = picture_.size().scaled(room.size(), Qt::KeepAspectRatio);
  QPainter painter(this);
  drawFrame(&painter);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, room), picture_);
}

}  // namespace velarion
