#include "app/look/theme.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QWidget>

#include "app/look/icons.h"

namespace velarion {
namespace {

class Style final : public QProxyStyle {
 public:
  Style() : QProxyStyle(QStyleFactory::create("Fusion")) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* result) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return 500;
    if (hint == SH_ComboBox_Popup || hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
    return QProxyStyle::styleHint(hint, option, widget, result);
  }

  // Qt's painters read in the program's direction. A control that is set to read left to right,
  // as the path box of a file dialog is, gets its text drawn that way too.
  //
  // Beside its icon, a push button's text is placed on the icon's left in a window that reads
  // right to left, and flush right there: on the screen's right, which the painter would turn
  // to the button's far left.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text, QPalette::ColorRole role) const override {
    const auto* widget = dynamic_cast<const QWidget*>(painter->device());
    if (widget != nullptr && widget->layoutDirection() == Qt::LeftToRight &&
        painter->layoutDirection() == Qt::RightToLeft) {
      flags |= Qt::TextForceLeftToRight;
    }
    if (qobject_cast<const QPushButton*>(widget) != nullptr &&
        painter->layoutDirection() == Qt::RightToLeft && (flags & Qt::AlignRight) != 0) {
      flags |= Qt::AlignAbsolute;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, role);
  }

  // Qt would hide a hint after some seconds; ours stay for as long as the pointer does.
  void polish(QWidget* widget) override {
    widget->setToolTipDuration(1'000'000);
    QProxyStyle::polish(widget);
  }
  using QProxyStyle::polish;
};

QPalette Colors() {
  QPalette palette(Qt::white, QColor(0xEE, 0xF2, 0xF5));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(role, kInkColor);
    palette.setColor(QPalette::Disabled, role, QColor(0x93, 0xA1, 0xAB));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor(0xF6, 0xF9, 0xFA));
  palette.setColor(QPalette::Highlight, kAccentColor);
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::Link, kAccentColor);
  return palette;
}

}  // namespace

void ApplyTheme() {
  QApplication::setApplicationName("Velarion AP");
  QApplication::setWindowIcon(Picture("program_icon", {128, 128}));
  QApplication::setStyle(new Style);
  QApplication::setPalette(Colors());

  QFont font;
  font.setFamilies({"Noto Sans", "Noto Sans CJK TC", "Noto Sans Arabic"});
  font.setPixelSize(12);
  QApplication::setFont(font);

  QFile sheet(":/app/look/theme.qss");
  if (sheet.open(QFile::ReadOnly)) qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

}  // namespace velarion
