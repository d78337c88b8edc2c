#include "app/main_window/chart_page.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <array>

#include "app/context/window_context.h"
#include "app/main_window/page_stack.h"

namespace velarion {
namespace {

struct ValueBox {
  const char* label;
  const char* field;
  LangKey caption;
};

constexpr std::array<ValueBox, 5> kValueBoxes = {{
    {"Label22", "Edit7", LangKey{"Html_Dlg", "lang_30009", "DateTime"}},
    {"Label23", "Edit8", LangKey{"Grid_Dlg", "lang_00203", "Latitude"}},
    {"Label24", "Edit9", LangKey{"Grid_Dlg", "lang_00204", "Longitude"}},
    {"Label25", "Edit10", LangKey{"Grid_Dlg", "lang_00209", "Altitude(m)"}},
    {"Label26", "Edit11", LangKey{"Grid_Dlg", "lang_00208", "Speed(km/hr)"}},
}};

}  // namespace

ChartPage::ChartPage(WindowContext& context) {
  Controls& controls = context.controls;
  setObjectName("suiTabSheet1");

  auto* values = new QVBoxLayout;
  values->setSpacing(3);
  for (const ValueBox& box : kValueBoxes) {
    QLineEdit* field = controls.Field(box.field, box.caption);
    field->setReadOnly(true);
    field->setFixedSize(140, 25);
    values->addWidget(controls.Label(box.label, box.caption, "note"));
    values->addWidget(field);
    values->addSpacing(9);
  }
  values->addStretch();

  QLabel* chart = controls.Label("Chart", PageTitle(MainPage::kChart), "preview");
  chart->setAlignment(Qt::AlignCenter);

  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins({});
  columns->addLayout(values);
  columns->addWidget(chart, 1);
}

}  // namespace velarion
