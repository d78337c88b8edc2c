/*
 * Holds the pages of the photo layout in a stack and switches between them. Requests arrive
 * through the window's page_asked_for or a click on the tab bar, and both end in Show, which
 * changes the page and then tells the listeners of shown. The page's enum value doubles as its
 * index in the stack, so the order in which the constructor adds the pages must match MainPage.
 */
#include "app/main_window/page_stack.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <array>

#include "app/language/language_page.h"
#include "app/main_window/about_page.h"
#include "app/main_window/chart_page.h"
#include "app/main_window/comment_page.h"
#include "app/main_window/history_page.h"
#include "app/main_window/logo_page.h"
#include "app/main_window/main_window.h"
#include "app/main_window/time_page.h"
#include "app/main_window/web_album_page.h"
#include "app/web/web_view.h"
#include "trip/map/page_file.h"

namespace velarion {
namespace {

// On a screen that is too small for it, a page scrolls and does not widen the window.
QWidget* Scrolling(QWidget* page) {
  // The area takes ownership of the page and stretches it to the room available. It takes no focus
  // itself, so the Tab key goes straight to the fields of the page.
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(page);
  return area;
}

}  // namespace

// The logo page has no title and gets an empty caption.
Caption PageTitle(MainPage page) {
  switch (page) {
    case MainPage::kMap:
      return LangKey{"Google_Maps", "lang_90001", "Google Maps"};
    case MainPage::kHistory:
      return LangKey{"Google_Maps", "lang_90091", "Management"};
    case MainPage::kComment:
      return LangKey{"Sub_Form", "lang_00103", "Advanced"};
    case MainPage::kTimeCorrect:
      return LangKey{"Google_Maps", "lang_90004", "DSC Time"};
    case MainPage::kLogos:
      break;
    case MainPage::kWebAlbums:
      return LangKey{"Google_Maps", "lang_90057", "Photo Sharing "};
    case MainPage::kLanguage:
      return LangKey{"Google_Maps", "lang_90005", "Setting"};
    case MainPage::kAbout:
      return LangKey{"Google_Maps", "lang_90031", "FAQ"};
    case MainPage::kChart:
      return LangKey{"Google_Maps", "lang_90216", "Plot of Speed and Altitude"};
  }
  return {};
}

PageStack::PageStack(MainWindow& window) : stack_(new QStackedWidget) {
  WindowContext& context = window.context();
  setObjectName("PageControl1");
  // The window creates the map; adding it to the stack below makes the stack its parent.
  window.map().setObjectName("CppWebBrowser1");

  // In the order of MainPage.
  stack_->addWidget(&window.map());
  stack_->addWidget(new HistoryPage(context));
  stack_->addWidget(Scrolling(new CommentPage(context)));
  stack_->addWidget(Scrolling(new TimePage(context)));
  stack_->addWidget(Scrolling(new LogoPage(context)));
  stack_->addWidget(Scrolling(new WebAlbumPage(context)));
  stack_->addWidget(Scrolling(new LanguagePage(context)));
  stack_->addWidget(Scrolling(new AboutPage(context)));
  stack_->addWidget(Scrolling(new ChartPage(context)));

  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins({});
  // The tabs call Show, which needs the stack, so the stack is created in the initializer.
  rows->addWidget(HiddenTabs(context));
  rows->addWidget(stack_);
  window.page_asked_for.Add([this](MainPage page) { Show(page); });
  context.AddCommand("direct_run_html",
                     [&workspace = context.workspace] { ShowChosenPage(workspace); });
}

void PageStack::Show(MainPage page) {
  // Switches before notifying, so a listener that asks for the current page gets the new one. The
  // listeners are told even if the page was already shown.
  stack_->setCurrentIndex(static_cast<int>(page));
  shown.Notify(page);
}

MainPage PageStack::current() const { return static_cast<MainPage>(stack_->currentIndex()); }

// Tab indexes are not stack indexes: tab 0 is the history page, and the map, the logos and the
// chart have no tab. A click is therefore translated through kTabbedPages.
QWidget* PageStack::HiddenTabs(WindowContext& context) {
  static constexpr std::array kTabbedPages = {MainPage::kHistory,     MainPage::kComment,
                                              MainPage::kTimeCorrect, MainPage::kWebAlbums,
                                              MainPage::kLanguage,    MainPage::kAbout};
  auto* tabs = new QTabBar;
  tabs->hide();
  for (const MainPage page : kTabbedPages) {
    // The tab is added while the capture is set up, so the binding holds the index of its own tab.
    context.controls.Bind(PageTitle(page), [tabs, index = tabs->addTab({})](const QString& text) {
      tabs->setTabText(index, text);
    });
  }
  // Show does not move the tab bar's selection, so the selected tab may belong to a page that is
  // no longer shown. This signal reports a click on that tab too, which a change of the current
  // tab would not. A click beside the tabs gives -1.
  connect(tabs, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0) Show(kTabbedPages[index]);
  });
  context.AddCommand("Button21", [tabs] { tabs->show(); });
  context.AddCommand("Button20", [tabs] { tabs->hide(); });
  return tabs;
}

}  // namespace velarion
