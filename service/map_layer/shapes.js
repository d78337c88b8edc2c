// Lines and areas.

class Path {
  #points;

  constructor(points = []) {
    this.#points = points.map(asLatLng);
  }

  getArray() {
    return this.#points;
  }

  getAt(index) {
    return this.#points[index];
  }

  getLength() {
    return this.#points.length;
  }
}

function shapeStyle(options) {
  return {
    color: options.strokeColor ?? "#000000",
    opacity: options.strokeOpacity ?? 1,
    weight: options.strokeWeight ?? 3,
    fillColor: options.fillColor ?? "#000000",
    fillOpacity: options.fillOpacity ?? 0.3,
    interactive: false,
  };
}

// The stretches of a line that come near `view`, without the points that lie within a pixel of
// the one before. This is what keeps a track of a million points quick at every zoom.
function visibleStretches(points, view, degreesPerPixel) {
  const [south, north] = [view.getSouth(), view.getNorth()];
  const [west, east] = [view.getWest(), view.getEast()];
  const latitudePerPixel = degreesPerPixel * Math.cos((view.getCenter().lat * Math.PI) / 180);
  const sides = ({ latitude, longitude }) =>
    (latitude < south) | ((latitude > north) << 1) | ((longitude < west) << 2) | ((longitude > east) << 3);

  const stretches = [];
  let stretch = null;
  let from = points[0];
  for (let i = 1; i < points.length; i++) {
    const to = points[i];
    const eastward = Math.abs(to.longitude - from.longitude);
    const northward = Math.abs(to.latitude - from.latitude);
    if (eastward < degreesPerPixel && northward < latitudePerPixel && i < points.length - 1) continue;

    // A step across 180 degrees would be drawn the long way round the world.
    if (sides(from) & sides(to) || eastward > 180) {
      stretch = null;
    } else {
      if (!stretch) stretches.push((stretch = [toLeaflet(from)]));
      stretch.push(toLeaflet(to));
    }
    from = to;
  }
  return stretches;
}

class Polyline extends Overlay {
  #path;
  #viewListener;

  constructor(options = {}) {
    super(L.polyline([], shapeStyle(options)));
    this.#path = new Path(options.path);
    this.addListener("map_changed", () => this.#followView());
    this.setMap(options.map);
  }

  getPath() {
    return this.#path;
  }

  #followView() {
    this.#viewListener?.remove();
    this.#viewListener = this.getMap()?.addListener("idle", () => this.#redraw());
    if (this.getMap()) this.#redraw();
  }

  #redraw() {
    const { leaflet } = this.getMap();
    const degreesPerPixel = 360 / (TILE_SIZE * 2 ** leaflet.getZoom());
    const view = leaflet.getBounds().pad(1);
    this.layer.setLatLngs(visibleStretches(this.#path.getArray(), view, degreesPerPixel));
  }
}

class Polygon extends Overlay {
  #path;

  // One ring, given as `path` or as `paths`.
  constructor(options = {}) {
    const path = new Path((options.paths ?? options.path)?.flat());
    super(L.polygon(path.getArray().map(toLeaflet), shapeStyle(options)));
    this.#path = path;
    this.setMap(options.map);
  }

  getPath() {
    return this.#path;
  }
}
