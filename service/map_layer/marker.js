// Markers, and the info windows that open on them.

const DEFAULT_ICON = `${SERVICE}mapfiles/marker.png`;

// Leaflet stacks markers by their pixel row; one step of zIndex outweighs any such difference.
const ROWS_PER_Z_INDEX = 2000;

class MarkerImage {
  constructor(url, size, origin, anchor, scaledSize) {
    Object.assign(this, { url, size, anchor, scaledSize });
  }
}

class Marker extends Overlay {
  static MAX_ZINDEX = 1000000;

  picture = L.DomUtil.create("img");
  #position;
  #icon;
  #zIndex;
  #draggable;

  constructor(options = {}) {
    super(L.marker([0, 0], { autoPan: true, autoPanOnFocus: false }));
    Object.assign(this.picture, { draggable: false, alt: "", title: options.title ?? "" });
    this.layer.setIcon(L.divIcon({ html: this.picture, className: "map-marker", iconSize: [0, 0] }));
    this.picture.addEventListener("load", () => this.setZIndex(this.#zIndex));
    this.layer.on("add", () => this.setDraggable(this.#draggable));
    this.layer.on("drag", () => this.#moveTo(fromLeaflet(this.layer.getLatLng())));
    this.layer.on("click dragstart drag dragend mouseover mouseout", ({ type }) =>
      this.trigger(type, { latLng: this.#position }),
    );

    this.setPosition(options.position);
    this.setIcon(options.icon);
    this.setZIndex(options.zIndex);
    this.setDraggable(options.draggable);
    this.setMap(options.map);
  }

  #moveTo(position) {
    this.#position = position;
    this.trigger("position_changed");
  }

  getPosition() {
    return this.#position;
  }

  setPosition(position) {
    const place = asLatLng(position);
    this.picture.hidden = !isUsable(place);
    if (isUsable(place)) this.layer.setLatLng(toLeaflet(place));
    this.#moveTo(place);
  }

  getIcon() {
    return this.#icon;
  }

  // An address, or {url, size or scaledSize, anchor}. Without an anchor the picture stands on the
  // middle of its lower edge.
  setIcon(icon) {
    this.#icon = icon;
    const { url, anchor, size, scaledSize = size } = icon?.url ? icon : { url: icon };
    this.picture.src = url || DEFAULT_ICON;
    Object.assign(this.picture.style, {
      width: scaledSize ? `${scaledSize.width}px` : "",
      height: scaledSize ? `${scaledSize.height}px` : "",
      transform: anchor ? `translate(${-anchor.x}px, ${-anchor.y}px)` : "translate(-50%, -100%)",
    });
  }

  // In pixels; 0 until the picture has come.
  heightAboveGround() {
    return this.#icon?.anchor?.y ?? this.picture.height;
  }

  getTitle() {
    return this.picture.title;
  }

  getZIndex() {
    return this.#zIndex;
  }

  setZIndex(zIndex) {
    this.#zIndex = zIndex;
    const raised = Math.min(zIndex ?? 0, Marker.MAX_ZINDEX) * ROWS_PER_Z_INDEX;
    // Of markers on one spot the taller stands behind, so that all can be seen.
    this.layer.setZIndexOffset(raised - Math.round(this.heightAboveGround() / 16));
  }

  getDraggable() {
    return this.#draggable;
  }

  setDraggable(draggable) {
    this.#draggable = Boolean(draggable);
    this.layer.options.draggable = this.#draggable;
    if (this.getMap()) this.layer.dragging?.[this.#draggable ? "enable" : "disable"]();
  }
}

// What the map's controls, an info window's frame and the marker below it need of the map's size.
const INFO_WINDOW_MARGIN = L.point(95, 135);
const INFO_WINDOW_WIDTH = 480;
const POPUP_OPTIONS = { autoClose: false, closeOnClick: false, autoPanPaddingTopLeft: [46, 46] };

class InfoWindow extends Overlay {
  #content;
  #maxWidth;
  #anchor;
  #anchorListeners = [];

  constructor({ content, maxWidth = INFO_WINDOW_WIDTH } = {}) {
    super(L.popup(POPUP_OPTIONS));
    this.#content = content;
    this.#maxWidth = maxWidth;
    this.layer.on("remove", () => this.#closed());
  }

  getAnchor() {
    return this.#anchor;
  }

  getContent() {
    return this.#content;
  }

  setContent(content) {
    this.#content = content;
    if (this.getMap()) this.#fill();
  }

  open(map, anchor) {
    this.close();
    if (!map || !anchor?.getMap()) return;
    this.#anchor = anchor;
    this.#anchorListeners = [
      anchor.addListener("position_changed", () => this.layer.setLatLng(anchor.layer.getLatLng())),
      anchor.addListener("map_changed", () => this.close()),
      events.addDomListener(anchor.picture, "load", () => this.#layOut(map)),
    ];
    this.layer.setLatLng(anchor.layer.getLatLng());
    this.#fill();
    this.#layOut(map);
    this.setMap(map);
  }

  close() {
    this.setMap(null);
  }

  // The content becomes elements only now: a page makes a window for each of its photos.
  #fill() {
    const body = document.createElement("div");
    if (this.#content instanceof Node) body.append(this.#content);
    else body.innerHTML = this.#content ?? "";
    for (const picture of body.querySelectorAll("img:not([height])")) {
      picture.addEventListener("load", () => this.layer.update(), { once: true });
    }
    this.layer.setContent(body);
  }

  #layOut(map) {
    const room = map.leaflet.getSize().subtract(INFO_WINDOW_MARGIN);
    L.setOptions(this.layer, {
      offset: [0, 12 - this.#anchor.heightAboveGround()],
      maxWidth: Math.min(this.#maxWidth, Math.max(room.x, 120)),
      maxHeight: Math.max(room.y, 120),
    });
    this.layer.update();
  }

  #closed() {
    const byUser = this.getMap()?.overlays.has(this);
    for (const listener of this.#anchorListeners.splice(0)) listener.remove();
    if (!byUser) return;
    this.close();
    this.trigger("closeclick");
  }
}
