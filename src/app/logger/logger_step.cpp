/*
 * Connects the serial logger to its controls. Actions call into logger_, a repeating timer calls
 * its Tick while the link is up, and news from a tick is handled later, outside the timer's
 * handler. ShowControls runs on each refresh and derives what is enabled from the link, while
 * ShowReadings also runs on every tick to keep the numbers and the progress moving. Port, rate and
 * dump type are kept in the workspace's options as list positions.
 */
#include "app/logger/logger_step.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/context/window_context.h"
#include "app/qt_text.h"

namespace velarion {
namespace {

constexpr int kPorts = 255;
constexpr LangKey kComPort{"Page1", "lang_10004", "Com Port"};
constexpr LangKey kDownload{"Page1", "lang_10017", "Download"};

}  // namespace

// PortList runs among the initializers and uses context_, so context_ must stay declared before
// port_.
LoggerStep::LoggerStep(WindowContext& context)
    : context_(context),
      logger_(context.workspace, context.waits.logger_link),
      link_(context.AddAction("Button_Link_t")),
      erase_only_(context.AddAction("EraseOnly", LangKey{"Page1", "lang_10018", "Erase Only"})),
      download_(context.AddAction("btnEraseLog", kDownload)),
      port_(PortList()),
      buffer_usage_(context.controls.Label("Label_LogBuffer")),
      records_(context.controls.Label("Label_LogAvailable")),
      acknowledge_(context.controls.Label("ACK", {}, "note")),
      progress_(new QProgressBar) {
  Controls& controls = context.controls;
  setObjectName("GroupBox4");
  controls.Bind(Caption("1.") + LangKey{"Page1", "lang_10009", "Download && Erase"},
                [this](const QString& title) { setTitle(title); });
  progress_->setObjectName("ProgressBar2");
  controls.Describe(progress_, kDownload);

  auto* grid = new QGridLayout(this);
  grid->setVerticalSpacing(3);
  grid->addWidget(controls.Label("Label_Port", kComPort), 0, 0);
  grid->addWidget(port_, 0, 1);
  grid->addWidget(Controls::Button("Button_Link", link_), 1, 0);
  grid->addWidget(Controls::Button("btnDumplog", erase_only_), 1, 1);
  grid->addWidget(
      controls.Label("Label_LogBufferTxt", LangKey{"Page1", "lang_10011", "Buffer usage"}), 2, 0);
  grid->addWidget(buffer_usage_, 2, 1);
  grid->addWidget(
      controls.Label("Label_LogAvailableTxt", LangKey{"Page1", "lang_10012", "Available Point"}), 3,
      0);
  grid->addWidget(records_, 3, 1);
  grid->addWidget(progress_, 4, 0, 1, 2);
  grid->addWidget(acknowledge_, 5, 0, 1, 2);

  context.Handle(link_, [this] {
    // The timer starts after a disconnect too, or after a connection that failed; the next tick
    // then finds the link down, stops the timer and brings the readings up to date.
    logger_.ToggleLink();
    ticks_.start(context_.waits.logger_link.tick);
  });
  context.Handle(erase_only_, [this] { logger_.EraseOnly(); });
  context.Handle(download_, [this] { logger_.Download(); });
  // This sets rate_, which is null until then and which ShowControls dereferences, so it has to
  // come before the first refresh.
  AddHiddenChoices();
  AddHiddenCommands();
  connect(&ticks_, &QTimer::timeout, this, [this] { Tick(); });
  context.refreshed.Add([this](const WindowState&) { ShowControls(); });
  context.closing.Add([this] {
    // ToggleLink would open a link that is down, hence the test.
    if (logger_.link().IsUp()) logger_.ToggleLink();
  });
}

// The option holds the position and not the port number: 0 is COM1 and 4 is COM5. The signal is
// connected after the list is filled, because the first item added becomes the current one and
// would otherwise replace the stored port.
QComboBox* LoggerStep::PortList() {
  QComboBox* list = context_.controls.List("PortBox", kComPort, {});
  for (int number = 1; number <= kPorts; ++number) list->addItem(QString("COM%1").arg(number));
  context_.On(list, &QComboBox::currentIndexChanged,
              [this, list] { context_.workspace.options.com_port = list->currentIndex(); });
  return list;
}

void LoggerStep::AddHiddenChoices() {
  // Binds an option to a list in both directions by casting between value and position, so the
  // items must follow the order of the option's values. The option is held by reference and must
  // outlive the list.
  const auto add = [this]<typename Option>(const char* name, const Caption& description,
                                           const std::vector<Caption>& items, Option& option) {
    QComboBox* list = Hidden(context_.controls.List(name, description, items), *this);
    context_.On(list, &QComboBox::currentIndexChanged,
                [list, &option] { option = static_cast<Option>(list->currentIndex()); });
    context_.refreshed.Add(
        [list, &option](const WindowState&) { list->setCurrentIndex(static_cast<int>(option)); });
    return list;
  };
  Options& options = context_.workspace.options;
  std::vector<Caption> rates;
  rates.reserve(std::size(kBaudRates));
  // The position in this list is the index into kBaudRates, and that index is what the option
  // stores.
  for (const int rate : kBaudRates) rates.emplace_back(std::to_string(rate));
  rate_ = add("RateBox", LangKey{"Page1", "lang_10005", "BaudRate"}, rates, options.baud_rate);
  add("Radio_DumpType1", kDownload,
      {LangKey{"Page1", "lang_10013", "All Data"},
       LangKey{"Page1", "lang_10014", "Divided by Date"},
       LangKey{"Page1", "lang_10015", "Divide by Tag"}},
      options.dump_type);
}

void LoggerStep::AddHiddenCommands() {
  QAction* erase_after = context_.AddAction(
      "chk_EraseLog", LangKey{"Page1", "lang_10016", "Erase if download finished"});
  erase_after->setCheckable(true);
  context_.Handle(erase_after,
                  [=, this] { logger_.erase_after_download = erase_after->isChecked(); });

  // Once started, it downloads as soon as the logger has told its status.
  auto* automatic = new QTimer(this);
  automatic->setObjectName("Timer2");
  automatic->setInterval(context_.waits.logger_link.before_automatic_download);
  context_.On(automatic, &QTimer::timeout, [=, this] {
    // Until there is a status, the timer goes on and asks again at the next interval.
    if (!logger_.link().status()) return;
    // It stops before the download begins, so one start of the timer leads to one download.
    automatic->stop();
    context_.workspace.status = {.kind = StatusKind::kDownloadStarted};
    logger_.Download();
  });
}

// Polls the logger once. Readings are refreshed on the spot, but anything that may need an answer
// from the user is put off until this handler has returned.
void LoggerStep::Tick() {
  const LoggerLink& link = logger_.link();
  // The link is read at each call, so the same lambda gives the state before and after the tick.
  const auto state = [&link] { return std::pair(link.IsUp(), link.IsReady()); };
  const auto before = state();
  const LinkNews news = logger_.Tick();
  if (!link.IsUp()) ticks_.stop();
  ShowReadings();
  // A change of state counts even without news: if a link that was up and ready drops, the pair
  // goes from (true, true) to (false, false) and is passed on.
  if (news == LinkNews{} && state() == before) return;

  // Qt does not fire a timer again while its handler is waiting for the user.
  QTimer::singleShot(
      0, this, [this, news] { context_.RunWhenIdle([this, news] { logger_.Handle(news); }); });
}

void LoggerStep::ShowControls() {
  const LoggerLink& link = logger_.link();
  const Workspace& workspace = context_.workspace;
  link_->setText(ToQString(link.IsUp()
                               ? workspace.language.LangText("Page1", "lang_10007", "Disconnect")
                               : workspace.language.LangText("Page1", "lang_10006", "Connect")));
  link_->setEnabled(!link.IsDownloading());
  erase_only_->setEnabled(logger_.CanEraseOnly());
  download_->setEnabled(link.IsReady());
  // Port and rate can be changed only while the link is down.
  port_->setEnabled(!link.IsUp());
  rate_->setEnabled(!link.IsUp());
  port_->setCurrentIndex(workspace.options.com_port);
  // This only ever disables the action. Whatever enables it during a refresh must run earlier, or
  // it would undo this.
  if (!logger_.CanOpenTrack()) context_.actions.open_track->setEnabled(false);

  const std::optional<DateTime>& time = logger_.last_acknowledge();
  acknowledge_->setVisible(time.has_value());
  if (time) {
    acknowledge_->setText(
        ToQString(workspace.language.LangText("String", "lang_60024", "Target Reply at") + ' ' +
                  workspace.formats.Time(*time)));
  }
  ShowReadings();
}

// It touches nothing but the two labels and the bar, which makes it cheap enough for every tick.
// Without a link the record count reads 0.
void LoggerStep::ShowReadings() {
  buffer_usage_->setText(ToQString(logger_.BufferUsageText()));
  records_->setNum(logger_.link().IsUp() ? logger_.link().downloaded_records() : 0);
  progress_->setValue(logger_.DownloadPercent());
}

}  // namespace velarion
