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

// A small map of the surroundings, with a frame round what the large one shows.
function addOverviewControl(map) {
  const ZOOM_STEPS_OUT = 4;
  const element = L.DomUtil.create("div", "map-overview");
  map.controls[ControlPosition.RIGHT_BOTTOM].push(element);

  const overview = L.map(element, { zoomControl: false, attributionControl: false });
  const frame = L.rectangle(map.leaflet.getBounds(), { weight: 2 });
  const follow = () => {
    const zoom = Math.max(0, map.getZoom() - ZOOM_STEPS_OUT);
    overview.setView(map.leaflet.getCenter(), zoom, { animate: false });
    frame.setBounds(map.leaflet.getBounds());
  };
  follow();
  overview.addLayer(baseLayers(MapTypeId.ROADMAP)).addLayer(frame);
  map.addListener("idle", follow);
}
