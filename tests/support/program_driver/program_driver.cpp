// Works the real program from inside its own process, for the tests that must run it as a
// process of its own, as a user would start it. Loaded with LD_PRELOAD, so the program carries
// no hook for it.
//
// VELARION_DRIVE holds the steps, one a line, their fields split by "|". Each waits until it can
// be done, on a window that is shown, with nothing busy or modal above it:
//   click|WINDOW|BUTTON        clicks the button once it is shown and enabled
//   type|WINDOW|FIELD|TEXT     replaces the text of an edit or memo; "\n" in TEXT ends a line
//   note|WINDOW|FIELD          writes "FIELD=" and the text of an edit, memo or list to the log,
//                              each line end as "\n"; of an item view, its rows, each cell of a
//                              row ended by ";" and each row by "\n"
//   pick|WINDOW|CONTROL|N      chooses item N of a list, as the user does, or of an item view
//                              ticks row N where it has a box, and else double-clicks it
//   rows|WINDOW|VIEW|N         waits until the item view has at least N rows
//   gone|WINDOW                waits until the window is no longer shown
//   close|WINDOW               closes the window
// Two kinds of line are no steps but standing answers:
//   box|TEXT|BUTTON            a message box whose text holds TEXT is answered with Yes, No or Ok
//   files|FOLDER|NAME|...      the next file dialog takes these files (one line for each dialog)
// Any other message box is answered with No, or with the one button that it has. VELARION_DRIVE_LOG
// names the file that gets a line for each message box ("box: TEXT -> BUTTON"), each note and each
// step done.

#include <stdlib.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVariant>
#include <deque>
#include <optional>
#include <vector>

namespace {

struct Answer {
  QString text;
  QString button;
};

struct Files {
  QString folder;
  QStringList names;
};

class Driver : public QObject {
 public:
  Driver() : QObject(QCoreApplication::instance()) {
    for (const QString& line : qEnvironmentVariable("VELARION_DRIVE").split('\n')) {
      const QStringList fields = line.split('|');
      if (fields.size() < 2) continue;
      if (fields[0] == "box" && fields.size() == 3) {
        answers_.push_back({fields[1], fields[2]});
      } else if (fields[0] == "files") {
        files_.push_back({fields[1], fields.mid(2)});
      } else {
        steps_.push_back(fields);
      }
    }
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { Tick(); });
    timer->start(50);
  }

 private:
  void Tick() {
    AnswerBoxes();
    ChooseFiles();
    if (steps_.empty()) return;
    if (!Ready()) {
      ready_since_.reset();
      return;
    }
    // The window settles first: a command may still be on its way when nothing shows it yet.
    if (!ready_since_) ready_since_.emplace(QDeadlineTimer(300));
    if (!ready_since_->hasExpired()) return;
    ready_since_.reset();
    Do(steps_.front());
    Log("done: " + steps_.front().join('|'));
    steps_.pop_front();
  }

  static QWidget* Shown(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible() && window->objectName() == name) return window;
    }
    return nullptr;
  }

  template <typename Control>
  static Control* Child(QWidget* window, const QString& name) {
    if (!window) return nullptr;
    for (Control* control : window->findChildren<Control*>(name)) {
      if (control->window() == window) return control;
    }
    return nullptr;
  }

  bool Ready() const {
    const QStringList& step = steps_.front();
    const QString& verb = step[0];
    QWidget* window = Shown(step[1]);
    if (verb == "gone") return !window;
    if (!window || QApplication::overrideCursor()) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) return false;
    if (verb == "click") {
      auto* button = Child<QAbstractButton>(window, step.value(2));
      return button && button->isVisible() && button->isEnabled();
    }
    if (verb == "type") {
      return Child<QLineEdit>(window, step.value(2)) || Child<QTextEdit>(window, step.value(2));
    }
    if (verb == "pick") {
      auto* control = Child<QWidget>(window, step.value(2));
      return control && control->isVisible() && control->isEnabled();
    }
    if (verb == "rows") {
      auto* view = Child<QAbstractItemView>(window, step.value(2));
      return view && view->model() && view->model()->rowCount() >= step.value(3).toInt();
    }
    return true;
  }

  void Do(const QStringList& step) {
    QWidget* window = Shown(step[1]);
    const QString& verb = step[0];
    if (verb == "click") {
      // Later steps wait on the windows that the click opens, so it must return at once.
      QPointer<QAbstractButton> button = Child<QAbstractButton>(window, step[2]);
      QTimer::singleShot(0, button, [button] { button->click(); });
    } else if (verb == "type") {
      const QString text = QString(step.value(3)).replace("\\n", "\n");
      // Marked as changed, as typing marks them.
      if (auto* edit = Child<QLineEdit>(window, step[2])) {
        edit->setText(text);
        edit->setModified(true);
      }
      if (auto* memo = Child<QTextEdit>(window, step[2])) {
        memo->setPlainText(text);
        memo->document()->setModified(true);
      }
    } else if (verb == "note") {
      Log(step[2] + '=' + TextOf(Child<QWidget>(window, step[2])).replace('\n', "\\n"));
    } else if (verb == "pick") {
      Pick(Child<QWidget>(window, step[2]), step.value(3).toInt());
    } else if (verb == "close") {
      QTimer::singleShot(0, window, &QWidget::close);
    }
  }

  // Later steps wait on what the choice opens, so it is made once this step has returned.
  static void Pick(QWidget* control, int item) {
    QPointer<QWidget> later = control;
    QTimer::singleShot(0, control, [later, item] {
      if (auto* list = qobject_cast<QComboBox*>(later.data())) {
        list->setCurrentIndex(item);
        Q_EMIT list->activated(item);
      } else if (auto* view = qobject_cast<QAbstractItemView*>(later.data())) {
        const QModelIndex index = view->model()->index(item, 0);
        if (index.flags() & Qt::ItemIsUserCheckable) {
          view->model()->setData(index, Qt::Checked, Qt::CheckStateRole);  // as its box is ticked
          return;
        }
        view->scrollTo(index);
        const QPoint middle = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, middle);
      }
    });
  }

  static QString TextOf(QWidget* field) {
    if (auto* view = qobject_cast<QAbstractItemView*>(field)) {
      QString rows;
      const QAbstractItemModel* model = view->model();
      for (int row = 0; model && row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
          rows += model->index(row, column).data().toString() + ';';
        }
        rows += '\n';
      }
      return rows;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(field)) return edit->text();
    if (auto* memo = qobject_cast<QTextEdit*>(field)) return memo->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(field)) return list->currentText();
    return field ? "?" : "(none)";
  }

  void AnswerBoxes() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      if (!box || !box->isVisible() || TakeOnce(box)) continue;
      // No, else the only button there is: a question that was not foreseen is not agreed to.
      QAbstractButton* button = box->button(QMessageBox::No);
      if (!button) button = box->buttons().value(0);
      for (const auto& [text, name] : answers_) {
        if (!box->text().contains(text)) continue;
        const auto standard = name == "Yes"  ? QMessageBox::Yes
                              : name == "No" ? QMessageBox::No
                                             : QMessageBox::Ok;
        button = box->button(standard);
        break;
      }
      Log("box: " + QString(box->text()).replace('\n', " / ") + " -> " +
          (button ? button->text().remove('&') : "?"));
      QPointer<QAbstractButton> later = button;
      QTimer::singleShot(100, box, [later] {
        if (later) later->click();
      });
    }
  }

  void ChooseFiles() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(window);
      if (!dialog || !dialog->isVisible() || TakeOnce(dialog)) continue;
      if (files_.empty()) {
        Log("files: none wanted");
        QTimer::singleShot(100, dialog, &QDialog::reject);
        continue;
      }
      const Files files = files_.front();
      files_.pop_front();
      dialog->setDirectory(files.folder);
      // A save dialog takes one name as it stands.
      QStringList quoted = files.names;
      if (quoted.size() > 1) {
        for (QString& name : quoted) name = '"' + name + '"';
      }
      Log("files: " + quoted.join(' '));
      QPointer<QFileDialog> later = dialog;
      QTimer::singleShot(100, dialog, [later, quoted] {
        if (!later) return;
        if (auto* name = later->findChild<QLineEdit*>("fileNameEdit"))
          name->setText(quoted.join(' '));
        static_cast<QDialog*>(later.data())->accept();  // as the dialog's own button does
      });
    }
  }

  // True when the window was seen before. A mark on the window itself, as a new one may come
  // where an old one was.
  static bool TakeOnce(QWidget* window) {
    if (window->property("velarion_driven").toBool()) return true;
    window->setProperty("velarion_driven", true);
    return false;
  }

  static void Log(const QString& line) {
    QFile log(qEnvironmentVariable("VELARION_DRIVE_LOG"));
    if (!log.open(QIODevice::Append | QIODevice::Text)) return;
    log.write((line + '\n').toUtf8());
  }

  std::deque<QStringList> steps_;
  std::vector<Answer> answers_;
  std::deque<Files> files_;
  std::optional<QDeadlineTimer> ready_since_;
};

// The processes that the program starts, web engine and opener, are left alone.
[[maybe_unused]] const bool kForChildren = (::unsetenv("LD_PRELOAD"), true);

void StartDriver() {
  const QString program = QFileInfo("/proc/self/exe").canonicalFilePath();
  if (program.endsWith("/velarion-ap") && !qEnvironmentVariableIsEmpty("VELARION_DRIVE")) {
    new Driver;
  }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartDriver)
