/*
 * Reads a whole zip file into memory and later writes its entries below a folder. ReadArchive
 * walks one ArchiveReader over the entries in index order, and the first that fails a check
 * throws, so a caller gets the full list or none. Unpack tests no names itself and relies on
 * entries that came through ReadArchive.
 */
#include "trip/update/archive.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// Bounds the sum of the unpacked sizes, 1 GiB, because the entries are all held in memory
// together.
constexpr zip_uint64_t kLargestContent = 1 << 30;

// A folder's closing slash goes first, since the split would otherwise yield an empty last part:
// "update/" is judged as "update".
bool StaysInside(std::string_view name) {
  if (name.ends_with('/')) name.remove_suffix(1);
  const bool names_a_drive = name.size() > 1 && name[1] == ':';
  return !names_a_drive && std::ranges::all_of(Split(name, '/'), IsBareName);
}

class ArchiveReader {
 public:
  explicit ArchiveReader(const fs::path& file)
      : file_(file), zip_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!zip_) Refuse("it is damaged or no zip archive");
  }

  zip_uint64_t size() const { return zip_get_num_entries(zip_.get(), 0); }

  ArchiveEntry Read(zip_uint64_t index) {
    zip_stat_t about;
    if (zip_stat_index(zip_.get(), index, 0, &about) != 0) Refuse("it is damaged");
    // Done before the name is judged, so that "a\b" counts as two parts.
    const std::string name = ReplaceAll(about.name, "\\", "/");
    if (!StaysInside(name)) Refuse(name + " would lie outside the folder");
    if (IsLink(index)) Refuse(name + " is a link");
    // Comparing before subtracting keeps the unsigned room from wrapping. After an entry of 600
    // MiB, 424 MiB are left and one of 500 MiB is refused.
    if (about.size > room_left_) Refuse("it is too large");
    room_left_ -= about.size;

    // Asking for one byte more reaches the entry's end, where its checksum is tested.
    std::string bytes(about.size + 1, '\0');
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(
        zip_fopen_index(zip_.get(), index, 0), zip_fclose);
    // The first read must give exactly the stated size: a longer entry gives one byte more, and a
    // failure gives -1, which std::cmp_not_equal compares by value despite the unsigned size.
    if (!entry ||
        std::cmp_not_equal(zip_fread(entry.get(), bytes.data(), bytes.size()), about.size) ||
        zip_fread(entry.get(), &bytes.back(), 1) != 0) {
      Refuse(name + " is damaged");
    }
    bytes.pop_back();
    return {name, std::move(bytes)};
  }

 private:
  bool IsLink(zip_uint64_t index) const {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(zip_.get(), index, 0, &system, &attributes);
    // Entries made on Unix carry the file mode in the upper 16 bits.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
  }

  [[noreturn]] void Refuse(std::string_view cause) const {
    throw Error(fmt::format("Cannot unpack {}: {}", file_.filename().string(), cause));
  }

  fs::path file_;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_;
  zip_uint64_t room_left_ = kLargestContent;
};

}  // namespace

std::vector<ArchiveEntry> ReadArchive(const fs::path& file) {
  ArchiveReader reader(file);
  std::vector<ArchiveEntry> entries;
  for (zip_uint64_t index = 0; index < reader.size(); ++index)
    entries.push_back(reader.Read(index));
  return entries;
}

void Unpack(std::span<const ArchiveEntry> entries, const fs::path& folder) {
  for (const ArchiveEntry& entry : entries) {
    const fs::path target = folder / entry.name;
    // For a folder's entry such as "update/" the parent path is "update" itself, so the folder is
    // made here and the test below then finds it and writes no file.
    EnsureFolder(target.parent_path());
    std::error_code missing;
    // symlink_status looks at a link itself, so even one that points nowhere counts as existing.
    if (!fs::exists(fs::symlink_status(target, missing))) ReplaceFile(target, entry.bytes);
  }
}

}  // namespace velarion
