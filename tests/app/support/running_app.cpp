/*
 * Finds and works the controls of live Qt windows, and runs the whole application against a local
 * service. RunningApp writes the settings file when it is built, and Start creates the application
 * that reads from that folder; before Start there is no window to ask for. Clicks are delivered
 * synchronously, so one that opens a modal dialog does not return until the dialog closes. The
 * answer to such a dialog therefore has to be set up with WhenShown before the click.
 */
#include "app/support/running_app.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <stdexcept>

#include "app/web/web_view.h"

namespace velarion {

using namespace std::chrono_literals;

// A match in the window itself, or an object that is no widget, such as an action, is returned at
// once. A match in another window is only remembered, the first one found, and used when the
// search ends without a better one.
QObject& FindObject(const QWidget& window, const QMetaObject& type, const char* name) {
  QObject* found = nullptr;
  for (QObject* object : window.findChildren<QObject*>(name)) {
    // An object with the right name but another type is passed over, which is what makes the
    // static_cast in Find valid.
    if (!type.cast(object)) continue;
    const auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || widget->window() == window.window()) return *object;
    if (!found) found = object;
  }
  if (!found) throw std::logic_error(std::string("No control is named ") + name);
  return *found;
}

void Click(const QWidget& window, const char* name) {
  auto& button = Find<QAbstractButton>(window, name);
  // A failed assertion leaves only this function; the caller goes on unless it checks for the
  // failure itself.
  ASSERT_TRUE(button.isVisible()) << name;
  ASSERT_TRUE(button.isEnabled()) << name;
  button.click();
}

void ClickCell(QTableView& table, int row, int column) {
  const QModelIndex cell = table.model()->index(row, column);
  // visualRect answers in viewport coordinates for the current scroll position, so the scrolling
  // has to come first or the click could land outside the viewport.
  table.scrollTo(cell);
  QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(cell).center());
}

void DoubleClickCell(QTableView& table, int row, int column) {
  ClickCell(table, row, column);
  const QPoint place = table.visualRect(table.model()->index(row, column)).center();
  QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, place);
}

void ChooseTrackRow(QWidget& chooser, int row) {
  Click(chooser, "Button1");
  ASSERT_TRUE(chooser.isVisible()) << "nothing is ticked yet";
  Find<QTreeWidget>(chooser, "ListView1").topLevelItem(row)->setCheckState(0, Qt::Checked);
  Click(chooser, "Button1");
}

QWidget* ShownWindow(const char* name) {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible() && window->objectName() == name) return window;
  }
  return nullptr;
}

void Screenshot(QWidget& window, const std::string& name) {
  const QString folder = qEnvironmentVariable("VELARION_SCREENSHOTS");
  if (folder.isEmpty()) return;
  // The half second lets pending painting finish, and is spent only when screenshots are asked
  // for.
  QTest::qWait(500);
  window.grab().save(folder + '/' + ToQString(name) + ".png");
}

// `setup_` is declared after the other members that use `setup`, so the move comes last; the body
// must read `setup_` and no longer `setup`.
RunningApp::RunningApp(AppSetup setup)
    : folders{.program = folder / "program", .shipped = Folders::OfUser().shipped},
      service(setup.service_environment),
      waits{.probe = 30s,
            .first_run_step = 0ms,
            .wait_box_tick = 0ms,
            .wait_box_hold = 0ms,
            .update_notice = 0ms,
            .web_time = 1h},
      setup_(std::move(setup)) {
  IniDocument settings(service.SettingsText() + setup_.settings);
  if (setup_.professional) settings.Set("Generate", "ChooseMode", "1");
  if (!setup_.first_run) {
    settings.Set("Info", "setLanguage", "1");
    settings.Set("Info", "setSec", "1");
  }
  folder.Write(folders.settings_file(), settings.Text());
}

RunningApp::~RunningApp() = default;

RunningApp& RunningApp::Start() {
  // The old application is destroyed first. Assigning alone would build the new one while the old
  // one still existed, both on the same folder.
  application_.reset();
  application_ =
      std::make_unique<Application>(Installation{setup_.edition, folders, setup_.formats},
                                    Desktop{prompts, clock, launcher}, waits);
  workspace().volumes = [volumes = setup_.volumes] { return volumes; };
  application_->Start(setup_.track_file);

  // Timers and waiting commands each keep their order, so this comes after the first-run step.
  bool settled = false;
  QTimer::singleShot(waits.first_run_step, &window(),
                     [&] { window().context().RunWhenIdle([&] { settled = true; }); });
  EXPECT_TRUE(WaitFor([&] { return settled; }));
  return *this;
}

void RunningApp::Close() {
  window().close();
  EXPECT_TRUE(WaitFor([&] { return !window().isVisible(); }));
}

// Polls every 5 ms, which also works inside a modal dialog because its nested event loop runs
// timers too. `name` is kept as a bare pointer, so it must outlive the wait, as a string literal
// does.
void RunningApp::WhenShown(const char* name, std::function<void(QWidget&)> act) {
  auto* timer = new QTimer(&timers_);
  QObject::connect(timer, &QTimer::timeout, [timer, name, act = std::move(act)] {
    QWidget* shown = ShownWindow(name);
    if (!shown) return;
    // Stopped before `act` runs: if `act` entered an event loop of its own, the timer would fire
    // again and call it a second time.
    timer->stop();
    act(*shown);
  });
  timer->start(5);
}

void RunningApp::WaitForMap() {
  ASSERT_TRUE(WaitFor([&] { return window().map().loaded(); }));
  EXPECT_THAT(window().map().script_errors(), testing::IsEmpty());
}

}  // namespace velarion
