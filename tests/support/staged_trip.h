#pragma once

#include <optional>
#include <string>

#include "support/test_workspace.h"

// Puts a track and photos into a workspace as if they had been opened and matched, for tests of
// what comes after.
namespace velarion {

// `count` points going north-east from `start`. Point i has 10 + i knots and an altitude of
// 100 + i metres, and lies 150 i metres from the first.
TrackGrid StagedPoints(size_t count, GeoPoint start = {25.0, 121.5});

// `count` staged points, of which `stay` and the three after it stand on one spot, each half an
// hour after the one before; the points after them are 10 seconds apart again. A second segment
// starts at `second_segment`.
TrackGrid PointsWithAStay(size_t count, size_t stay, size_t second_segment);

void StageTrack(TestWorkspace& test, TrackGrid points, const std::string& name = "trip.pvx");

// Adds a real JPEG file, on that point of the staged track or else without a position. The result
// lasts until the next photo is added.
Photo& StagePhoto(TestWorkspace& test, const std::string& name, std::optional<size_t> point,
                  PixelSize size = {64, 48});

}  // namespace velarion
