#pragma once

#include <QImage>
#include <QLabel>

namespace velarion {

// Shows a picture centred and fitted, in its proportions; without one, its text.
class PhotoPreview final : public QLabel {
 public:
  PhotoPreview();

  void SetPicture(QImage picture);
  bool has_picture() const { return !picture_.isNull(); }

 private:
  void paintEvent(QPaintEvent* event) override;

  QImage picture_;
};

}  // namespace velarion
