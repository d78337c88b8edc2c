// The map that needs no internet: sea, countries with their names, and the grid of degrees. It
// lies under the tiles of the public servers, and shows wherever one of those is missing.

const TILE_SIZE = 256;
const DETAILED_FROM_ZOOM = 6;

// Degrees between grid lines; the closest spacing that leaves them this many pixels apart is used.
const GRID_STEPS = [0.0005, 0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1, 2, 5, 10, 30];
const GRID_PIXELS = 130;
const GRID_NUMBERS_FROM_ZOOM = 6;

const DAYLIGHT = {
  sea: "#aad3e8",
  shallows: "#c2e1f0",
  tints: ["#f4efe1", "#e9f0d9", "#f6e9d8", "#efe9e4", "#f3f1d6"],
  border: "#a3a8a8",
  grid: "rgba(70, 100, 125, 0.16)",
  text: "#5d6870",
  halo: "rgba(255, 255, 255, 0.7)",
};
const FROM_SPACE = {
  sea: "#10304f",
  shallows: "#1a466b",
  tints: ["#4a6340", "#506843", "#586b45", "#47603f", "#5b6a48"],
  border: "#b4bfa4",
  grid: "rgba(255, 255, 255, 0.14)",
  text: "#eef2ea",
  halo: "rgba(0, 0, 0, 0.45)",
};
const PALETTES = {
  roadmap: DAYLIGHT,
  terrain: { ...DAYLIGHT, tints: ["#d5e5bd", "#cde1b8", "#dde7c0", "#d1e3c4", "#e2e6bf"] },
  satellite: FROM_SPACE,
  hybrid: FROM_SPACE,
};

class TilePainter {
  constructor(canvas, tile, palette) {
    canvas.width = canvas.height = Math.round(TILE_SIZE * devicePixelRatio);
    this.pen = canvas.getContext("2d");
    this.pen.scale(canvas.width / TILE_SIZE, canvas.width / TILE_SIZE);
    this.pen.lineJoin = "round";
    this.tile = tile;
    this.palette = palette;
    this.worldSize = TILE_SIZE * 2 ** tile.z;
  }

  paint(atlas) {
    this.#paintLand(atlas.shapesOfTile(this.tile));
    this.#paintGrid();
    this.#paintNames(atlas.countriesNear(boundsOfTile(this.tile, 1 / 2)));
  }

  #pixel({ x, y }) {
    return [
      x * this.worldSize - this.tile.x * TILE_SIZE,
      y * this.worldSize - this.tile.y * TILE_SIZE,
    ];
  }

  #stroke(path, colour, width) {
    Object.assign(this.pen, { strokeStyle: colour, lineWidth: width }).stroke(path);
  }

  #write(text, x, y, style) {
    const { halo, text: colour } = this.palette;
    Object.assign(this.pen, { strokeStyle: halo, lineWidth: 2.5, fillStyle: colour }, style);
    this.pen.strokeText(text, x, y);
    this.pen.fillText(text, x, y);
  }

  #outline(rings) {
    const path = new Path2D();
    for (const { points } of rings) {
      path.moveTo(...this.#pixel(points[0]));
      for (const point of points) path.lineTo(...this.#pixel(point));
      path.closePath();
    }
    return path;
  }

  #paintLand(countries) {
    const paths = countries.map(({ rings }) => this.#outline(rings));
    const shallowsWidth = Math.min(2 + 1.5 * this.tile.z, 20);
    for (const path of paths) this.#stroke(path, this.palette.shallows, shallowsWidth);
    paths.forEach((path, i) => {
      this.pen.fillStyle = this.palette.tints[countries[i].tint];
      this.pen.fill(path, "evenodd");
    });
    for (const path of paths) this.#stroke(path, this.palette.border, this.tile.z < 4 ? 0.5 : 1);
  }

  #paintGrid() {
    const step = GRID_STEPS.find((it) => (it / 360) * this.worldSize >= GRID_PIXELS) ?? 30;
    const corner = (offset) =>
      L.CRS.EPSG3857.pointToLatLng(this.tile.add([offset, offset]).multiplyBy(TILE_SIZE), this.tile.z);
    // The lines just outside the tile count too: their numbers reach into it.
    const lines = (from, to) => {
      const first = Math.floor(from / step);
      return Array.from({ length: Math.ceil(to / step) - first + 1 }, (_, i) => (first + i) * step);
    };
    const latitudes = lines(corner(1).lat, corner(0).lat);
    const longitudes = lines(corner(0).lng, corner(1).lng);
    const crossing = (lat, lng) => this.#pixel(mercatorPoint(lat, lng)).map(Math.floor);

    this.pen.fillStyle = this.palette.grid;
    for (const lat of latitudes) this.pen.fillRect(0, crossing(lat, 0)[1], TILE_SIZE, 1);
    for (const lng of longitudes) this.pen.fillRect(crossing(0, lng)[0], 0, 1, TILE_SIZE);
    if (this.tile.z < GRID_NUMBERS_FROM_ZOOM) return;

    const degrees = (value, letters) => `${+Math.abs(value).toFixed(4)}°${letters[+(value < 0)]}`;
    const isEven = (value) => Math.round(value / step) % 2 === 0;
    for (const lat of latitudes.filter(isEven)) {
      for (const lng of longitudes.filter(isEven)) {
        const [x, y] = crossing(lat, lng);
        const style = { font: "10px sans-serif", textAlign: "left" };
        this.#write(`${degrees(lat, "NS")}  ${degrees(lng, "EW")}`, x + 5, y - 5, style);
      }
    }
  }

  // A country is named once it is large enough to hold its name.
  #paintNames(countries) {
    const size = Math.min(9 + this.tile.z, 16);
    const style = { font: `600 ${size}px sans-serif`, textAlign: "center" };
    for (const { name, place } of countries) {
      const width = 0.62 * size * name.length;
      if (Math.sqrt(place.area) * this.worldSize < Math.max(width, 36)) continue;
      const [x, y] = this.#pixel(place);
      const reach = TILE_SIZE / 2 + width;
      if (Math.abs(x - TILE_SIZE / 2) < reach && Math.abs(y - TILE_SIZE / 2) < reach) {
        this.#write(name, x, y + size / 3, style);
      }
    }
  }
}

const OutlineLayer = L.GridLayer.extend({
  options: { attribution: "Natural Earth", zIndex: 0, className: "map-outlines" },

  // A tile that is never reported done keeps the map from ever being drawn, so every way out
  // reports: painted, not needed any more, or failed.
  createTile(tile, done) {
    const canvas = document.createElement("canvas");
    Atlas.load(tile.z < DETAILED_FROM_ZOOM ? "50m" : "10m")
      .then((atlas) => {
        // The view may have moved on while the atlas was on its way.
        if (canvas.isConnected) new TilePainter(canvas, tile, this.options.palette).paint(atlas);
      })
      .then(
        () => done(null, canvas),
        (error) => done(error, canvas),
      );
    return canvas;
  },
});

function tileLayers(mapType) {
  return TILES[mapType].map(({ name, attribution, maxZoom }) =>
    L.tileLayer(`${SERVICE}maps/tiles/${name}/{z}/{x}/{y}`, {
      attribution,
      maxNativeZoom: maxZoom,
      maxZoom: Infinity,
    }),
  );
}
