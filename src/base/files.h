#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// The file's bytes, at most `limit` of them. Throws FileError, also for a folder or a pipe.
std::string ReadFile(const std::filesystem::path& file, size_t limit = SIZE_MAX);

// Creates the folder and its parents where they are missing. Throws FileError.
void EnsureFolder(const std::filesystem::path& folder);

// Never replaces: throws FileError, with EEXIST when the new name is taken.
void RenameToFreeName(const std::filesystem::path& from, const std::filesystem::path& to);

// Makes a rename into `folder` last. The file is whole either way, and some file systems cannot
// sync a folder, so this never fails.
void SyncFolder(const std::filesystem::path& folder);

// False when the file is still there. An empty path or a missing file is no failure.
bool RemoveFile(const std::filesystem::path& file);

// True for a regular file, or a link to one.
bool FileExists(const std::filesystem::path& file);

// Compares by identity, not by name. False when either is missing.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// True when `name`, joined to a folder, names an entry of that very folder: it is not empty, "."
// or "..", and holds no slash, backslash or control character.
bool IsBareName(std::string_view name);

// `extension` includes its dot; letter case is ignored.
bool HasExtension(const std::filesystem::path& file, std::string_view extension);

// The folder's regular files in name order, letter case ignored. Empty when it cannot be read.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder);

}  // namespace velarion
