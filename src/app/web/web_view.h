#pragma once

#include <QVariant>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/launcher.h"

class QWebEngineView;

namespace velarion {

class ConfinedPage;

// The embedded browser. It shows the page files that the program names and nothing else: a link
// goes to the user's own programs. Add it to its window before that is shown, or Qt makes the
// window anew.
class WebView final : public QWidget {
 public:
  explicit WebView(Launcher& launcher, QWidget* parent = nullptr);

  // Loads the file, also when it is the one being shown. Returns at once.
  void ShowFile(const std::filesystem::path& file);
  void Clear();

  // The file last asked for; empty at first and after Clear().
  const std::filesystem::path& file() const { return file_; }
  bool loaded() const { return loaded_; }

  // Runs a script in the page and returns at once. `done` gets the value of its last statement,
  // which is not valid when the script failed.
  void RunScript(std::string_view script, std::function<void(const QVariant&)> done = {});

  // As RunScript, but waits for the value, with the user's input held back.
  QVariant Evaluate(std::string_view script);

  // Has the page show these files anew wherever it shows them as pictures, now and in what it
  // adds later, for as long as it is shown. Call it when they have been rewritten in place: the
  // engine keeps a picture under its address for the life of the page that loaded it. A page
  // loaded afterwards reads the files anew anyway. Returns at once.
  void RenewPictures(std::span<const std::filesystem::path> files);

  // The errors of the page's scripts since it was asked for, as "file:line: message".
  const std::vector<std::string>& script_errors() const { return script_errors_; }

  QWebEngineView& engine_view() { return *view_; }

  std::function<void()> on_loaded;                          // also when the file could not be read
  std::function<void(const std::string& text)> on_alert;    // without one, alerts are dropped
  std::function<bool(const std::string& text)> on_confirm;  // without one, the answer is No

 private:
  void MarkLoaded();
  void AskDocument(const std::weak_ptr<char>& asked, int questions_left);

  std::filesystem::path file_;
  bool loaded_ = false;
  std::vector<std::string> script_errors_;

  QWebEngineView* view_;
  ConfinedPage* page_;
  // New for each file asked for. The last member, so it is the first to go: a callback that finds
  // it expired has outlived the view.
  std::shared_ptr<char> asked_ = std::make_shared<char>();
};

}  // namespace velarion
