#include "app/web/web_view.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineView>
#include <chrono>
#include <memory>
#include <optional>

#include "app/qt_text.h"
#include "app/web/confined_page.h"

namespace velarion {
namespace {

// A page whose script hangs must not hold the window for ever.
constexpr std::chrono::seconds kScriptPatience{20};

// How long a load that ended under another address is followed: thirty seconds.
constexpr int kDocumentQuestions = 300;
constexpr std::chrono::milliseconds kDocumentQuestionPause{100};

QString RenewalScript(std::span<const std::filesystem::path> files) {
  QFile file(":/app/web/renewed_pictures.js");
  file.open(QIODevice::ReadOnly);
  QJsonArray paths;
  for (const std::filesystem::path& path : files) paths.append(ToQString(path.native()));
  return QString::fromUtf8(file.readAll()) + '(' +
         QString::fromUtf8(QJsonDocument(paths).toJson(QJsonDocument::Compact)) + ')';
}

}  // namespace

WebView::WebView(Launcher& launcher, QWidget* parent)
    : QWidget(parent), view_(new QWebEngineView(this)), page_(new ConfinedPage(launcher, view_)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(view_);
  setFocusProxy(view_);

  page_->on_script_error = [this](std::string error) {
    script_errors_.push_back(std::move(error));
  };
  page_->on_alert = [this](const std::string& text) {
    if (on_alert) on_alert(text);
  };
  page_->on_confirm = [this](const std::string& text) { return on_confirm && on_confirm(text); };
  connect(page_, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
    // A load that gave way to a newer one, or a refused link, ends as "stopped".
    const bool ended = info.status() == QWebEngineLoadingInfo::LoadSucceededStatus ||
                       info.status() == QWebEngineLoadingInfo::LoadFailedStatus;
    if (!ended || loaded_ || file_.empty()) return;
    if (page_->IsOwnAddress(info.url())) return MarkLoaded();
    // Loads asked for in quick succession may end as one, under the address of the first. Then
    // the document itself tells when it is ours and complete.
    AskDocument(std::weak_ptr(asked_), kDocumentQuestions);
  });
}

void WebView::AskDocument(const std::weak_ptr<char>& asked, int questions_left) {
  RunScript("document.readyState == 'complete' ? location.href : ''",
            [this, asked, questions_left](const QVariant& address) {
              // Only the view holds `asked_`, and it lets go when another file is asked for.
              if (!asked.lock() || loaded_) return;
              if (page_->IsOwnAddress(QUrl(address.toString()))) return MarkLoaded();
              if (questions_left <= 1) return;
              QTimer::singleShot(kDocumentQuestionPause, this, [this, asked, questions_left] {
                AskDocument(asked, questions_left - 1);
              });
            });
}

void WebView::MarkLoaded() {
  loaded_ = true;
  if (on_loaded) on_loaded();
}

void WebView::ShowFile(const std::filesystem::path& file) {
  file_ = file;
  loaded_ = false;
  asked_ = std::make_shared<char>();
  script_errors_.clear();
  page_->Show(file.empty() ? QUrl("about:blank") : QUrl::fromLocalFile(ToQString(file.native())));
}

void WebView::Clear() { ShowFile({}); }

void WebView::RunScript(std::string_view script, std::function<void(const QVariant&)> done) {
  // A page that goes away calls every waiting callback, even an empty one.
  if (!done) done = [](const QVariant&) {};
  page_->runJavaScript(ToQString(script), done);
}

void WebView::RenewPictures(std::span<const std::filesystem::path> files) {
  if (files.empty()) return;
  page_->runJavaScript(RenewalScript(files), QWebEngineScript::ApplicationWorld,
                       [](const QVariant&) {});
}

QVariant WebView::Evaluate(std::string_view script) {
  // The answer may come after this call has given up.
  const auto value = std::make_shared<std::optional<QVariant>>();
  QEventLoop loop;
  RunScript(script, [value, waiting = QPointer(&loop)](const QVariant& answer) {
    *value = answer;
    if (waiting) waiting->quit();
  });
  QTimer::singleShot(kScriptPatience, &loop, &QEventLoop::quit);
  if (!*value) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return value->value_or(QVariant());
}

}  // namespace velarion
