// What a page sees of the map layer.

document.head.append(Object.assign(document.createElement("style"), { textContent: STYLE }));

window.google = {
  maps: {
    ControlPosition,
    Geocoder,
    GeocoderStatus,
    InfoWindow,
    LatLng,
    LatLngBounds,
    Map: MapView,
    MapTypeId,
    Marker,
    MarkerImage,
    Point,
    Polygon,
    Polyline,
    Size,
    ZoomControlStyle: { SMALL: "small" },
    event: events,
  },
};

Object.assign(window, {
  GBrowserIsCompatible: () => true,
  GControl,
  GControlPosition,
  GEvent: events,
  GIcon,
  GLargeMapControl: GZoomControl,
  GLatLng: LatLng,
  GMap2,
  GMapTypeControl,
  GMarker,
  GOverviewMapControl,
  GPoint: Point,
  GSize: Size,
  GSmallMapControl: GZoomControl,
  GSmallZoomControl: GZoomControl,
  GUnload() {}, // the browser frees a page's map by itself
  G_ANCHOR_TOP_RIGHT: ["right", "top"],
});
