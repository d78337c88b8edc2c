// Address search, through the service.

const GeocoderStatus = { OK: "OK", ZERO_RESULTS: "ZERO_RESULTS", ERROR: "ERROR" };

class Geocoder {
  async geocode({ address }, callback) {
    const places = await fetch(`${SERVICE}maps/geocode?${new URLSearchParams({ address })}`)
      .then((reply) => reply.json())
      .catch(() => null);
    if (!places) return callback(null, GeocoderStatus.ERROR);

    const results = places.map((place) => ({
      formatted_address: place.name,
      geometry: { location: asLatLng(place) },
    }));
    callback(results, results.length > 0 ? GeocoderStatus.OK : GeocoderStatus.ZERO_RESULTS);
  }
}
