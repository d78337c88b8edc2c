#pragma once

#include "base/pixel_size.h"

// Both rules keep the proportions, never enlarge, and give no side below one pixel.
namespace velarion {

// Scales by a single-precision factor and truncates, so a side can end one pixel short of the
// box: 4000x3000 in 640x480 gives 639x479.
PixelSize FitProportionally(PixelSize picture, PixelSize box);

// Takes the last of the factors 0.1, 0.13, 0.16, ... that fits, or 0.1 when none does.
PixelSize FitInSteps(PixelSize picture, PixelSize box);

}  // namespace velarion
