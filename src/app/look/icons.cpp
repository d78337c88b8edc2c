/*
 * Turns SVG resources into icons, flags and pictures. Icon takes its shapes from one shared
 * sprite, wraps them in an SVG of the wanted colour and renders this at several sizes; Flag and
 * Picture each render a file of their own. All of them end in Render, which draws nothing for
 * empty data, so a missing flag or picture comes out transparent instead of failing.
 */
#include "app/look/icons.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "app/qt_text.h"

namespace velarion {
namespace {

QByteArray ReadResource(const QString& path) {
  QFile file(path);
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

QPixmap Render(const QByteArray& svg, QSize size, double scale) {
  // The pixmap is made in device pixels: 100 by 50 at a scale of 1.5 gives 150 by 75. The ratio is
  // set only after painting, so that the drawing fills them all and the result still measures 100
  // by 50.
  QPixmap pixmap(size * scale);
  pixmap.fill(Qt::transparent);
  {
    // The painter has to finish before the pixmap is returned, hence the block around it.
    QPainter painter(&pixmap);
    QSvgRenderer(svg).render(&painter);
  }
  pixmap.setDevicePixelRatio(scale);
  return pixmap;
}

// The drawing commands of one icon; empty when the sprite has none of that name.
QByteArray IconShapes(std::string_view name) {
  static const QByteArray sprite = ReadResource(":/icons/sprite.svg");
  // The closing quote is part of the search, so that a name does not match a longer one that
  // begins with it.
  const qsizetype symbol = sprite.indexOf("<symbol id=\"" + ToQString(name).toUtf8() + '"');
  if (symbol < 0) return {};
  const qsizetype begin = sprite.indexOf('>', symbol) + 1;
  const QByteArray shapes = sprite.mid(begin, sprite.indexOf("</symbol>", begin) - begin);

  // An icon's older name is kept as <use href="#newer-name" />.
  if (!shapes.contains("<use ")) return shapes;
  // From <use href="#pin" /> the first section leaves pin" /> and the second pin, which is then
  // looked up in turn. Names must not refer to each other in a circle, or this would not end.
  return IconShapes(QString(shapes).section('#', 1).section('"', 0, 0).toStdString());
}

QByteArray IconSvg(const QByteArray& shapes, QColor color) {
  // currentColor takes the value of the color attribute, so shapes that use it follow the given
  // colour too. The colour's name is #rrggbb, without its alpha.
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" )"
         R"(stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round" )"
         R"(stroke="currentColor" color=")" +
         color.name().toLatin1() + "\">" + shapes + "</svg>";
}

}  // namespace

QIcon Icon(std::string_view name, QColor color) {
  constexpr QColor kDisabledColor{0xA9, 0xB6, 0xBF};
  const QByteArray shapes = IconShapes(name);
  QIcon icon;
  // An unknown name gives a null icon, not a blank picture.
  if (shapes.isEmpty()) return icon;
  for (const int side : {16, 20, 24, 64}) {
    icon.addPixmap(Render(IconSvg(shapes, color), {side, side}, 1), QIcon::Normal);
    // With a pixmap of its own for the disabled state, Qt does not derive a greyed one.
    icon.addPixmap(Render(IconSvg(shapes, kDisabledColor), {side, side}, 1), QIcon::Disabled);
  }
  return icon;
}

QIcon Flag(std::string_view country) {
  // At 128 by 96 a flag has the same 4:3 shape as the 56 by 42 and 80 by 60 at which the language
  // buttons show it.
  QPixmap flag = Render(ReadResource(":/flags/" + ToQString(country) + ".svg"), {128, 96}, 1);
  {
    // White fields need an edge on a white button.
    QPainter painter(&flag);
    // The pen is centred on the border of the pixmap, so about half of its width of 4 is cut off.
    painter.setPen(QPen(QColor(0, 0, 0, 60), 4));
    painter.drawRect(flag.rect());
  }
  return flag;
}

QPixmap Picture(std::string_view name, QSize size) {
  return Render(ReadResource(":/pictures/" + ToQString(name) + ".svg"), size,
                qApp->devicePixelRatio());
}

}  // namespace velarion
