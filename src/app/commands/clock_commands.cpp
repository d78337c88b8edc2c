/*
 * Adds hidden controls for two settings behind the photos' times: the camera's clock and the time
 * zone of the photos. Each control passes a change to the workspace functions, and each refresh
 * writes the workspace's values back into the controls. The controls therefore hold no state of
 * their own that counts, apart from the daylight saving box, which is not written back.
 */
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <vector>

#include "app/commands/commands.h"
#include "app/main_window/main_window.h"
#include "trip/photos/camera_clock.h"
#include "trip/photos/photo_time_zone.h"

namespace velarion {
namespace {

// Other ways to set the camera's clock than its arrows.
void AddPickers(WindowContext& context) {
  // The date and the time are set separately: a new date goes through SetCameraDate, a new time
  // through SetCameraTimeOfDay.
  Workspace& workspace = context.workspace;
  auto* date = Hidden<QDateEdit>("DateTimePicker1", context.window);
  auto* time = Hidden<QTimeEdit>("DateTimePicker2", context.window);
  auto* calendar = Hidden<QCalendarWidget>("MonthCalendar1", context.window);

  context.On(date, &QDateEdit::dateChanged, [&workspace, date] {
    const QDate picked = date->date();
    SetCameraDate(workspace, {picked.year(), picked.month(), picked.day()});
  });
  context.On(time, &QTimeEdit::timeChanged, [&workspace, time] {
    const QTime picked = time->time();
    SetCameraTimeOfDay(
        workspace, {.hour = picked.hour(), .minute = picked.minute(), .second = picked.second()});
  });
  // A click in the calendar only moves the date field. The field's dateChanged then carries the
  // date to the workspace, just as if it had been typed, and a click on the date already shown
  // changes nothing.
  QObject::connect(calendar, &QCalendarWidget::clicked, date, &QDateEdit::setDate);
  // Shows the camera's clock as it now stands, for instance after ResetTimeOffset. Qt emits the
  // changed signals only when a value really differs.
  context.refreshed.Add([&workspace, date, time](const WindowState&) {
    const CivilTime clock = ToCivil(CameraClock(workspace));
    date->setDate({clock.year, clock.month, clock.day});
    time->setTime({clock.hour, clock.minute, clock.second});
  });
  context.AddCommand("Button8", [&workspace] { ResetTimeOffset(workspace); });
}

void AddPhotoZoneControls(WindowContext& context) {
  Workspace& workspace = context.workspace;
  std::vector<Caption> labels;
  // One label for each zone, in the table's order, so that an index in the list is also a row of
  // TimeZoneTable. Sorting or filtering the labels would make ChoosePhotoTimeZone pick another
  // zone.
  for (const TimeZone& zone : TimeZoneTable()) labels.emplace_back(zone.Label());
  QComboBox* zones = Hidden(context.controls.List("ComboBox1", {}, labels), context.window);
  auto* use_zone = Hidden<QCheckBox>("CheckBox5", context.window);
  auto* daylight_saving = Hidden<QCheckBox>("CheckBox9", context.window);
  context.controls.Bind(
      LangKey{"Sub_Form", "lang_00104", "The present Daylight Saveing Time setting"},
      [daylight_saving](const QString& text) { daylight_saving->setText(text); });

  context.On(zones, &QComboBox::currentIndexChanged,
             [&workspace, zones] { ChoosePhotoTimeZone(workspace, zones->currentIndex()); });
  // Summer time is taken from the track's own date, so the second box only rebuilds the times.
  for (QCheckBox* box : {use_zone, daylight_saving}) {
    // Both boxes send the state of use_zone, whichever of them was toggled.
    context.On(box, &QCheckBox::toggled,
               [&workspace, use_zone] { UsePhotoTimeZone(workspace, use_zone->isChecked()); });
  }
  context.refreshed.Add([&options = workspace.options, zones, use_zone](const WindowState&) {
    zones->setCurrentIndex(options.photo_zone_row);
    use_zone->setChecked(options.use_photo_time_zone);
  });
}

}  // namespace

void AddClockCommands(MainWindow& window) {
  AddPickers(window.context());
  AddPhotoZoneControls(window.context());
}

}  // namespace velarion
