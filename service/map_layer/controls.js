// The areas along the map's edges that hold controls, and the controls that every map has.

// Each value is a class of map.css.
const ControlPosition = {
  TOP_LEFT: "top-left",
  TOP_CENTER: "top-center",
  TOP_RIGHT: "top-right",
  LEFT_TOP: "left-top",
  RIGHT_TOP: "right-top",
  RIGHT_BOTTOM: "right-bottom",
  BOTTOM_CENTER: "bottom-center",
};

const MAP_TYPE_NAMES = {
  roadmap: "Map",
  satellite: "Satellite",
  hybrid: "Hybrid",
  terrain: "Terrain",
};

class ControlArea {
  #element;

  constructor(frame, position) {
    this.#element = L.DomUtil.create("div", `map-controls ${position}`, frame);
  }

  // A control with a lower `index` stands nearer to the corner.
  push(control) {
    control.style.order = control.index ?? 0;
    this.#element.append(control);
  }

  getLength() {
    return this.#element.childElementCount;
  }
}

function addButton(bar, text, onClick) {
  const button = L.DomUtil.create("button", "", bar);
  Object.assign(button, { type: "button", textContent: text, onclick: onClick });
  return button;
}

function zoomControl(map) {
  const bar = L.DomUtil.create("div", "map-bar map-zoom");
  addButton(bar, "+", () => map.leaflet.zoomIn()).ariaLabel = "Zoom in";
  addButton(bar, "−", () => map.leaflet.zoomOut()).ariaLabel = "Zoom out";
  return bar;
}

function mapTypeControl(map) {
  const bar = L.DomUtil.create("div", "map-bar map-types");
  for (const [type, name] of Object.entries(MAP_TYPE_NAMES)) {
    const button = addButton(bar, name, () => map.setMapTypeId(type));
    const showState = () => (button.ariaPressed = map.getMapTypeId() === type);
    map.addListener("maptypeid_changed", showState);
    showState();
  }
  return bar;
}

const OVERVIEW = { zoomStepsOut: 4, closestZoom: 5, neededFromZoom: 9, neededFromWidth: 500 };

// A small map that shows where the large one is looking. It appears by itself in a close view
// that has no tiles, where the outlines alone would tell nothing.
class Overview {
  #map;
  #element = L.DomUtil.create("div", "map-overview");
  #leaflet;
  #spot = L.circleMarker([0, 0], { radius: 5, color: "#fff", fillColor: "#dc3a34", fillOpacity: 1, weight: 2 });
  #always = false;

  constructor(map) {
    this.#map = map;
    this.#element.index = 1000; // after the page's own controls
    map.controls[ControlPosition.RIGHT_BOTTOM].push(this.#element);
    map.addListener("idle", () => this.update());
    this.update();
  }

  showAlways() {
    this.#always = true;
    this.update();
  }

  update() {
    const { leaflet, hasTiles } = this.#map;
    const close = leaflet.getZoom() >= OVERVIEW.neededFromZoom;
    const needed = close && !hasTiles && leaflet.getSize().x >= OVERVIEW.neededFromWidth;
    this.#element.hidden = !needed && !this.#always;
    if (this.#element.hidden) return;

    this.#leaflet ??= L.map(this.#element, {
      layers: [new OutlineLayer({ palette: DAYLIGHT }), this.#spot],
      zoomControl: false,
      attributionControl: false,
      keyboard: false,
    });
    const zoom = Math.min(leaflet.getZoom() - OVERVIEW.zoomStepsOut, OVERVIEW.closestZoom);
    this.#spot.setLatLng(leaflet.getCenter());
    this.#leaflet.setView(leaflet.getCenter(), Math.max(zoom, 0), { animate: false });
    queueMicrotask(() => this.#giveWay()); // once the page has placed its markers
  }

  #giveWay() {
    const boundsOf = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return L.bounds([left, top], [right, bottom]);
    };
    const own = boundsOf(this.#element);
    const others = this.#map.getDiv().querySelectorAll(".map-marker img, .leaflet-popup");
    const inTheWay = [...others].some((other) => own.intersects(boundsOf(other)));
    this.#element.style.opacity = inTheWay ? 0.2 : 1;
  }
}
