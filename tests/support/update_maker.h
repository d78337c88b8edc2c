#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velarion {

struct ZipEntry {
  std::string name;
  std::string bytes;
  bool link = false;
};

// The bytes of a zip archive; the names go in as they are, however unsafe.
std::string MakeZip(const std::vector<ZipEntry>& entries);

// The maker's side of an update, with a new key pair.
class UpdateMaker {
 public:
  UpdateMaker();

  std::string PublicKey() const;  // in hexadecimal
  std::string Sign(std::string_view bytes) const;

  // Writes the file, and its signature beside it.
  void Publish(const std::filesystem::path& file, std::string_view bytes) const;

 private:
  std::vector<unsigned char> public_key_;
  std::vector<unsigned char> secret_key_;
};

}  // namespace velarion
