/*
 * Edits one HTML document in a web view and returns it through a capture script. Load puts the
 * document into source_ under a new address, the only one that page_ accepts. Once it has arrived,
 * kDesignMode makes it editable and loaded_ is set, which ExecCommand, Capture and posted commands
 * wait for. loads_ numbers the loads, so that an answer or a command meant for an earlier document
 * is recognised and dropped.
 */
#include "app/web/html_editor_view.h"

#include <QBuffer>
#include <QFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <utility>

#include "app/qt_text.h"
#include "pages/escaping.h"

namespace velarion {

// Qt takes custom schemes only before the application object exists, so this must be called at the
// start of the program. Path syntax suits addresses that have no host.
void RegisterEditedDocumentScheme() {
  QWebEngineUrlScheme scheme(kEditedDocumentScheme);
  scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
  QWebEngineUrlScheme::registerScheme(scheme);
}

// Serves the one document that is being edited, of any size, without a file.
class EditedDocumentSource final : public QWebEngineUrlSchemeHandler {
 public:
  using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

  // Replaces the document offered before, whose address fails from then on.
  void Offer(QUrl address, const std::string& html) {
    address_ = std::move(address);
    html_ = QByteArray::fromStdString(html);
  }

  void requestStarted(QWebEngineUrlRequestJob* job) override {
    if (job->requestUrl() != address_) return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    // The job owns the buffer, which therefore lasts as long as the reply. It holds its own copy
    // of the bytes, so a later Offer does not change a reply under way.
    auto* reply = new QBuffer(job);
    reply->setData(html_);
    reply->open(QIODevice::ReadOnly);
    job->reply("text/html", reply);
  }

 private:
  QUrl address_;
  QByteArray html_;
};

// Stays on the document that it was given.
class EditedDocumentPage final : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;

  QUrl address;

 private:
  bool acceptNavigationRequest(const QUrl& target, NavigationType /*type*/,
                               bool main_frame) override {
    // Frames are refused whatever their address, and a clicked link does not lead away from the
    // document.
    return main_frame && target == address;
  }
};

namespace {

QString CaptureScript() {
  QFile file(":/app/web/html_capture.js");
  file.open(QIODevice::ReadOnly);
  return QString::fromUtf8(file.readAll());
}

// Each paragraph reads in the direction of its own text, as the user types it. The rule stands in
// the head, which the capture leaves out.
constexpr char kDesignMode[] =
    "if (!document.getElementById('typed')) {"
    "  const typed = document.createElement('style');"
    "  typed.id = 'typed';"
    "  typed.textContent = 'body, body :is(p, div, li, td, th, blockquote, pre, h1, h2, h3, h4, h5,"
    " h6) { unicode-bidi: plaintext; }';"
    "  document.head.appendChild(typed);"
    "}"
    "if (document.designMode != 'on') document.designMode = 'on';"
    "document.execCommand('styleWithCSS', false, false);"
    "document.execCommand('defaultParagraphSeparator', false, 'p');"
    "true";

}  // namespace

HtmlEditorView::HtmlEditorView(QWidget* parent)
    : QWidget(parent),
      profile_(new QWebEngineProfile(this)),
      source_(new EditedDocumentSource(profile_)),
      view_(new QWebEngineView(this)),
      page_(new EditedDocumentPage(profile_, view_)) {
  profile_->installUrlSchemeHandler(kEditedDocumentScheme, source_);
  profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
  QWebEngineSettings& settings = *page_->settings();
  settings.setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  settings.setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  settings.setAttribute(QWebEngineSettings::PluginsEnabled, false);
  settings.setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
  settings.setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  settings.setDefaultTextEncoding("utf-8");
  view_->setPage(page_);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins({});
  layout->addWidget(view_);
  setFocusProxy(view_);

  connect(page_, &QWebEnginePage::loadFinished, this, [this, loads = &loads_](bool ok) {
    // A load that failed, or that belongs to an address since replaced, must not switch on
    // editing.
    if (!ok || page_->url() != page_->address) return;
    const int load = *loads;
    RunScript(kDesignMode, [this, load](const QVariant& done) {
      // The script runs asynchronously. If it was started for load 3 and Load has since raised
      // loads_ to 4, its answer is dropped. It ends in true, so any other result means that it did
      // not run through.
      if (load != loads_ || !done.toBool()) return;
      loaded_ = true;
      if (on_loaded) on_loaded();
    });
  });
}

// The page must go before the profile that it uses.
HtmlEditorView::~HtmlEditorView() {
  // Script answers may still arrive while the page is being destroyed. Clearing on_loaded and
  // raising loads_ keeps them from reaching the owner. Deleting view_ takes page_, its child,
  // along, while profile_ lives until the base class deletes its children.
  on_loaded = nullptr;
  ++loads_;
  delete view_;
}

// loaded_ is cleared first, so that no command reaches the outgoing document. A fresh number gives
// even the same HTML a new address: with loads_ at 2, the next one ends in /document/3. source_
// and page_ must both know it before the load starts.
void HtmlEditorView::Load(const std::string& html) {
  loaded_ = false;
  const QUrl address(QString("%1:/document/%2").arg(kEditedDocumentScheme).arg(++loads_));
  source_->Offer(address, html);
  page_->address = address;
  page_->load(address);
}

void HtmlEditorView::Post(EditCommand command) {
  // The command runs from the event loop, after the caller has returned. It is dropped if a Load
  // came in between, and the timer does not fire once the view is gone.
  QTimer::singleShot(0, this, [this, command, load = loads_] {
    if (loaded_ && load == loads_) Run(command);
  });
}

// Page actions are triggered without a look at loaded_, which Post has checked; commands that go
// through ExecCommand check it themselves.
void HtmlEditorView::Run(EditCommand command) {
  switch (command) {
    case EditCommand::kBold:
      return page_->triggerAction(QWebEnginePage::ToggleBold);
    case EditCommand::kItalic:
      return page_->triggerAction(QWebEnginePage::ToggleItalic);
    case EditCommand::kUnderline:
      return page_->triggerAction(QWebEnginePage::ToggleUnderline);
    case EditCommand::kPaste:
      return page_->triggerAction(QWebEnginePage::Paste);
    case EditCommand::kCopy:
      return page_->triggerAction(QWebEnginePage::Copy);
    case EditCommand::kCut:
      return page_->triggerAction(QWebEnginePage::Cut);
    case EditCommand::kUndo:
      return page_->triggerAction(QWebEnginePage::Undo);
    case EditCommand::kRedo:
      return page_->triggerAction(QWebEnginePage::Redo);
    case EditCommand::kHorizontalLine:
      return ExecCommand("insertHorizontalRule");
    case EditCommand::kHyperlink:
      // No link is made when there is nobody to ask, when the question is given up or when the
      // address is empty.
      if (!ask_address) return;
      if (const std::optional<std::string> address = ask_address(); address && !address->empty())
        ExecCommand("createLink", *address);
      return;
    case EditCommand::kJustifyLeft:
      return page_->triggerAction(QWebEnginePage::AlignLeft);
    case EditCommand::kJustifyCenter:
      return page_->triggerAction(QWebEnginePage::AlignCenter);
    case EditCommand::kJustifyRight:
      return page_->triggerAction(QWebEnginePage::AlignRight);
  }
}

void HtmlEditorView::SetFontName(const std::string& name) { ExecCommand("fontName", name); }

// The browser command takes the HTML sizes 1 to 7, not points.
void HtmlEditorView::SetFontSize(int size) { ExecCommand("fontSize", std::to_string(size)); }

void HtmlEditorView::SetFontColor(const QColor& color) {
  // name() gives the form #rrggbb, so red becomes #ff0000 and any transparency is lost.
  ExecCommand("foreColor", color.name().toStdString());
}

void HtmlEditorView::SetBackColor(const QColor& color) {
  ExecCommand("backColor", color.name().toStdString());
}

// `name` goes into the script as it is and must be fixed text. The argument stands between quotes
// and so passes through ScriptString first; size 3 gives document.execCommand('fontSize', false,
// '3').
void HtmlEditorView::ExecCommand(const char* name, const std::string& argument) {
  if (!loaded_) return;
  RunScript(ToQString("document.execCommand('" + std::string(name) + "', false, '" +
                      ScriptString(argument) + "')"));
}

// `done` is called at once, with nothing, when no document is loaded, and otherwise later, when
// the script has answered.
void HtmlEditorView::Capture(std::function<void(std::optional<std::string>)> done) {
  if (!loaded_) return done(std::nullopt);
  RunScript(CaptureScript(), [done = std::move(done)](const QVariant& body) {
    // A script that fails, or a page that goes away first, yields a value that is no string, and
    // this counts as no capture.
    if (body.typeId() != QMetaType::QString) return done(std::nullopt);
    done(body.toString().toStdString());
  });
}

// In a world of the program's own, which runs while the document's scripts are off.
void HtmlEditorView::RunScript(const QString& script, std::function<void(const QVariant&)> done) {
  // Callers that need no answer, such as ExecCommand, leave `done` empty.
  if (!done) done = [](const QVariant&) {};
  page_->runJavaScript(script, QWebEngineScript::ApplicationWorld, done);
}

}  // namespace velarion
