#pragma once

#include <string>
#include <string_view>

namespace velarion {

// The maker's Ed25519 public key as 64 hexadecimal digits, from the build setting
// VELARION_UPDATE_KEY. Empty by default, and then no update is accepted.
std::string BuiltInUpdateKey();

// True when `signature` is the 64 bytes that the key's owner made of exactly these `bytes`.
[[nodiscard]] bool IsSignedBy(std::string_view hex_key, std::string_view bytes,
                              std::string_view signature);

}  // namespace velarion
