/*
 * Builds the message of a failed file operation from its errno value.
 */
#include "base/errors.h"

#include <fmt/core.h>

#include <system_error>
#include <utility>

namespace velarion {

// The base class is initialised before the members, so the message reads `file` before it is moved
// from.
FileError::FileError(std::string_view action, std::filesystem::path file, int error_number)
    : Error(fmt::format("Cannot {} {}: {}", action, file.string(),
                        std::generic_category().message(error_number))),
      file_(std::move(file)),
      error_number_(error_number) {}

std::string FileError::cause() const { return std::generic_category().message(error_number_); }

}  // namespace velarion
