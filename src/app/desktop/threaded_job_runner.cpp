#include "app/desktop/threaded_job_runner.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <future>
#include <thread>

namespace velarion {
namespace {

// Keeps the user's input from every window while it lives.
class InputBarrier final : public QObject {
 public:
  InputBarrier() {
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::BusyCursor);
  }

  ~InputBarrier() override {
    QApplication::restoreOverrideCursor();
    if (closing_) QTimer::singleShot(0, closing_, &QWidget::close);
  }

 private:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    // A timer may open a box over the job, and that must be answerable.
    if (QApplication::activeModalWidget() != modal_at_start_) return false;

    switch (event->type()) {
      case QEvent::Close:
        if (!receiver->isWidgetType()) return false;
        closing_ = static_cast<QWidget*>(receiver);
        event->ignore();
        return true;
      // Releases pass, or a button that was down when the job began would stay down.
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::ContextMenu:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::Drop:
        return true;
      default:
        return false;
    }
  }

  const QWidget* const modal_at_start_ = QApplication::activeModalWidget();
  QPointer<QWidget> closing_;
};

}  // namespace

void ThreadedJobRunner::Execute(const std::function<void(Progress&)>& job) {
  Progress progress;
  if (QThread::currentThread() != qApp->thread()) return job(progress);  // a job within a job

  const InputBarrier barrier;
  QEventLoop loop;
  QTimer glance;
  QObject::connect(&glance, &QTimer::timeout, [&] { on_progress(progress.Percent()); });
  glance.start(50);

  std::packaged_task<void(Progress&)> task(job);
  std::future<void> outcome = task.get_future();
  std::jthread worker([&] {
    task(progress);
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  worker.join();
  on_progress(0);
  outcome.get();
}

}  // namespace velarion
