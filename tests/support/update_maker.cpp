/*
 * Makes archives and signed files as the publisher of an update would. The key pair is created
 * with the object and lives in memory, so signatures match the public key of the same object.
 */
#include "support/update_maker.h"

#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

#include "base/file_replacement.h"
#include "base/files.h"
#include "support/temp_folder.h"

namespace velarion {

std::string MakeZip(const std::vector<ZipEntry>& entries) {
  const TempFolder folder;
  zip_t* zip = zip_open((folder / "made.zip").c_str(), ZIP_CREATE, nullptr);
  for (const ZipEntry& entry : entries) {
    // The 0 leaves the bytes with `entries`; libzip reads them at zip_close, so they must last
    // until then.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, 0);
    zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    if (entry.link) {
      // The Unix mode belongs in the upper 16 bits; the entry's bytes then serve as the link's
      // target.
      zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
    }
  }
  // The archive is written here, so it cannot be read earlier.
  zip_close(zip);
  return ReadFile(folder / "made.zip");
}

UpdateMaker::UpdateMaker()
    : public_key_(crypto_sign_PUBLICKEYBYTES), secret_key_(crypto_sign_SECRETKEYBYTES) {
  // A repeated start returns 1, which is no failure.
  if (sodium_init() < 0) throw std::runtime_error("libsodium does not start");
  crypto_sign_keypair(public_key_.data(), secret_key_.data());
}

std::string UpdateMaker::PublicKey() const {
  return fmt::format("{:02x}", fmt::join(public_key_, ""));
}

std::string UpdateMaker::Sign(std::string_view bytes) const {
  std::string signature(crypto_sign_BYTES, '\0');
  crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       secret_key_.data());
  return signature;
}

void UpdateMaker::Publish(const std::filesystem::path& file, std::string_view bytes) const {
  EnsureFolder(file.parent_path());
  ReplaceFile(file, bytes);
  // The suffix follows the full name, as in "a.zip.sig", and the signature is raw bytes, not
  // hexadecimal.
  ReplaceFile(file.native() + ".sig", Sign(bytes));
}

}  // namespace velarion
