#pragma once

#include <cstddef>

#include "trip/workspace.h"

namespace velarion {

inline constexpr size_t kUploadPhotoCap = 50;

enum class PhotoSource {
  kDialog,
  kPrompt,  // the dialog, after "Loading photos now?": cancelling it shows the track's page
  kList,    // no dialog: the listed photos are read again, and keep their reduced copies
};

struct OpenPhotosRequest {
  PhotoSource source = PhotoSource::kDialog;
  bool quiet = false;       // write the pages, but leave the map as it is and ask nothing
  bool upload_cap = false;  // only the last kUploadPhotoCap photos stay
  bool report_empty_list = true;
};

// Adds the chosen photos to the list, settles the camera time offset, and reads every listed photo
// and its tag page. A list that was edited by hand keeps its order and its positions, and stays
// marked as edited. False when the user cancels, or no photo is left.
bool ListPhotos(Workspace& workspace, const OpenPhotosRequest& request = {});

// Lists the photos and opens the track again, which matches them and writes the trip's pages.
void OpenPhotoFiles(Workspace& workspace, const OpenPhotosRequest& request = {});

// Applies a changed camera time offset by matching all photos anew. The first time after an edit
// by hand it only fills the gaps from the neighbours, and writes the pages again.
void Rematch(Workspace& workspace);

}  // namespace velarion
