/*
 * Remembers the size, digest and writer of each stored track file in a text file with one line a
 * name. The constructor loads the lines into a map, which WriterOf and SizeOf consult. Note
 * changes only that map, so what it records lasts beyond the object only after Save.
 * StoredContent::Of makes the digests that WriterOf compares.
 */
#include "track/stored_track_ledger.h"

#include <fmt/core.h>
#include <sodium.h>

#include <charconv>
#include <utility>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "base/text.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// One line a file: "import 16992 <64 hexadecimal digits> north-coast_20240505.PVX", CR LF.
constexpr std::string_view kImportWord = "import";
constexpr std::string_view kCutterWord = "cut";

std::string_view WordOf(StoredTrackLedger::Writer writer) {
  return writer == StoredTrackLedger::Writer::kImport ? kImportWord : kCutterWord;
}

// Takes lower case only, which is what HexOf writes. A line with capital digits is therefore
// dropped on loading.
int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::array<uint8_t, 32>> ParseDigest(std::string_view hex) {
  std::array<uint8_t, 32> digest{};
  // Exactly 64 digits, which also keeps the indexes below within `hex`.
  if (hex.size() != 2 * digest.size()) return std::nullopt;
  for (size_t i = 0; i < digest.size(); ++i) {
    const int high = HexDigit(hex[2 * i]);
    const int low = HexDigit(hex[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    // "a7" gives 10 * 16 + 7 = 167.
    digest[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return digest;
}

std::string HexOf(const std::array<uint8_t, 32>& digest) {
  std::string hex;
  // The leading zero matters: without it a small byte would shorten the text and ParseDigest would
  // refuse it.
  for (const uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

// The first word of `line`, which it then leaves out.
std::string_view TakeWord(std::string_view& line) {
  // Without a blank the word is all that is left and `line` becomes empty. Two blanks in a row
  // give an empty word.
  const size_t blank = line.find(' ');
  const std::string_view word = line.substr(0, blank);
  line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
  return word;
}

std::string ReadLedger(const fs::path& file) {
  try {
    return FileExists(file) ? ReadFile(file) : std::string();
  } catch (const FileError&) {
    return {};
  }
}

}  // namespace

StoredContent StoredContent::Of(std::string_view head, std::string_view rest) {
  // Only picks the fastest code for this processor; it cannot fail once memory is there.
  if (sodium_init() < 0) throw Error("The digest library cannot start");
  StoredContent content{.size = head.size() + rest.size()};
  crypto_generichash_state state;
  // No key is used. The digest length is part of the BLAKE2b computation, so it must be the same
  // here and in the final call.
  crypto_generichash_init(&state, nullptr, 0, content.digest.size());
  // Feeding the pieces in order gives the digest of the joined bytes: "ab" and "c" give the same
  // as "abc".
  for (const std::string_view piece : {head, rest}) {
    crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(piece.data()),
                              piece.size());
  }
  crypto_generichash_final(&state, content.digest.data(), content.digest.size());
  return content;
}

StoredTrackLedger::StoredTrackLedger(fs::path file, fs::path tracks)
    : file_(std::move(file)), tracks_(std::move(tracks)) {
  // Needs a name of its own, because the lines and words below are views into it.
  const std::string text = ReadLedger(file_);
  for (std::string_view line : SplitLines(text)) {
    const std::string_view word = TakeWord(line);
    const std::string_view size_text = TakeWord(line);
    // The order of the TakeWord calls is the order on the line. What remains in `line` after the
    // third is the file name, which is thus not split at blanks.
    const std::optional<std::array<uint8_t, 32>> digest = ParseDigest(TakeWord(line));
    uint64_t size = 0;
    const auto [end, error] = std::from_chars(size_text.begin(), size_text.end(), size);
    // The check of `end` refuses a size such as "12x", of which from_chars reads the 12 without an
    // error.
    if ((word != kImportWord && word != kCutterWord) || error != std::errc() ||
        end != size_text.end() || !digest || !IsBareName(line)) {
      continue;
    }
    // The key is a copy, as the text goes away with the constructor. When a name occurs twice, the
    // later line wins.
    entries_[std::string(line)] = {{size, *digest},
                                   word == kImportWord ? Writer::kImport : Writer::kCutter};
  }
}

std::optional<StoredTrackLedger::Writer> StoredTrackLedger::WriterOf(
    const std::string& name, const StoredContent& content) const {
  const auto entry = entries_.find(name);
  // Size and digest must both match. An unknown name and changed content give the same empty
  // answer.
  if (entry == entries_.end() || entry->second.content != content) return std::nullopt;
  return entry->second.writer;
}

std::optional<uint64_t> StoredTrackLedger::SizeOf(const std::string& name) const {
  const auto entry = entries_.find(name);
  if (entry == entries_.end()) return std::nullopt;
  return entry->second.content.size;
}

void StoredTrackLedger::Note(const std::string& name, const StoredContent& content, Writer writer) {
  // A name that does not fit on its line stays unknown, and is asked about.
  if (IsBareName(name)) entries_[name] = {content, writer};
}

void StoredTrackLedger::Save() const {
  std::string text;
  for (const auto& [name, entry] : entries_) {
    // Leaves out the line only; the entry stays in the map, so it is written again if the file is
    // back by the next Save.
    if (!FileExists(tracks_ / name)) continue;
    text += fmt::format("{} {} {} {}\r\n", WordOf(entry.writer), entry.content.size,
                        HexOf(entry.content.digest), name);
  }
  ReplaceFile(file_, text);
}

}  // namespace velarion
