// The map itself.

const MapTypeId = {
  ROADMAP: "roadmap",
  SATELLITE: "satellite",
  HYBRID: "hybrid",
  TERRAIN: "terrain",
};

const ZOOM_RANGE = { minZoom: 1, maxZoom: 19 };

// The padding leaves room for the markers that stand on the bounds' edge. The zoom is that of
// bounds that are a single point.
const FITTING = { padding: [30, 66], maxZoom: 17, animate: false };

class MapView extends Observable {
  overlays = new Set(); // the markers, lines and info windows that are shown
  controls = {};
  overview;
  hasTiles = false; // those of a public server are coming in

  #element;
  #mapType;
  #base;
  #resizing;
  #awaitedFit; // bounds that were asked for while the element had no size

  // Takes the place of whatever the element holds, an earlier map included.
  constructor(element, options = {}) {
    super();
    element.shownMap?.#dispose();
    element.shownMap = this;
    this.#element = element;

    if (getComputedStyle(element).position === "static") element.style.position = "relative";
    const frame = L.DomUtil.create("div", "map-frame");
    element.replaceChildren(frame);
    this.#createLeaflet(L.DomUtil.create("div", "map-canvas", frame), options);
    this.setMapTypeId(options.mapTypeId ?? MapTypeId.ROADMAP);
    this.#createControls(frame, options);

    this.#resizing = new ResizeObserver(() => this.#followSize());
    this.#resizing.observe(frame);
  }

  #createLeaflet(canvas, options) {
    const center = asLatLng(options.center);
    this.leaflet = L.map(canvas, {
      ...ZOOM_RANGE,
      center: isUsable(center) ? toLeaflet(center) : [0, 0],
      zoom: options.zoom ?? ZOOM_RANGE.minZoom,
      doubleClickZoom: !options.disableDoubleClickZoom,
      renderer: L.canvas({ padding: 0.5 }),
      worldCopyJump: true,
      zoomControl: false,
      trackResize: false,
    });
    this.leaflet.attributionControl.setPrefix('<a href="https://leafletjs.com">Leaflet</a>');
    L.control.scale({ position: "bottomright", imperial: false }).addTo(this.leaflet);
    canvas.style.setProperty("--cursor", options.draggableCursor ?? "grab");
    canvas.style.setProperty("--dragging-cursor", options.draggingCursor ?? "grabbing");

    this.leaflet.on({
      click: ({ latlng }) => this.trigger("click", { latLng: fromLeaflet(latlng) }),
      zoomend: () => this.trigger("zoom_changed"),
      moveend: () => this.trigger("idle"),
    });
  }

  #createControls(frame, options) {
    for (const position of Object.values(ControlPosition)) {
      this.controls[position] = new ControlArea(frame, position);
    }
    this.overview = new Overview(this);
    if (options.mapTypeControl ?? !options.disableDefaultUI) {
      this.controls[ControlPosition.TOP_LEFT].push(mapTypeControl(this));
    }
    if (options.zoomControl ?? !options.disableDefaultUI) {
      this.controls[ControlPosition.LEFT_TOP].push(zoomControl(this));
    }
  }

  #followSize() {
    this.leaflet.invalidateSize();
    if (this.#awaitedFit) this.fitBounds(this.#awaitedFit);
  }

  #dispose() {
    this.#resizing.disconnect();
    for (const overlay of this.overlays) overlay.setMap(null);
    this.leaflet.remove();
  }

  getDiv() {
    return this.#element;
  }

  getMapTypeId() {
    return this.#mapType;
  }

  setMapTypeId(mapType) {
    if (mapType === this.#mapType) return;
    this.#mapType = mapType;
    this.#base?.remove();
    const tiles = tileLayers(mapType);
    this.#base = L.layerGroup([new OutlineLayer({ palette: PALETTES[mapType] }), ...tiles]);
    this.#base.addTo(this.leaflet);
    this.#noteTiles(tiles.length > 0);
    tiles[0]?.on("tileload tileerror", ({ type }) => this.#noteTiles(type === "tileload"));
    this.leaflet.getContainer().style.background = PALETTES[mapType].sea;
    this.trigger("maptypeid_changed");
  }

  #noteTiles(arriving) {
    this.hasTiles = arriving;
    this.overview?.update();
  }

  getCenter() {
    return fromLeaflet(this.leaflet.getCenter());
  }

  setCenter(position, zoom = this.getZoom()) {
    this.leaflet.setView(toLeaflet(asLatLng(position)), zoom, { animate: false });
  }

  panTo(position) {
    this.leaflet.panTo(toLeaflet(asLatLng(position)));
  }

  getZoom() {
    return this.leaflet.getZoom();
  }

  setZoom(zoom) {
    this.leaflet.setZoom(zoom, { animate: false });
  }

  getBounds() {
    const view = this.leaflet.getBounds();
    return new LatLngBounds(view.getSouthWest(), view.getNorthEast());
  }

  fitBounds(bounds) {
    if (bounds.isEmpty()) return;
    this.leaflet.invalidateSize(); // the page may have sized the element a moment ago
    const size = this.leaflet.getSize();
    this.#awaitedFit = size.x > 0 && size.y > 0 ? null : bounds;
    if (this.#awaitedFit) return this.setCenter(bounds.getCenter());

    const corners = [bounds.getSouthWest(), bounds.getNorthEast()].map(toLeaflet);
    const padding = [Math.min(FITTING.padding[0], size.x / 5), Math.min(FITTING.padding[1], size.y / 5)];
    this.leaflet.fitBounds(corners, { ...FITTING, padding });
  }
}

// Something drawn on a map, by the Leaflet layer `layer`.
class Overlay extends Observable {
  #map = null;

  constructor(layer) {
    super();
    this.layer = layer;
  }

  getMap() {
    return this.#map;
  }

  // Without a map, takes the overlay off the one that it is on.
  setMap(map) {
    const previous = this.#map;
    this.#map = map ?? null;
    if (this.#map === previous) return;
    previous?.overlays.delete(this);
    this.layer.remove();
    this.#map?.overlays.add(this);
    this.#map?.leaflet.addLayer(this.layer);
    this.trigger("map_changed");
  }
}
