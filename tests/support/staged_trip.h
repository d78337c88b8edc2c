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

void StageTrack(TestWorkspace& test, TrackGrid points, const std::string& name = "trip.pvx");

// Adds a real JPEG file, on that point of the staged track or else without a position. The result
// lasts until the next photo is added.
Photo& StagePhoto(TestWorkspace& test, const std::string& name, std::optional<size_t> point,
                  PixelSize size = {64, 48});

}  // namespace velarion
