// The older names of the map interface. They work on the same objects as the newer ones, because
// some pages mix the two.

// Older pages give a position as a point too: x is the longitude.
function positionOf(place) {
  return place instanceof Point ? new LatLng(place.y, place.x) : place;
}

class GIcon {
  constructor(template, image) {
    Object.assign(this, template, image && { image });
  }
}

class GMarker extends Marker {
  // `options` is an icon, or holds one as `icon`.
  constructor(place, options = {}) {
    const icon = options instanceof GIcon ? options : options.icon;
    super({
      ...options,
      position: positionOf(place),
      icon: icon?.image ? { url: icon.image, size: icon.iconSize, anchor: icon.iconAnchor } : null,
    });
  }

  openInfoWindowHtml(content) {
    const map = this.getMap();
    map?.closeInfoWindow();
    new InfoWindow({ content }).open(map, this);
  }
}

class GMap2 extends MapView {
  constructor(element) {
    super(element, { disableDefaultUI: true });
  }
}

class GControlPosition {
  // `anchor` names the two sides that `offset` is measured from.
  constructor([horizontal, vertical], offset) {
    this.style = { [horizontal]: `${offset.width}px`, [vertical]: `${offset.height}px` };
  }
}

// A page's own control has `initialize`, which makes its element, and `getDefaultPosition`.
class GControl {
  addTo(map) {
    const element = this.initialize(map);
    Object.assign(element.style, { position: "absolute" }, this.getDefaultPosition().style);
  }
}

class GZoomControl {
  addTo(map) {
    map.controls[ControlPosition.LEFT_TOP].push(zoomControl(map));
  }
}

class GMapTypeControl {
  addTo(map) {
    map.controls[ControlPosition.TOP_LEFT].push(mapTypeControl(map));
  }
}

class GOverviewMapControl {
  addTo(map) {
    map.overview.showAlways();
  }
}

Object.assign(MapView.prototype, {
  addControl(control) {
    control.addTo(this);
  },

  addOverlay(overlay) {
    overlay.setMap(this);
  },

  removeOverlay(overlay) {
    overlay?.setMap(null);
  },

  closeInfoWindow() {
    for (const overlay of this.overlays) {
      if (overlay instanceof InfoWindow) overlay.close();
    }
  },
});
