#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/errors.h"

namespace velarion {

// Turns the user's photo by quarter turns clockwise from how it is shown: without loss where its
// size allows, else at high quality. Its metadata stays, but for the thumbnail; the pixel sizes
// follow and the orientation becomes 1. After a failure the photo is as it was.
[[nodiscard]] std::optional<FileFailure> RotatePhoto(const std::filesystem::path& photo,
                                                     int quarter_turns = 1);

// Writes the turned photo to `target` and leaves `photo` alone.
[[nodiscard]] std::optional<FileFailure> SaveRotatedPhoto(const std::filesystem::path& photo,
                                                          const std::filesystem::path& target,
                                                          int quarter_turns = 1);

// The same in memory. Throws PhotoError.
std::string RotatedJpeg(std::string_view jpeg, int quarter_turns = 1);

}  // namespace velarion
