/*
 * Lets tests read and operate the web page in a WebView. Questions go to the page as JavaScript
 * through Evaluate, and the answers come back as JSON values that small converters turn into C++
 * structs. Mouse actions are sent as Qt events to the widget that takes the engine's input.
 * Waiting is done by running nested event loops, so the page goes on working meanwhile. TestPage
 * returns from its constructor with the page loaded, but the map may need longer, so call
 * WaitUntilMapIsDrawn before relying on what Map or PixelOf report.
 */
#include "app/support/page_probe.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include "base/files.h"
#include "net/http.h"

namespace velarion {
namespace {

// The ?. ends the whole chain, so this is undefined rather than an error on a page without the
// frame. It is an expression to be pasted into larger scripts.
constexpr std::string_view kMap = "document.querySelector('.map-frame')?.parentNode.shownMap";

// Only a function in parentheses; Map adds the call with the map as argument. An icon's address is
// reduced to its path without the leading slash, so "/Newpic/play0.png" becomes
// "Newpic/play0.png".
constexpr std::string_view kDescribeMap = R"((map => {
  if (!map) return {};
  const place = (at) => [at.lat(), at.lng()];
  const all = (kind) => [...map.overlays].filter((it) => it instanceof google.maps[kind]);
  const shapes = (kind) => all(kind).map((it) => ({
    points: it.getPath().getArray().map(place),
    color: it.layer.options.color,
    weight: it.layer.options.weight,
  }));
  return {
    type: map.getMapTypeId(),
    zoom: map.getZoom(),
    centre: place(map.getCenter()),
    southWest: place(map.getBounds().getSouthWest()),
    northEast: place(map.getBounds().getNorthEast()),
    markers: all('Marker').map((it) => ({
      position: place(it.getPosition()),
      icon: new URL(it.picture.src).pathname.slice(1),
      draggable: it.getDraggable(),
    })),
    lines: shapes('Polyline'),
    polygons: shapes('Polygon'),
    infoWindows: all('InfoWindow').map((it) => ({
      position: place(it.getAnchor().getPosition()),
      text: it.layer.getContent().innerText,
      html: it.layer.getContent().innerHTML,
    })),
  };
}))";

// The timeline knows backgrounds and pictures that are gone again, but no local files.
constexpr std::string_view kRequestedAddresses = R"([...new Set([
  ...performance.getEntriesByType('resource').map((entry) => entry.name),
  ...[...document.images, ...document.scripts].map((element) => element.src),
])].filter((address) => /^(http|file):/.test(address)))";

std::string AsText(const QJsonValue& value) { return value.toString().toStdString(); }
GeoPoint AsPosition(const QJsonValue& pair) { return {pair[0].toDouble(), pair[1].toDouble()}; }

// Page coordinates may be fractions, and toPoint rounds them to the nearest pixel: [99.6, 40.2]
// becomes (100, 40).
QPoint AsPixel(const QVariant& pair) {
  const QJsonValue values = pair.toJsonArray();
  return QPointF(values[0].toDouble(), values[1].toDouble()).toPoint();
}

// The element type is whatever convert returns; the call inside decltype is not carried out. A
// value that is missing or no array gives an empty list.
template <typename Convert>
auto AsList(const QJsonValue& array, Convert convert) {
  std::vector<decltype(convert(array))> list;
  for (const QJsonValue item : array.toArray()) list.push_back(convert(item));
  return list;
}

// The braces fill the struct by position, so the order here must follow that of its members. The
// same holds for AsShape and AsInfoWindow.
ShownMap::Marker AsMarker(const QJsonValue& marker) {
  return {AsPosition(marker["position"]), AsText(marker["icon"]), marker["draggable"].toBool()};
}

ShownMap::Shape AsShape(const QJsonValue& shape) {
  return {AsList(shape["points"], AsPosition), AsText(shape["color"]), shape["weight"].toInt()};
}

ShownMap::InfoWindow AsInfoWindow(const QJsonValue& window) {
  return {AsPosition(window["position"]), AsText(window["text"]), AsText(window["html"])};
}

// A local file only has to exist. An address on the local host is fetched, and any other host
// counts as a failure without a request, so the result does not depend on an outside network.
bool CanBeLoaded(const QUrl& address) {
  if (address.isLocalFile()) return FileExists(address.toLocalFile().toStdString());
  if (address.host() != "127.0.0.1") return false;
  try {
    // The answer is thrown away; what counts is that no NetworkError came. Other exceptions pass
    // through to the caller.
    Fetch({.address = address.toEncoded().toStdString(), .patience = std::chrono::minutes(1)});
    return true;
  } catch (const NetworkError&) {
    return false;
  }
}

}  // namespace

// QTest::qWaitFor sleeps between its looks, and the web engine, which works on this thread, with
// it: a page then takes four times as long to load.
bool WaitFor(const std::function<bool()>& condition) {
  // The condition is looked at before the deadline, so one that already holds returns at once
  // without running the event loop, and one that comes true during the last pause still counts.
  // The limit is checked only between looks, so a slow condition can overrun it.
  const QDeadlineTimer deadline(std::chrono::minutes(1));
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QEventLoop pause;
    QTimer::singleShot(std::chrono::milliseconds(10), &pause, &QEventLoop::quit);
    pause.exec();
  }
  return true;
}

bool ShownMap::Covers(GeoPoint point) const {
  // A point exactly on an edge counts as covered.
  return point.latitude >= south_west.latitude && point.latitude <= north_east.latitude &&
         point.longitude >= south_west.longitude && point.longitude <= north_east.longitude;
}

std::vector<GeoPoint> ShownMap::MarkersWith(std::string_view icon) const {
  std::vector<GeoPoint> positions;
  for (const Marker& marker : markers) {
    if (marker.icon == icon) positions.push_back(marker.position);
  }
  return positions;
}

bool PageProbe::WaitUntilLoaded() {
  return WaitFor([&] { return view_.loaded(); });
}

bool PageProbe::WaitUntil(std::string_view expression) {
  // Boolean makes a plain true or false of any script value, so an object or a non-empty string
  // can serve as a condition. The expression is run again at every look and should therefore
  // change nothing in the page.
  const std::string script = fmt::format("Boolean({})", expression);
  return WaitFor([&] { return Evaluate(script).toBool(); });
}

// Only the tiles of the shown zoom count. Leaflet may keep those of a zoom that the view left
// while they faded in, half transparent beneath the others, until the view next moves.
bool PageProbe::WaitUntilMapIsDrawn() {
  if (!WaitUntilLoaded()) {
    ADD_FAILURE() << "the page never finished loading: " << Text("location.href");
    return false;
  }
  // Each stage that is still missing, by name; empty once the map is drawn.
  const std::string missing = fmt::format(R"((map => {{
      if (!map) return 'no map';
      const outlines = Object.values(map.leaflet._layers)
          .filter((layer) => layer.options.className == 'map-outlines');
      const shown = outlines.flatMap((layer) => Object.values(layer._tiles))
          .filter((tile) => tile.current);
      if (shown.length == 0) return 'no outline tile';
      const waiting = shown.filter((tile) =>
          !tile.active || !tile.el.matches('.leaflet-tile-loaded')).length;
      if (waiting) return waiting + ' of ' + shown.length + ' outline tiles';
      if (document.querySelector('.leaflet-pan-anim, .leaflet-zoom-anim')) return 'moving';
      const pictures = [...document.images].filter((picture) => !picture.complete);
      return pictures.map((picture) => picture.src).join(' ');
    }})({}))",
                                          kMap);
  // The script in missing includes its own call, so it serves twice: compared with the empty
  // string while waiting, and run once more for the message, which then reads for example "2 of 6
  // outline tiles".
  if (WaitUntil(fmt::format("{} === ''", missing))) return true;
  ADD_FAILURE() << "the map is not drawn: " << Text(missing) << " (" << Text("location.href")
                << ")";
  return false;
}

ShownMap PageProbe::Map() {
  // Without a map the object is empty, and each missing entry reads as a default: an empty type,
  // zoom 0, positions of 0, 0 and empty lists.
  const QJsonValue map = Evaluate(fmt::format("{}({})", kDescribeMap, kMap)).toJsonObject();
  return {.type = AsText(map["type"]),
          .zoom = map["zoom"].toInt(),
          .centre = AsPosition(map["centre"]),
          .south_west = AsPosition(map["southWest"]),
          .north_east = AsPosition(map["northEast"]),
          .markers = AsList(map["markers"], AsMarker),
          .lines = AsList(map["lines"], AsShape),
          .polygons = AsList(map["polygons"], AsShape),
          .info_windows = AsList(map["infoWindows"], AsInfoWindow)};
}

std::vector<std::string> PageProbe::Faults() {
  const QStringList addresses = Evaluate(kRequestedAddresses).toStringList();
  std::vector<std::string> faults = view_.script_errors();
  // The page's list tells what was asked for, not whether it arrived, so each address is tried
  // again from here.
  for (const QString& address : addresses) {
    if (!CanBeLoaded(address)) faults.push_back("Cannot load " + address.toStdString());
  }
  return faults;
}

QPoint PageProbe::CentreOf(std::string_view selector) {
  // Doubled braces come out of fmt::format as single ones; only the plain pair takes the selector.
  // It stands between backticks, so it may contain both kinds of quotes but no backtick. Scrolling
  // comes first because it changes the box that is measured.
  return AsPixel(Evaluate(fmt::format(R"((element => {{
    element.scrollIntoView({{block: 'nearest'}});
    const box = element.getBoundingClientRect();
    return [box.x + box.width / 2, box.y + box.height / 2];
  }})(document.querySelector(`{}`)))",
                                      selector)));
}

// A map that has just opened an info window may still pan to show it, so the place is taken once
// it holds still.
QPoint PageProbe::PixelOf(GeoPoint position) {
  // Leaflet counts from the corner of the map's container, so the container's own place is added:
  // a point at 300, 200 in a container at 20, 60 is at 320, 260 in the page.
  const auto read = [&] {
    return AsPixel(Evaluate(fmt::format(R"((map => {{
      const box = map.getContainer().getBoundingClientRect();
      const point = map.latLngToContainerPoint([{}, {}]);
      return [box.x + point.x, box.y + point.y];
    }})({}.leaflet))",
                                        position.latitude, position.longitude, kMap)));
  };
  QPoint place = read();
  // Two equal readings 50 ms apart count as rest. After 100 looks, about five seconds, the last
  // reading is returned even if the map still moves.
  for (int look = 0; look < 100; ++look) {
    QEventLoop pause;
    QTimer::singleShot(std::chrono::milliseconds(50), &pause, &QEventLoop::quit);
    pause.exec();
    const QPoint now = read();
    if (now == place) break;
    place = now;
  }
  return place;
}

// QWebEngineView takes its input through a child widget, its focus proxy; events sent to the view
// itself would not reach the page.
QWidget* PageProbe::InputWidget() { return view_.engine_view().focusProxy(); }

void PageProbe::Click(QPoint place) { QTest::mouseClick(InputWidget(), Qt::LeftButton, {}, place); }

void PageProbe::Drag(QPoint from, QPoint to) {
  QTest::mousePress(InputWidget(), Qt::LeftButton, {}, from);
  // The stop halfway gives the page a movement to follow instead of one jump: from (100, 100) to
  // (300, 200) it passes (200, 150).
  for (const QPoint place : {(from + to) / 2, to}) {
    QTest::mouseMove(InputWidget(), place);
    // The engine hands moves to the page once a frame, and merges those that come sooner.
    Evaluate("window.framePassed = false; requestAnimationFrame(() => framePassed = true)");
    // The flag is cleared before each request, so the frame of the first move cannot end the wait
    // for the second.
    if (!WaitUntil("framePassed")) throw Error("The page draws no frames");
  }
  QTest::mouseRelease(InputWidget(), Qt::LeftButton, {}, to);
}

// The view comes from the PageWindow base, which is listed before PageProbe and so is built first
// and destroyed last. Swapping the bases would give the probe a view that does not exist yet.
TestPage::TestPage(const std::filesystem::path& file, QSize size) : PageProbe(view) {
  view.resize(size);
  view.show();
  view.ShowFile(file);
  if (!WaitUntilLoaded()) throw Error("The page did not load: " + file.string());
}

}  // namespace velarion
