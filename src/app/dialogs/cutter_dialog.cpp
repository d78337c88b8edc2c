/*
 * Runs the track cutter, with a column of modes and commands beside a map page in an embedded web
 * view. Dialog and page talk through the page's elements: the dialog writes the chosen mode into
 * one and clicks another, and Run reads the marks back from the page's inputs. Run and Restore go
 * through the TrackCutter, and the redraw after them writes the page anew and loads it. Run stays
 * disabled until that load has ended.
 */
#include "app/dialogs/cutter_dialog.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "app/context/window_context.h"
#include "app/web/page_elements.h"
#include "app/web/web_view.h"
#include "base/numbers.h"
#include "base/text.h"
#include "trip/cutter/track_cutter.h"
#include "trip/map/page_position.h"

namespace velarion {
namespace {

constexpr int kSideWidth = 230;

// `name` becomes the object name of the mode's radio button; `help` is shown below the buttons
// while the mode is chosen.
struct ModeChoice {
  const char* name;
  LangKey caption;
  LangKey help;
};

constexpr LangKey kStretchHelp{"Cutter", "lang_10114",
                               "Click Start Point and End Point, and drag each mark to the track."};

// In the order of CutMode.
constexpr std::array<ModeChoice, 5> kModes = {{
    {"DeleteStretch", {"Cutter", "lang_10101", "Delete a stretch"}, kStretchHelp},
    {"KeepStretch", {"Cutter", "lang_10102", "Keep only a stretch"}, kStretchHelp},
    {"StraightenStretch", {"Cutter", "lang_10103", "Straighten a stretch"}, kStretchHelp},
    {"DeletePoints",
     {"Cutter", "lang_10104", "Delete single points"},
     {"Cutter", "lang_10115", "Click each point that is to go. Click its mark to keep it."}},
    {"DeleteCircle",
     {"Cutter", "lang_10105", "Delete inside a circle"},
     {"Cutter", "lang_10116", "Click Range, and drag the centre and the edge of the circle."}},
}};

// Each of the two inputs holds a number, or a list of them with commas.
void AddMarks(Cut& cut, WebView& map, const std::string& name) {
  // The two lists are paired by index and a surplus is ignored: three latitudes with two
  // longitudes give at most two marks. A pair that does not parse is skipped, and the later ones
  // still count.
  const std::string latitude_list = ReadElementValue(map, name + "_Lat");
  const std::string longitude_list = ReadElementValue(map, name + "_Lon");
  const auto latitudes = Split(latitude_list, ',');
  const auto longitudes = Split(longitude_list, ',');
  for (size_t i = 0; i < std::min(latitudes.size(), longitudes.size()); ++i) {
    if (const auto mark = ParsePagePosition(latitudes[i], longitudes[i]))
      cut.marks.push_back(*mark);
  }
}

// The page empties the inputs of the other modes.
Cut MarkedCut(WebView& map, CutMode mode) {
  // A radius that is not a number becomes 0.
  Cut cut = {.mode = mode, .radius = ParseNumber(ReadElementValue(map, "Circle_rate")).value_or(0)};
  // The order of these names fixes the order in Cut::marks: marks from S come before those from E,
  // whichever the user set first.
  for (const char* name : {"S", "E", "Jump", "Circle"}) AddMarks(cut, map, name);
  return cut;
}

class CutterDialog final : public QDialog {
 public:
  CutterDialog(WindowContext& context, TrackCutter& cutter)
      : QDialog(&context.window),
        context_(context),
        cutter_(cutter),
        controls_(context.workspace.language),
        map_(new WebView(context.workspace.launcher)) {
    setObjectName("TCutMap");
    setWindowTitle(context.actions.cut_track->text());
    resize(context.window.size() * 0.9);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(SideColumn());
    // The view was made without a parent; the layout hands it to the dialog, which deletes it.
    columns->addWidget(map_, 1);
    // Comes last because the load handler uses help_ and run_, which SideColumn makes, and before
    // Redraw loads the first page, so that its end is noticed.
    WireMap();
  }

  void Redraw() {
    map_->ShowFile(cutter_.WritePages());
    // The new page has no marks to read until it has loaded; on_loaded enables Run again.
    run_->setEnabled(false);
  }

 private:
  QLayout* SideColumn() {
    auto* rows = new QVBoxLayout;
    // The ids count up along kModes, so a button's id is both its index there and its CutMode:
    // DeletePoints, the fourth entry, has id 3. The help text, the page and Run all rely on this.
    for (int id = 0; const ModeChoice& mode : kModes) {
      auto* choice = new QRadioButton(Caption(mode.caption).In(context_.workspace.language));
      choice->setObjectName(mode.name);
      // One mode is chosen from the start, so checkedId() is not -1 when it is used as an index.
      choice->setChecked(id == 0);
      modes_.addButton(choice, id++);
      rows->addWidget(choice);
    }
    connect(&modes_, &QButtonGroup::idClicked, this, &CutterDialog::ShowMode);

    help_ = controls_.Label("Help", kStretchHelp, "note");
    help_->setWordWrap(true);
    help_->setFixedWidth(kSideWidth);
    rows->addSpacing(8);
    rows->addWidget(help_);
    rows->addStretch();

    run_ = AddButton(*rows, "Run", {"Cutter", "lang_10106", "Run"}, "scissors", [this] {
      // Without a successful cut there is no redraw, so the page keeps the user's marks.
      if (cutter_.Run(MarkedCut(*map_, static_cast<CutMode>(modes_.checkedId())))) Redraw();
    });
    AddButton(*rows, "Restore", {"Cutter", "lang_10107", "Restore"}, "undo-2", [this] {
      cutter_.Restore();
      Redraw();
    });
    AddButton(*rows, "Save", {"Cutter", "lang_10108", "Save"}, "save", [this] { cutter_.Save(); });
    AddButton(*rows, "Close", {"Cutter", "lang_10109", "Close"}, "x", [this] { close(); });
    return rows;
  }

  QPushButton* AddButton(QLayout& rows, const char* name, LangKey caption, std::string_view icon,
                         WindowContext::Command command) {
    QPushButton* button = controls_.Button(name, caption, icon);
    // Push buttons in a QDialog are auto-default otherwise, and the Enter key could then press one
    // such as Run.
    button->setAutoDefault(false);
    context_.On(button, &QPushButton::clicked, std::move(command));
    rows.addWidget(button);
    return button;
  }

  void WireMap() {
    Prompts& prompts = context_.workspace.prompts;
    map_->setObjectName("CppWebBrowser1");
    controls_.Describe(map_, LangKey{"Google_Maps", "lang_90001", "Google Maps"});
    map_->on_alert = [&prompts](const std::string& text) { prompts.Show({text}); };
    map_->on_confirm = [&prompts](const std::string& text) { return prompts.AskYesNo(text, {}); };
    // The written pages are needed only until they are loaded. The fresh page does not know the
    // mode yet, so it is sent before Run is enabled.
    map_->on_loaded = [this] {
      cutter_.RemovePages();
      ShowMode();
      run_->setEnabled(true);
    };
  }

  // Serves both a click on a mode and the end of a load. The mode has to be in the page's element
  // before the click, which makes the page act on it.
  void ShowMode() {
    help_->setText(Caption(kModes[modes_.checkedId()].help).In(context_.workspace.language));
    SetElementValue(*map_, "ChooseMode", modes_.checkedId());
    ClickElement(*map_, "ClickButton");
  }

  WindowContext& context_;
  TrackCutter& cutter_;
  Controls controls_;
  WebView* map_;
  QButtonGroup modes_;
  QLabel* help_ = nullptr;
  QPushButton* run_ = nullptr;
};

}  // namespace

void RunCutter(WindowContext& context) {
  // Declared before the dialog, which holds a reference to it. It is closed only after exec() has
  // returned, when no command of the dialog can reach it any more.
  TrackCutter cutter(context.workspace);
  CutterDialog dialog(context, cutter);
  dialog.Redraw();
  dialog.exec();
  cutter.Close();
}

}  // namespace velarion
