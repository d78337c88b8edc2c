/*
 * Keeps the login in the settings, with the password sealed by libsodium's secretbox under a key
 * from a separate file. Storing reads that key or creates it, seals the password under a fresh
 * nonce and writes the result as prefixed base64. Reading takes the same steps backwards, and
 * gives an empty password when one of them fails.
 */
#include "upload/account/remembered_login.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "base/file_replacement.h"
#include "base/files.h"

namespace velarion {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
using Bytes = std::vector<unsigned char>;

// The prefix is followed by the nonce and the sealed password, together in base64.
constexpr std::string_view kProtectedPrefix = "secretbox:";
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// A file that is missing, unreadable or of the wrong size counts as no key. Protect then creates a
// new one in its place, while Unprotect gives up.
std::optional<Key> ReadKey(const std::filesystem::path& file) {
  try {
    // The limit is one byte more than a key, so that a longer file cannot pass for a key by being
    // cut to length.
    const std::string bytes = ReadFile(file, sizeof(Key) + 1);
    if (bytes.size() != sizeof(Key)) return std::nullopt;
    Key key;
    std::ranges::copy(bytes, key.begin());
    return key;
  } catch (const FileError&) {
    return std::nullopt;
  }
}

Key CreateKey(const std::filesystem::path& file) {
  using std::filesystem::perms;
  Key key;
  crypto_secretbox_keygen(key.data());
  // The key is stored before it is used. If this throws, no password has been sealed with a key
  // that would be lost.
  ReplaceFile(file, std::string(key.begin(), key.end()),
              {Durability::kUserFile, perms::owner_read | perms::owner_write});
  return key;
}

std::string Protect(std::string_view password, const std::filesystem::path& key_file) {
  if (sodium_init() < 0) throw Error("The password cannot be encrypted");
  const std::optional<Key> stored = ReadKey(key_file);
  const Key key = stored ? *stored : CreateKey(key_file);

  const Bytes plain(password.begin(), password.end());
  // The layout is nonce, authentication tag, ciphertext. A password of 8 bytes takes 24 + 16 + 8 =
  // 48 bytes here, and 64 characters in base64.
  Bytes sealed(kOverhead + plain.size());
  // The nonce need not be secret, but must not repeat under the same key, so each call draws a new
  // one.
  randombytes_buf(sealed.data(), kNonceSize);
  crypto_secretbox_easy(&sealed[kNonceSize], plain.data(), plain.size(), sealed.data(), key.data());

  std::vector<char> text(sodium_base64_encoded_len(sealed.size(), kBase64));
  return std::string(kProtectedPrefix) +
         sodium_bin2base64(text.data(), text.size(), sealed.data(), sealed.size(), kBase64);
}

std::string Unprotect(std::string_view text, const std::filesystem::path& key_file) {
  if (!text.starts_with(kProtectedPrefix)) return std::string(text);
  text.remove_prefix(kProtectedPrefix.size());

  const std::optional<Key> key = ReadKey(key_file);
  // Base64 decodes to fewer bytes than it has characters, so the text's length is room enough;
  // `size` receives the real count.
  Bytes sealed(text.size());
  size_t size = 0;
  if (!key || sodium_init() < 0 || text.empty() ||
      sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &size,
                        nullptr, kBase64) != 0 ||
      size <= kOverhead) {
    return {};
  }
  Bytes plain(size - kOverhead);
  // Opening checks the tag first, so another key or a changed byte gives an empty password, not a
  // garbled one.
  if (crypto_secretbox_open_easy(plain.data(), &sealed[kNonceSize], size - kNonceSize,
                                 sealed.data(), key->data()) != 0) {
    return {};
  }
  return {plain.begin(), plain.end()};
}

}  // namespace

Account ReadRememberedLogin(const SettingsIni& settings, const std::filesystem::path& key_file) {
  const std::string id = settings.ReadText("File", "ID");
  if (id.empty()) return {};
  return {id, Unprotect(settings.ReadText("File", "Password"), key_file)};
}

void RememberLogin(SettingsIni& settings, const std::filesystem::path& key_file,
                   const Account& account) {
  const auto store = [&](std::string_view password) {
    settings.WriteTogether([&] {
      settings.WriteText("File", "ID", account.user);
      settings.WriteText("File", "Password", password);
    });
  };
  try {
    // An empty password is stored as it is, without reading or creating a key.
    store(account.password.empty() ? "" : Protect(account.password, key_file));
  } catch (const Error&) {
    // Protect runs before `store` is entered, so when it throws the settings still hold the
    // earlier login. This replaces both values, so that the old password does not stay behind.
    store("");
    throw;
  }
}

}  // namespace velarion
