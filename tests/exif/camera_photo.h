#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/jpeg_builder.h"

class QImage;

namespace velarion {

// A photo with all that a writer can break: a maker note with absolute offsets, a GPS directory
// with an altitude, a thumbnail, XMP, a colour profile, a comment and a trailer. It was taken at
// "2015:06:01 08:30:05", and has the size, byte order and orientation of `spec`.
std::string MakeCameraPhoto(const JpegSpec& spec = {});

// The same, with or without the thumbnail, and with its EXIF segment padded with zeros to
// `segment_length`, as some cameras reserve the whole 64 KiB.
std::string MakePaddedCameraPhoto(const JpegSpec& spec, bool thumbnail, size_t segment_length);

// A small JPEG whose primary directory has the entries that `lay_out` returns.
std::string JpegWithEntries(
    const std::function<std::vector<TiffBuilder::Entry>(TiffBuilder&)>& lay_out,
    bool big_endian = false);

// `photo` as a multi-picture file, with the index as its first segment and `second` attached.
std::string WithSecondPicture(std::string_view photo, std::string_view second);

// What ExifTool finds, by "Group:Name": plain numbers, binary values as Base64.
using Tags = std::map<std::string, std::string>;
Tags JudgeTags(const std::filesystem::path& file);
std::string JudgeBinary(const std::filesystem::path& file, const std::string& tag);

// What `exiftool -validate` warns of.
std::set<std::string> JudgeWarnings(const std::filesystem::path& file);

// The colours of the picture's quarters in reading order: "RGBY" for a JpegSpec as it is stored.
std::string Quarters(const QImage& picture);

}  // namespace velarion
