#pragma once

#include <string>
#include <string_view>

#include "pages/page_context.h"

namespace velarion {

struct CutPages {
  std::string small_page;  // the one that the cutter shows
  std::string full_page;   // it has the inputs of the two marks only
};

// The pages on which the user marks what is to be cut. `track` must have a point.
//
// The cutter puts a CutMode's number into the input ChooseMode and clicks ClickButton. The page
// keeps the marks in S_Lat, S_Lon, E_Lat and E_Lon; the circle in Circle_Lat, Circle_Lon and
// Circle_rate (metres); and the single points in Jump (their count), Jump_Lat and Jump_Lon (lists
// with commas).
CutPages RenderCutPages(const PageContext& context, std::string_view title, const PageTrack& track);

}  // namespace velarion
