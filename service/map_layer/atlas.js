// The countries of the world, cut to tiles. Coordinates are those of the square Mercator world,
// from 0 to 1, west to east and north to south.

const TINT_COUNT = 5;

// A tile's shapes reach this far beyond it, so that the edges made by cutting are never seen.
const TILE_MARGIN = 1 / 16;
const KEPT_TILES = 2000;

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

class Atlas {
  static #loading = new Map();
  #tiles = new Map();

  // `scale` is "50m" or "10m". Each is fetched once, when first needed.
  static load(scale) {
    if (!Atlas.#loading.has(scale)) {
      const answer = fetch(`${SERVICE}maps/countries-${scale}.json`);
      Atlas.#loading.set(scale, answer.then((reply) => reply.json()).then((it) => new Atlas(it)));
    }
    return Atlas.#loading.get(scale);
  }

  constructor(topology) {
    const tints = chooseTints(topology.objects.countries.geometries);
    const { features } = topojson.feature(topology, topology.objects.countries);
    this.countries = features.map(({ geometry, properties }, i) => {
      const outlines = geometry.coordinates.flat(geometry.type === "MultiPolygon" ? 1 : 0);
      const rings = outlines.map(projectRing);
      return {
        name: properties.name,
        place: placeOfName(rings),
        tint: tints[i],
        rings: rings.flatMap(withWrappedCopy),
      };
    });
  }

  // A tile is cut from its parent, so that a close view never walks a whole continent.
  countriesOfTile({ x, y, z }) {
    if (z === 0) return this.countries;
    const key = `${z}/${x}/${y}`;
    if (!this.#tiles.has(key)) {
      const corner = (offset) => L.point(x + offset, y + offset).divideBy(2 ** z);
      const bounds = L.bounds(corner(-TILE_MARGIN), corner(1 + TILE_MARGIN));
      const countries = this.countriesOfTile({ x: x >> 1, y: y >> 1, z: z - 1 })
        .map(({ tint, rings }) => ({ tint, rings: rings.flatMap((ring) => cutRing(ring, bounds)) }))
        .filter(({ rings }) => rings.length > 0);
      if (this.#tiles.size >= KEPT_TILES) this.#tiles.clear();
      this.#tiles.set(key, countries);
    }
    return this.#tiles.get(key);
  }
}
