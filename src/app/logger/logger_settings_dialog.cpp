/*
 * Builds the dialog from a copy of the settings form, in which the lists store their positions as
 * the user changes them. Steps makes the visible part and HiddenControls a container that is never
 * shown but whose widgets stay connected. A save button passes the form and a settings layout to
 * SaveLoggerSettings and then shows what came back; closing passes the form to
 * CloseLoggerSettings. The speed unit and the user id are not part of this copy: they go straight
 * to the workspace.
 */
#include "app/logger/logger_settings_dialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

#include "app/context/window_context.h"
#include "app/qt_text.h"

namespace velarion {
namespace {

constexpr LangKey kInterval{"Sub_Form", "lang_00106", "Time Interval of Log"};
constexpr LangKey kSeconds{"Sub_Form", "lang_00110", "Sec"};
constexpr LangKey kSelectDrive{"Sub_Form", "lang_00112", "Select Drive"};
constexpr LangKey kKilometres{"Sub_Form", "lang_00113", "km/hr"};
constexpr LangKey kMiles{"Sub_Form", "lang_00114", "miles/hr"};

// Numbers start at 1 and list positions at 0, so position 4 shows "5".
QStringList CountTo(int last) {
  QStringList numbers;
  for (int number = 1; number <= last; ++number) numbers << QString::number(number);
  return numbers;
}

// Position 0 is kFirstDriveLetter, and each further position is the next letter.
QStringList DriveLetters() {
  QStringList letters;
  for (int i = 0; i < kDriveLetters; ++i) letters << QChar(kFirstDriveLetter + i);
  return letters;
}

// The widgets get their parent when the layout is set on a widget or added to one that is. The
// stretch at the end keeps them together at the left.
QLayout* Row(std::initializer_list<QWidget*> widgets) {
  auto* row = new QHBoxLayout;
  row->setContentsMargins({});
  for (QWidget* widget : widgets) row->addWidget(widget);
  row->addStretch();
  return row;
}

}  // namespace

// form_ is a copy, so the references to its fields that Choice keeps stay valid as long as the
// dialog. The labels made here have no place yet: ReadBack takes the first three and
// HiddenControls the others, which also gives them an owner.
LoggerSettingsDialog::LoggerSettingsDialog(WindowContext& context, const LoggerSettingsForm& form)
    : QDialog(&context.window, Qt::Dialog | Qt::WindowStaysOnTopHint),
      context_(context),
      controls_(context.workspace.language),
      form_(form),
      interval_(controls_.Label("checksec")),
      speed_(controls_.Label("checkspeed")),
      speed_unit_(controls_.Label("Label5")),
      user_id_(controls_.Label("Label7")),
      sleep_on_(controls_.Label("Label13")),
      sleep_off_(controls_.Label("Label14")) {
  setObjectName("TForm17");
  setAttribute(Qt::WA_DeleteOnClose);
  controls_.Bind(LangKey{"Google_Maps", "lang_90175", "Setting Time Interval"},
                 [this](const QString& title) { setWindowTitle(title); });

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(24, 20, 24, 20);
  rows->addLayout(Steps());
  rows->addWidget(HiddenControls());
  // The size is fixed only after both parts are in place, so that it covers them; 385 by 395 is
  // the least it can be.
  setFixedSize(minimumSizeHint().expandedTo({385, 395}));
}

// Qt brings acceptance, rejection and the closing of the visible window through here. The result
// plays no part in what is handed over: CloseLoggerSettings gets the choices as they stand, even
// after a dismissal.
void LoggerSettingsDialog::done(int result) {
  CloseLoggerSettings(context_.workspace, form_);
  QDialog::done(result);
}

QLayout* LoggerSettingsDialog::Steps() {
  QLabel* advice =
      controls_.Label("Label9",
                      LangKey{"Google_Maps", "lang_90165",
                              "Select the drive letter used by your GPS Data Logger Device"},
                      "note");
  advice->setWordWrap(true);
  // Without a logger the button for layout A is made, though disabled. A logger of layout C gets
  // it too, as the button for C is among the hidden controls.
  const bool layout_b = form_.logger && form_.logger->layout == SettingsLayout::kB;
  QPushButton* save = layout_b ? SaveButton("Button1", SettingsLayout::kB)
                               : SaveButton("SavelogPara", SettingsLayout::kA);

  auto* grid = new QGridLayout;
  grid->addWidget(controls_.Label("", "1.", "heading"), 0, 0);
  grid->addWidget(controls_.Label("timelog", kInterval, "heading"), 0, 1);
  grid->addLayout(Row({Choice("secCB1", kInterval, CountTo(kLongestLogInterval), form_.interval),
                       controls_.Label("logseclab", kSeconds)}),
                  1, 1);
  grid->addWidget(controls_.Label("", "2.", "heading"), 3, 0);
  grid->addWidget(controls_.Label("Label2", kSelectDrive, "heading"), 3, 1);
  grid->addWidget(advice, 4, 1);
  grid->addLayout(Row({DriveChoice()}), 5, 1);
  grid->addWidget(controls_.Label("Label10", "3.", "heading"), 7, 0);
  grid->addLayout(Row({save}), 7, 1);
  grid->addWidget(ReadBack(), 8, 1);
  grid->setColumnStretch(1, 1);
  // No widget stands in rows 2, 6 and 9; they share the spare height and so set the three steps
  // apart.
  for (const int gap : {2, 6, 9}) grid->setRowStretch(gap, 1);
  return grid;
}

// Every letter is listed, so that a position in the list stays a letter, but only those that
// stand for a removable volume can be chosen.
QComboBox* LoggerSettingsDialog::DriveChoice() {
  QComboBox* list = Choice("disk", kSelectDrive, DriveLetters(), form_.drive);
  // A combo box has a QStandardItemModel unless it is given another model, and the cast relies on
  // that.
  auto* letters = qobject_cast<QStandardItemModel*>(list->model());
  for (int position = 0; position < kDriveLetters; ++position) {
    // Disabling an item only stops the user from picking it. If form_.drive is a letter that is
    // not offered, the list still shows it.
    letters->item(position)->setEnabled(form_.Offers(position));
  }
  return list;
}

QWidget* LoggerSettingsDialog::ReadBack() {
  read_back_ = new QWidget;
  read_back_->setLayout(Row({interval_, controls_.Label("Label1", kSeconds), speed_, speed_unit_}));
  QSizePolicy keeps_its_room = read_back_->sizePolicy();
  // The row keeps its room while hidden, so the steps above do not move when Save hides it and
  // shows it again.
  keeps_its_room.setRetainSizeWhenHidden(true);
  read_back_->setSizePolicy(keeps_its_room);
  read_back_->hide();
  return read_back_;
}

// The settings that this dialog does not offer. They keep their stored or default values.
QWidget* LoggerSettingsDialog::HiddenControls() {
  QStringList thresholds;
  for (const int speed : kSpeedThresholds) thresholds << QString::number(speed);
  QComboBox* kilometres = Choice("speedCB1", kKilometres, thresholds, form_.speed_in_kilometres);
  QComboBox* miles = Choice("speedCB2", kMiles, thresholds, form_.speed_in_miles);
  for (QComboBox* list : {kilometres, miles}) {
    // This replaces the state set by Choice, which asks only for a logger: a logger with a fixed
    // speed keeps both threshold lists disabled.
    list->setEnabled(form_.logger && !form_.logger->fixed_speed);
  }

  SpeedUnit& speed_unit = context_.workspace.options.speed_unit;
  QComboBox* unit =
      controls_.List("RadioGroup1", LangKey{"Google_Maps", "lang_90164", "Speed threshold setting"},
                     {LangKey{"Google_Maps", "lang_90085", "km/hr"},
                      LangKey{"Google_Maps", "lang_90086", "miles/hr"}});
  // The position is cast to SpeedUnit and back, so the two captions must stay in the order of the
  // enum. The index is set before the signal is connected, so building the list writes nothing.
  unit->setCurrentIndex(static_cast<int>(speed_unit));
  unit->setEnabled(form_.logger.has_value());
  // This is the option that the language page shows too. A change takes effect at once, without a
  // save.
  connect(unit, &QComboBox::currentIndexChanged, this,
          [&speed_unit](int index) { speed_unit = static_cast<SpeedUnit>(index); });

  auto* delete_tracks = new QCheckBox("是否刪除GPS路徑檔");
  delete_tracks->setObjectName("CheckBox1");
  connect(delete_tracks, &QCheckBox::toggled, this, [this](bool on) { form_.delete_tracks = on; });

  auto* hidden = new QWidget;
  // Setting the layout gives all these widgets a parent, so they are freed with the dialog
  // although nobody sees them.
  hidden->setLayout(
      Row({unit, kilometres, miles, UserIdField(),
           Choice("sleepon", "SleepMode On", CountTo(20), form_.sleep_on),
           Choice("sleepoff", "SleepMode Off", CountTo(30), form_.sleep_off), delete_tracks,
           SaveButton("Button2", SettingsLayout::kC), user_id_, sleep_on_, sleep_off_}));
  hidden->hide();
  return hidden;
}

QLineEdit* LoggerSettingsDialog::UserIdField() {
  QLineEdit* field = controls_.Field("Edit1", LangKey{"Google_Maps", "lang_90119", "User ID"});
  field->setMaxLength(kLoggerUserIdLength);
  field->setToolTip(ToQString(context_.workspace.language.LangText(
      "Google_Maps", "lang_90120",
      "輸入範圍： A~Z a~z 1~9 ( ! # $ % & ( ) + , - . ; = @ [ ] ^ _ ' { } ~ ) 最多8個字元")));
  // Each edit goes to the workspace and the field then shows what the workspace holds. Qt emits
  // textEdited for typing but not for setText, so this does not call itself again.
  context_.On(field, &QLineEdit::textEdited, [field, &workspace = context_.workspace] {
    SetLoggerUserId(workspace, field->text().toStdU32String());
    field->setText(ToQString(workspace.logger_user_id));
  });
  return field;
}

// The list keeps a reference to position and writes to it on each change, so the caller must pass
// something that outlives the list, as the fields of form_ do.
QComboBox* LoggerSettingsDialog::Choice(const char* name, const Caption& description,
                                        const QStringList& items, int& position) {
  QComboBox* list = controls_.List(name, description, {});
  list->addItems(items);
  // Adding items to an empty box selects the first one. With the signal connected only afterwards,
  // neither that nor this line can overwrite the stored position.
  list->setCurrentIndex(position);
  list->setMinimumWidth(90);
  list->setEnabled(form_.logger.has_value());
  connect(list, &QComboBox::currentIndexChanged, this,
          [&position](int index) { position = index; });
  return list;
}

QPushButton* LoggerSettingsDialog::SaveButton(const char* name, SettingsLayout layout) {
  QPushButton* button =
      controls_.Button(name, LangKey{"Page1", "lang_10019", "Save Changes"}, "save");
  button->setEnabled(form_.logger.has_value());
  context_.On(button, &QPushButton::clicked, [this, layout] { Save(layout); });
  return button;
}

void LoggerSettingsDialog::Save(SettingsLayout layout) {
  Workspace& workspace = context_.workspace;
  // The old values disappear first, so they are not taken for the result of the save now under
  // way.
  read_back_->hide();
  const LoggerSettings held = SaveLoggerSettings(workspace, form_, layout);

  const SpeedUnit unit = workspace.options.speed_unit;
  interval_->setNum(held.interval);
  // The threshold comes from the form, in the unit now chosen, whereas the interval, the user id
  // and the sleep times come from the returned settings.
  speed_->setNum(form_.SpeedThreshold(unit));
  speed_unit_->setText(ToQString(
      workspace.language.LangText(unit == SpeedUnit::kKilometres ? kKilometres : kMiles)));
  user_id_->setText(ToQString("KD" + StoredLoggerUserId(held.user_id)));
  sleep_on_->setNum(held.sleep_on);
  sleep_off_->setNum(held.sleep_off);
  // Layouts A and B show just the interval and its unit. The user id and the sleep times are
  // filled in as well, but their labels stand in the hidden container.
  for (QLabel* label : {speed_, speed_unit_}) label->setVisible(layout == SettingsLayout::kC);
  read_back_->show();
}

}  // namespace velarion
