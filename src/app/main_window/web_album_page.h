#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velarion {

class WindowContext;

// The three steps that put the photos of a web album in the place of the local ones.
class WebAlbumPage final : public QWidget {
 public:
  explicit WebAlbumPage(WindowContext& context);

 private:
  // Step 1, which fills the list of step 2 with the account's albums.
  void ListAlbums();
  // Step 3, with the album chosen in step 2. Every step is off until it has ended.
  void LinkChosenAlbum();

  WindowContext& context_;
  QLineEdit* account_;
  QPushButton* get_albums_;
  QComboBox* albums_;
  QPushButton* link_album_;
  QPushButton* open_site_;
  QLabel* status_;
  QWidget* step1_;
  QWidget* step2_;
  QWidget* step3_;
  std::string album_account_;  // of the last album list: the photo feed asks for its albums
};

}  // namespace velarion
