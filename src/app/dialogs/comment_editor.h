#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

#include "app/widgets/controls.h"
#include "base/prompts.h"

class QComboBox;
class QPushButton;

namespace velarion {

class HtmlEditorView;

// The editor of a formatted comment. The window makes one and keeps it; each Edit shows it
// modally with the comment of one photo.
class CommentEditor final : public QDialog {
 public:
  // `language` and `prompts` outlive the editor.
  CommentEditor(const Language& language, Prompts& prompts, QWidget* parent);

  // Returns when the editor has closed. `save` gets the edited body from Save, or from Yes when
  // the editor is closed otherwise, and says whether it was stored; the editor closes once it is,
  // and stays open with the edits after a failure, which `save` has shown. Nothing can be saved
  // before `comment` has loaded, so another photo's text is never stored under this one.
  using SaveBody = std::function<bool(const std::string& body)>;
  void Edit(const std::string& comment, SaveBody save);

  void reject() override;

 private:
  QLayout* FormatRow();
  QLayout* CommandRow();
  void AddHiddenCommands();
  std::optional<std::string> AskLinkAddress();
  void Save();

  const Language& language_;
  Prompts& prompts_;
  Controls controls_;
  HtmlEditorView* editor_;
  QComboBox* font_;
  QComboBox* font_size_;
  QComboBox* color_;
  QComboBox* back_color_;
  QPushButton* save_button_;
  SaveBody save_;
  bool saving_ = false;
  bool closing_ = false;  // saved, so the close asks nothing
};

}  // namespace velarion
