#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "base/errors.h"

namespace velarion {

// The bytes are not what they must be. what() is the cause alone, "Damaged EXIF block": the code
// that throws it works in memory and knows no file.
class PhotoError : public Error {
 public:
  using Error::Error;
};

// Runs `work`. What went wrong in it, if anything, comes back as a failure of `file`.
[[nodiscard]] std::optional<FileFailure> FailureOf(const std::filesystem::path& file,
                                                   const std::function<void()>& work);

}  // namespace velarion
