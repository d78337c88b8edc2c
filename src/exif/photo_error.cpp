/*
 * Runs a piece of work and turns file, photo and memory errors into a FileFailure, while other
 * exceptions pass through.
 */
#include "exif/photo_error.h"

#include <new>

namespace velarion {

std::optional<FileFailure> FailureOf(const std::filesystem::path& file,
                                     const std::function<void()>& work) {
  try {
    work();
    return std::nullopt;
  } catch (const FileError& error) {
    // The failure names only `file`, so an error about another file keeps its full what().
    return FileFailure{file, error.file() == file ? error.cause() : error.what()};
  } catch (const PhotoError& error) {
    return FileFailure{file, error.what()};
  } catch (const std::bad_alloc&) {
    return FileFailure{file, "Not enough memory"};
  }
}

}  // namespace velarion
