#pragma once

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

class QWebEngineProfile;
class QWebEngineView;

namespace velarion {

class EditedDocumentPage;
class EditedDocumentSource;

// The address scheme under which the editor's document is served from memory.
inline constexpr char kEditedDocumentScheme[] = "velarion-edit";

// Makes the scheme known to the web engine. Call it before the QApplication is made.
void RegisterEditedDocumentScheme();

enum class EditCommand {
  kBold,
  kItalic,
  kUnderline,
  kPaste,
  kCopy,
  kCut,
  kUndo,
  kRedo,
  kHorizontalLine,
  kHyperlink,
  kJustifyLeft,
  kJustifyCenter,
  kJustifyRight,
};

// A browser that edits an HTML text in design mode. The document's own scripts never run, it
// reaches no local file, and it goes nowhere else: a link or a dropped file leaves it as it is.
// Until a text has loaded, every command and setter does nothing.
class HtmlEditorView final : public QWidget {
 public:
  explicit HtmlEditorView(QWidget* parent = nullptr);
  ~HtmlEditorView() override;

  // Loads the text as the whole document, in place of what was shown, and returns at once.
  // `on_loaded` follows when it is editable.
  void Load(const std::string& html);
  bool loaded() const { return loaded_; }
  std::function<void()> on_loaded;

  // Runs after the handler that called it has returned, as a click's work should. A link asks
  // `ask_address` for its address; nothing happens when that gives none.
  void Post(EditCommand command);
  std::function<std::optional<std::string>()> ask_address;

  // These apply to the selection, or to what is typed next.
  void SetFontName(const std::string& name);
  void SetFontSize(int size);  // 1 to 7
  void SetFontColor(const QColor& color);
  void SetBackColor(const QColor& color);

  // The body as the comment cleaner expects it; see html_capture.js. `done` gets nothing when
  // there is no document.
  void Capture(std::function<void(std::optional<std::string>)> done);

  QWebEngineView& engine_view() { return *view_; }

 private:
  void Run(EditCommand command);
  void ExecCommand(const char* name, const std::string& argument = {});
  void RunScript(const QString& script, std::function<void(const QVariant&)> done = {});

  QWebEngineProfile* profile_;
  EditedDocumentSource* source_;
  QWebEngineView* view_;
  EditedDocumentPage* page_;
  int loads_ = 0;
  bool loaded_ = false;
};

}  // namespace velarion
