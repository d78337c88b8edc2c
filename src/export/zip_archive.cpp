#include "export/zip_archive.h"

#include <zip.h>

#include <memory>

#include "base/errors.h"

namespace velarion {
namespace {

// Far quicker than the library's own choice, for a few percent in size.
constexpr zip_uint32_t kCompressionLevel = 3;

void Require(bool succeeded) {
  if (!succeeded) throw Error("Cannot pack the archive");
}

void Add(zip_t* archive, const ArchivedFile& entry) {
  zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
  const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
  if (index < 0) zip_source_free(source);
  Require(index >= 0);
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel);
}

std::string ReadAll(zip_source_t* source) {
  zip_stat_t status;
  Require(zip_source_stat(source, &status) == 0 && zip_source_open(source) == 0);
  std::string bytes(status.size, '\0');
  const zip_int64_t count = zip_source_read(source, bytes.data(), bytes.size());
  zip_source_close(source);
  Require(count == std::ssize(bytes));
  return bytes;
}

}  // namespace

std::string ZipArchive(const std::vector<ArchivedFile>& entries) {
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
      zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  Require(archive != nullptr);
  zip_source_keep(memory.get());  // the archive has taken over the first reference

  for (const ArchivedFile& entry : entries) Add(archive.get(), entry);
  Require(zip_close(archive.get()) == 0);
  static_cast<void>(archive.release());  // closing has freed it
  return ReadAll(memory.get());
}

}  // namespace velarion
