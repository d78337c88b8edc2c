/*
 * Checks a detached Ed25519 signature with libsodium, against a key given as hexadecimal text.
 */
#include "trip/update/signature.h"

#include <sodium.h>

#include <array>

namespace velarion {
namespace {

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string BuiltInUpdateKey() { return VELARION_UPDATE_KEY; }

bool IsSignedBy(std::string_view hex_key, std::string_view bytes, std::string_view signature) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> key{};
  // The lengths are tested before libsodium reads through the bare pointers: 64 bytes of
  // signature, and 64 digits for the 32 bytes of key. An empty key fails here.
  return sodium_init() >= 0 && signature.size() == crypto_sign_BYTES &&
         hex_key.size() == 2 * key.size() &&
         sodium_hex2bin(key.data(), key.size(), hex_key.data(), hex_key.size(), nullptr, nullptr,
                        nullptr) == 0 &&
         crypto_sign_verify_detached(Bytes(signature), Bytes(bytes), bytes.size(), key.data()) == 0;
}

}  // namespace velarion
