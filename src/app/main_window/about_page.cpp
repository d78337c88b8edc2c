#include "app/main_window/about_page.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/context/window_context.h"
#include "app/look/icons.h"

namespace velarion {

AboutPage::AboutPage(WindowContext& context) {
  constexpr QSize kPictureSize{431, 244};
  const MainActions& actions = context.actions;
  setObjectName("About");

  auto* picture = new QLabel;
  picture->setPixmap(Picture("splash", kPictureSize));

  auto* rows = new QVBoxLayout(this);
  rows->setSpacing(10);
  rows->addStretch(1);
  rows->addWidget(picture, 0, Qt::AlignCenter);
  for (QPushButton* link :
       {Controls::Button("Link_FAQ", actions.open_faq), Controls::Button("Aboutbtn", actions.about),
        Controls::Button("Button24", actions.open_maker_site),
        Controls::Button("Button25", actions.open_service_site)}) {
    link->setFixedSize(kPictureSize.width(), 40);
    link->setIconSize({20, 20});
    rows->addWidget(link, 0, Qt::AlignCenter);
  }
  rows->addStretch(2);
}

}  // namespace velarion
