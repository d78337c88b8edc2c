#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace velarion {

// A file's length and a BLAKE2b digest of its bytes, which tell one content from another.
struct StoredContent {
  uint64_t size = 0;
  std::array<uint8_t, 32> digest{};

  // Of `head` followed by `rest`.
  static StoredContent Of(std::string_view head, std::string_view rest = {});

  bool operator==(const StoredContent&) const = default;
};

// What the program last stored in each of its own track files, the copies and days in the
// folder of imported tracks, and who stored it. Opening a file again may write over what an
// import stored, but a file that holds a saved cut, or that someone else has changed, holds work
// that only the user may give up. A file that the ledger does not know counts as changed, so a
// ledger that is lost or cannot be read costs a question, never a cut.
class StoredTrackLedger {
 public:
  enum class Writer { kImport, kCutter };

  // Reads the ledger `file`, which describes the files of `tracks`. One that is missing or
  // unreadable, or a line that is not understood, knows nothing.
  StoredTrackLedger(std::filesystem::path file, std::filesystem::path tracks);

  // Who stored `content` in the track file `name`; empty when the file no longer holds what the
  // program stored there.
  std::optional<Writer> WriterOf(const std::string& name, const StoredContent& content) const;
  // The size of what was stored last; empty when nothing is known.
  std::optional<uint64_t> SizeOf(const std::string& name) const;

  void Note(const std::string& name, const StoredContent& content, Writer writer);

  // Forgets the files that are gone, and replaces the ledger file. Throws FileError.
  void Save() const;

 private:
  struct Entry {
    StoredContent content;
    Writer writer;
  };

  std::filesystem::path file_;
  std::filesystem::path tracks_;
  std::map<std::string, Entry> entries_;
};

}  // namespace velarion
