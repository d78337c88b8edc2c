// The countries of the world, cut to tiles. Coordinates are those of the square Mercator world,
// from 0 to 1, west to east and north to south.

const TINT_COUNT = 5;

// A tile's shapes reach this far beyond it, so that the edges made by cutting are never seen.
const TILE_MARGIN = 1 / 16;
const LAST_ZOOM_CUT_DIRECTLY = 6;
const KEPT_TILES = 2000;
const ATLAS_ATTEMPTS = 4;
const FIRST_RETRY_MS = 250;

// A reply that is not whole counts as a failure too. Each retry waits twice as long as the last.
async function fetchWithRetries(address, attempts) {
  for (let attempt = 1; ; attempt++) {
    try {
      const reply = await fetch(address);
      if (reply.ok) return reply;
      throw new Error(`${address}: ${reply.status} ${reply.statusText}`);
    } catch (error) {
      if (attempt >= attempts) throw error;
      await new Promise((resolve) => setTimeout(resolve, FIRST_RETRY_MS * 2 ** (attempt - 1)));
    }
  }
}

function mercatorPoint(latitude, longitude) {
  const sine = Math.sin((Math.max(-86, Math.min(86, latitude)) * Math.PI) / 180);
  return L.point(longitude / 360 + 0.5, 0.5 - Math.atanh(sine) / (2 * Math.PI));
}

// A ring that crosses 180 degrees is continued beyond it. One that goes right round the world is
// the coast of Antarctica, and is closed over the pole.
function projectRing(coordinates) {
  let turns = 0;
  const points = coordinates.map(([longitude, latitude], i) => {
    if (i > 0) turns -= Math.round((longitude - coordinates[i - 1][0]) / 360);
    return mercatorPoint(latitude, longitude + 360 * turns);
  });
  if (turns !== 0) points.push(L.point(points.at(-1).x, 2), L.point(points[0].x, 2));
  return makeRing(points);
}

function makeRing(points) {
  return { points, bounds: L.bounds(points) };
}

// The ring, and its copy on the other side of the world where it reaches over the edge.
function withWrappedCopy(ring) {
  const shift = ring.bounds.min.x < 0 ? 1 : ring.bounds.max.x > 1 ? -1 : 0;
  return shift ? [ring, makeRing(ring.points.map((point) => point.add([shift, 0])))] : [ring];
}

function cutRing(ring, bounds) {
  if (!bounds.intersects(ring.bounds)) return [];
  if (bounds.contains(ring.bounds)) return [ring];
  const points = L.PolyUtil.clipPolygon(ring.points, bounds);
  return points.length > 2 ? [makeRing(points)] : [];
}

// The centre of gravity of the country's largest piece, and that piece's area.
function placeOfName(rings) {
  let place = { area: 0 };
  for (const { points } of rings) {
    let [area, x, y] = [0, 0, 0];
    points.forEach((a, i) => {
      const b = points[(i + 1) % points.length];
      const cross = a.x * b.y - b.x * a.y;
      area += cross / 2;
      x += (a.x + b.x) * cross;
      y += (a.y + b.y) * cross;
    });
    if (Math.abs(area) > place.area) {
      place = { area: Math.abs(area), x: (x / (6 * area) + 1) % 1, y: y / (6 * area) };
    }
  }
  return place;
}

// A tint for each country that, as far as they go round, none of its neighbours has.
function chooseTints(geometries) {
  const tints = [];
  topojson.neighbors(geometries).forEach((neighbours, country) => {
    const choices = Array.from({ length: TINT_COUNT }, (_, i) => (country + i) % TINT_COUNT);
    tints.push(choices.find((tint) => neighbours.every((other) => tints[other] !== tint)) ?? 0);
  });
  return tints;
}

function boundsOfTile({ x, y, z }, margin) {
  const corner = (offset) => L.point(x + offset, y + offset).divideBy(2 ** z);
  return L.bounds(corner(-margin), corner(1 + margin));
}

// An arc of the topology is a list of steps on a grid of whole numbers.
function cornersOfArc(steps, { scale, translate }) {
  let [x, y] = steps[0];
  let [west, east, south, north] = [x, x, y, y];
  for (let i = 1; i < steps.length; i++) {
    x += steps[i][0];
    y += steps[i][1];
    west = Math.min(west, x);
    east = Math.max(east, x);
    south = Math.min(south, y);
    north = Math.max(north, y);
  }
  const corner = (column, row) =>
    mercatorPoint(row * scale[1] + translate[1], column * scale[0] + translate[0]);
  return [corner(west, north), corner(east, south)];
}

// Its outline is worked out when a view first comes near it: most never are.
class Country {
  #topology;
  #geometry;
  #boundsOfPieces;
  #shape;

  constructor(topology, geometry, tint, cornersOfArcs) {
    this.name = geometry.properties.name;
    this.tint = tint;
    this.#topology = topology;
    this.#geometry = geometry;
    this.#boundsOfPieces = this.#pieces(geometry.arcs).map((piece) =>
      L.bounds(piece.flat().flatMap((arc) => cornersOfArcs[arc < 0 ? ~arc : arc])),
    );
  }

  isNear(bounds) {
    return this.#boundsOfPieces.some((piece) => piece.intersects(bounds));
  }

  get rings() {
    return (this.#shape ??= this.#project()).rings;
  }

  get place() {
    return (this.#shape ??= this.#project()).place;
  }

  #pieces(parts) {
    return this.#geometry.type === "MultiPolygon" ? parts : [parts];
  }

  #project() {
    const { coordinates } = topojson.feature(this.#topology, this.#geometry).geometry;
    const rings = this.#pieces(coordinates).flat().map(projectRing);
    return { rings: rings.flatMap(withWrappedCopy), place: placeOfName(rings) };
  }
}

class Atlas {
  static #loading = new Map();
  #countries;
  #tiles = new Map();

  // `scale` is "50m" or "10m". Each is fetched when first needed, and again after a failure: a
  // busy service may drop a request, and the outlines are all there is without internet.
  static load(scale) {
    if (!Atlas.#loading.has(scale)) {
      const loading = fetchWithRetries(`${SERVICE}maps/countries-${scale}.json`, ATLAS_ATTEMPTS)
        .then((reply) => reply.json())
        .then((it) => new Atlas(it));
      loading.catch(() => Atlas.#loading.delete(scale));
      Atlas.#loading.set(scale, loading);
    }
    return Atlas.#loading.get(scale);
  }

  constructor(topology) {
    const { geometries } = topology.objects.countries;
    const tints = chooseTints(geometries);
    const corners = topology.arcs.map((arc) => cornersOfArc(arc, topology.transform));
    this.#countries = geometries.map((it, i) => new Country(topology, it, tints[i], corners));
  }

  countriesNear(bounds) {
    return this.#countries.filter((country) => country.isNear(bounds));
  }

  // A close tile is cut from its parent, so that it never walks a whole coast.
  shapesOfTile({ x, y, z }) {
    const key = `${z}/${x}/${y}`;
    if (!this.#tiles.has(key)) {
      const bounds = boundsOfTile({ x, y, z }, TILE_MARGIN);
      const uncut =
        z > LAST_ZOOM_CUT_DIRECTLY
          ? this.shapesOfTile({ x: x >> 1, y: y >> 1, z: z - 1 })
          : this.countriesNear(bounds);
      const shapes = uncut
        .map(({ tint, rings }) => ({ tint, rings: rings.flatMap((ring) => cutRing(ring, bounds)) }))
        .filter(({ rings }) => rings.length > 0);
      if (this.#tiles.size >= KEPT_TILES) this.#tiles.clear();
      this.#tiles.set(key, shapes);
    }
    return this.#tiles.get(key);
  }
}
