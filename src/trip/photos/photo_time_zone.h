#pragma once

#include "trip/workspace.h"

// The zone in which the open track's times are shown. Matching is against UTC whatever it is.
namespace velarion {

// `row` is one of the TimeZoneTable.
void ChoosePhotoTimeZone(Workspace& workspace, int row);

// Also puts the trip's start and end into the times that are shown.
void UsePhotoTimeZone(Workspace& workspace, bool use);

}  // namespace velarion
