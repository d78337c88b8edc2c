#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace velarion {

class WindowContext;

// The current photo: its preview, name and comment, and the commands that change them.
class CommentPage final : public QWidget {
 public:
  explicit CommentPage(WindowContext& context);

 private:
  QLayout* PhotoButtons();
  QLayout* TextRows();
  void resizeEvent(QResizeEvent* event) override;

  WindowContext& context_;
  QLabel* preview_;
  QPushButton* turn_left_;
  QPushButton* turn_over_;
  QPushButton* turn_right_;
  QPushButton* delete_;
  QPushButton* previous_;
  QPushButton* next_;
  QLineEdit* new_name_;
  QPushButton* rename_;
  QPlainTextEdit* plain_comment_;
  QPushButton* save_comment_;
  QGroupBox* html_comment_frame_;
  QPushButton* edit_comment_;
};

}  // namespace velarion
