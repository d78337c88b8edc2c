#pragma once

#include <filesystem>

#include "upload/job/upload.h"

namespace velarion {

// A trip of two numbered photos and a row that the pages leave out, with logos in slots 1 and 3.
// Its files lie below `program`, once WriteSampleFiles has made them.
Upload SamplePhotoUpload(const std::filesystem::path& program = "/p");

// A track alone, without logos.
Upload SampleTrackUpload(const std::filesystem::path& program = "/p");

void WriteSampleFiles(const Upload& upload);

}  // namespace velarion
