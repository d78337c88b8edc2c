/*
 * Compares distances, time zones, conversion from earth-centred coordinates and geoid heights with
 * known values, mostly at poles, edges and halves.
 */
#include "track/geodesy.h"

#include <gtest/gtest.h>

namespace velarion {
namespace {

TEST(Geodesy, MeasuresOnOurSphere) {
  EXPECT_EQ(DistanceMeters({25, 121}, {25, 121}), 0);
  EXPECT_NEAR(DistanceMeters({10, 5}, {11, 5}), 111290.92, 0.01);
  // The points lie one degree apart across the 180 degree meridian, though their longitudes differ
  // by 359.
  EXPECT_NEAR(DistanceMeters({60, 179.5}, {60, -179.5}), 55644.9, 0.1);
  EXPECT_NEAR(DistanceMeters({12.3, 20}, {-12.3, -160}), 180 * 111290.92, 1);
}

TEST(Geodesy, ZonesAreCentredOnMultiplesOfFifteenDegrees) {
  // Only the first pair names its type; the list takes it from there. Halves round away from zero:
  // 7.5 gives 1 and -7.5 gives -1.
  for (const auto& [longitude, hours] :
       {std::pair{7.4, 0}, {7.5, 1}, {-7.4, 0}, {-7.5, -1}, {121.0, 8}, {-180.0, -12}}) {
    EXPECT_EQ(LongitudeZone(longitude).count(), hours) << longitude;
  }
}

TEST(Geodesy, TurnsEarthCentredCoordinatesIntoAPosition) {
  const GeodeticPosition found = EcefToGeodetic(-4668339.119, 2561138.543, -3500775.838);
  EXPECT_NEAR(found.position.latitude, -33.5, 1e-7);
  EXPECT_NEAR(found.position.longitude, 151.25, 1e-7);
  EXPECT_NEAR(found.height, 800, 0.01);

  // On the axis any longitude would fit, and 0 is expected. The height is 100 m above the polar
  // radius.
  const GeodeticPosition pole = EcefToGeodetic(0, 0, -6356852.314245179);
  EXPECT_EQ(pole.position, (GeoPoint{-90, 0}));
  EXPECT_NEAR(pole.height, 100, 1e-6);
}

TEST(Geodesy, InterpolatesTheGeoidAroundTheGlobe) {
  EXPECT_EQ(GeoidSeparation({0, 0}), 17);
  EXPECT_EQ(GeoidSeparation({0, 5}), 13);
  EXPECT_EQ(GeoidSeparation({0, 175}), 26.5);
  EXPECT_EQ(GeoidSeparation({0, 180}), 21);
  EXPECT_EQ(GeoidSeparation({90, 33}), 14);
  EXPECT_EQ(GeoidSeparation({-90, 33}), -30);
  EXPECT_NEAR(GeoidSeparation({51.5, 0}), 46, 3);  // London
}

}  // namespace
}  // namespace velarion
