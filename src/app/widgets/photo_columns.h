#pragma once

#include <vector>

#include "app/widgets/text_table.h"
#include "base/regional_formats.h"
#include "photos/photo.h"

namespace velarion {

// Row number, file name, camera time, latitude and longitude. The arguments outlive the table.
std::vector<TableColumn> PhotoColumns(const PhotoGrid& photos, const RegionalFormats& formats);

}  // namespace velarion
