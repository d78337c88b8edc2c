/*
 * Builds the bar above the pages and keeps its buttons in line with the page shown and the state
 * of the window. A click on a page button goes to the page stack, whose shown event then sets the
 * checks of the page buttons. Visibility is decided at each refresh: single buttons follow the
 * professional mode, while the tool bar follows tools_revealed_, which is never reset.
 */
#include "app/main_window/top_bar.h"

#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QToolButton>

#include "app/context/window_context.h"
#include "app/main_window/mode_list.h"
#include "app/main_window/page_stack.h"

namespace velarion {
namespace {

// Hidden buttons take no room in the layout. The page bar needs 9 * 41 + 8 * 2 = 385 pixels with
// its nine buttons, and 4 * 41 + 3 * 2 = 170 with the four that the basic mode keeps.
QWidget* ButtonRow(const char* name, std::initializer_list<QToolButton*> buttons) {
  auto* bar = new QWidget;
  bar->setObjectName(name);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins({});
  row->setSpacing(2);
  for (QToolButton* button : buttons) {
    button->setFixedSize(41, 31);
    row->addWidget(button);
  }
  return bar;
}

}  // namespace

TopBar::TopBar(WindowContext& context, PageStack& pages) : context_(context), pages_(pages) {
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins({});
  row->addWidget(PageBar());
  row->addStretch();
  row->addWidget(ToolBar());
  row->addWidget(ModeList(context));

  // The chart has a command, but no place in a bar.
  QAction* chart = context.AddAction("SpeedButton20", PageTitle(MainPage::kChart));
  context.Handle(chart, [&pages] { pages.Show(MainPage::kChart); });
  context.refreshed.Add([chart](const WindowState& state) {
    chart->setEnabled(state.professional && state.has_track);
  });
}

QWidget* TopBar::PageBar() {
  const MainActions& actions = context_.actions;
  return ButtonRow("Panel2",
                   {
                       PageButton("SpeedButton2", MainPage::kMap, "map"),
                       PageButton("SpeedButton3", MainPage::kHistory, "folder-clock"),
                       PageButton("SpeedButton4", MainPage::kComment, "message-square-text"),
                       Professional(PageButton("SpeedButton5", MainPage::kTimeCorrect, "clock")),
                       Professional(PageButton("SpeedButton6", MainPage::kLanguage, "settings")),
                       Professional(PageButton("SpeedButton19", MainPage::kWebAlbums, "share-2")),
                       Professional(Controls::IconButton("SpeedButton22", actions.choose_vehicle)),
                       Professional(Controls::IconButton("SpeedButton21", actions.position_photos)),
                       PageButton("SpeedButton7", MainPage::kAbout, "circle-question-mark"),
                   });
}

// The bar appears when the full mode meets a start, a new language or a track, and then stays.
QWidget* TopBar::ToolBar() {
  const MainActions& actions = context_.actions;
  QWidget* bar = ButtonRow(
      "Panel3", {
                    Controls::IconButton("SpeedButton18", actions.restore_upload),
                    Professional(Controls::IconButton("SpeedButton8", actions.cut_track)),
                    Professional(Controls::IconButton("SpeedButton9", actions.to_google_earth)),
                });
  // This handler only records the fact; the bar itself changes at the next refresh.
  context_.language_changed.Add([this](const Language&) {
    tools_revealed_ |= DeriveWindowState(context_.workspace).professional;
  });
  context_.refreshed.Add([this, bar](const WindowState& state) {
    // With the full mode but no track the flag stays as it was. Once a track sets it, a return to
    // the basic mode hides the two professional buttons, but not the bar.
    tools_revealed_ |= state.professional && state.has_track;
    bar->setVisible(tools_revealed_);
  });
  return bar;
}

QToolButton* TopBar::PageButton(const char* name, MainPage page, const char* icon) {
  QToolButton* button = context_.controls.IconButton(name, PageTitle(page), icon);
  button->setCheckable(true);
  button->setChecked(pages_.current() == page);
  context_.On(button, &QToolButton::clicked, [this, page] { pages_.Show(page); });
  // A click toggles a checkable button by itself, so the check is set again from the page shown.
  // For the chart, which has no button here, none stays checked.
  pages_.shown.Add([button, page](MainPage shown) { button->setChecked(shown == page); });
  return button;
}

// Returns the button it was given, so that the call can wrap a button within the list of a row.
QToolButton* TopBar::Professional(QToolButton* button) {
  context_.refreshed.Add(
      [button](const WindowState& state) { button->setVisible(state.professional); });
  return button;
}

}  // namespace velarion
