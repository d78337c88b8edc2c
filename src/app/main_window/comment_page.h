#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <string>

class QGroupBox;
class QLineEdit;
class QTextEdit;
class QPushButton;

namespace velarion {

class CommentEditor;
class PhotoPreview;
class WebView;
class WindowContext;

// The photo whose details are shown: its preview, name and comment, and the commands that change
// them. While none is shown, they are all off.
class CommentPage final : public QWidget {
 public:
  explicit CommentPage(WindowContext& context);

 private:
  using RowCommand = std::function<void(size_t row)>;
  using RowRule = std::function<bool(size_t row)>;

  QLayout* PhotoButtons();
  QLayout* TextRows();

  // Has `button` run `command` for the shown photo, and enables it while `allowed` holds for that.
  QPushButton* Wire(QPushButton* button, RowCommand command, RowRule allowed = {});

  void EditComment(size_t row);
  bool SaveEdited(size_t row, const std::string& body);
  void ShowCommentPreview(size_t row);

  void ShowDetails();
  void FollowShownPhoto();

  void ShowWithPoint(size_t row);
  void Turn(size_t row, int quarter_turns);
  void Delete(size_t row);
  void Rename(size_t row);
  std::string TypedComment() const;

  void resizeEvent(QResizeEvent* event) override;

  WindowContext& context_;
  PhotoPreview* preview_;
  QLineEdit* new_name_;
  QTextEdit* plain_comment_;
  QGroupBox* html_comment_frame_;
  WebView* comment_preview_;
  CommentEditor* editor_;
  std::string shown_description_;  // as it was stored when last looked at
};

}  // namespace velarion
