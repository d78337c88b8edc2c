// Positions in degrees, and sizes in pixels.

class LatLng {
  // Pages pass the text of input fields as well as numbers.
  constructor(latitude, longitude) {
    this.latitude = typeof latitude === "number" ? latitude : parseFloat(latitude);
    this.longitude = typeof longitude === "number" ? longitude : parseFloat(longitude);
  }

  lat() {
    return this.latitude;
  }

  lng() {
    return this.longitude;
  }

  equals(other) {
    return this.latitude === other?.lat() && this.longitude === other?.lng();
  }

  toString() {
    return `(${this.latitude}, ${this.longitude})`;
  }
}

// Takes a LatLng or a plain {lat, lng}.
function asLatLng(position) {
  return position instanceof LatLng ? position : new LatLng(position?.lat, position?.lng);
}

function isUsable(position) {
  return Number.isFinite(position.lat()) && Number.isFinite(position.lng());
}

function toLeaflet(position) {
  return L.latLng(position.lat(), position.lng());
}

// The world repeats sideways, but a page only ever sees longitudes within 180 degrees.
function fromLeaflet(position) {
  const { lat, lng } = Math.abs(position.lng) > 180 ? position.wrap() : position;
  return new LatLng(lat, lng);
}

class LatLngBounds {
  #south = Infinity;
  #west = Infinity;
  #north = -Infinity;
  #east = -Infinity;

  constructor(...corners) {
    for (const corner of corners) this.extend(corner);
  }

  extend(position) {
    const point = asLatLng(position);
    if (!isUsable(point)) return this;
    this.#south = Math.min(this.#south, point.lat());
    this.#north = Math.max(this.#north, point.lat());
    this.#west = Math.min(this.#west, point.lng());
    this.#east = Math.max(this.#east, point.lng());
    return this;
  }

  isEmpty() {
    return this.#south > this.#north;
  }

  contains(point) {
    const [lat, lng] = [point.lat(), point.lng()];
    return lat >= this.#south && lat <= this.#north && lng >= this.#west && lng <= this.#east;
  }

  getSouthWest() {
    return new LatLng(this.#south, this.#west);
  }

  getNorthEast() {
    return new LatLng(this.#north, this.#east);
  }

  getCenter() {
    return new LatLng((this.#south + this.#north) / 2, (this.#west + this.#east) / 2);
  }
}

class Point {
  constructor(x, y) {
    Object.assign(this, { x, y });
  }
}

class Size {
  constructor(width, height) {
    Object.assign(this, { width, height });
  }
}
