/*
 * Reads and writes a camera offset as integers in an ini section, both in the program's settings
 * and in a file in the photo folder. The two readers share one template and differ only in how
 * they look up a key.
 */
#include "photos/offset_store.h"

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "base/file_replacement.h"
#include "base/files.h"
#include "base/ini_document.h"

namespace velarion {
namespace {

constexpr std::string_view kSection = "Time";
constexpr std::string_view kFileName = "Photo_Time_Interval.ini";
constexpr size_t kLargestFile = 1 << 20;

// The cast wraps instead of clamping: 70000 becomes 70000 - 65536 = 4464.
template <typename ReadKey>
CameraTimeOffset ReadFields(ReadKey read_key) {
  CameraTimeOffset offset;
  for (const auto& [key, value] : kOffsetFields)
    offset.*value = static_cast<int16_t>(read_key(key));
  return offset;
}

CameraTimeOffset OffsetIn(const IniDocument& document) {
  return ReadFields(
      [&](std::string_view key) { return document.FindInteger(kSection, key).value_or(0); });
}

}  // namespace

CameraTimeOffset ReadOffsetSettings(const SettingsIni& settings) {
  return ReadFields([&](std::string_view key) { return settings.ReadInteger(kSection, key, 0); });
}

// Writes the one field given, so a change of the hour leaves the other keys as they are.
void WriteOffsetSetting(SettingsIni& settings, const OffsetField& field,
                        const CameraTimeOffset& offset) {
  settings.WriteInteger(kSection, field.key, offset.*field.value);
}

std::optional<CameraTimeOffset> ReadOffsetFile(const std::filesystem::path& folder) {
  try {
    return OffsetIn(IniDocument(ReadFile(folder / kFileName, kLargestFile)));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

void WriteOffsetFile(const std::filesystem::path& folder, const CameraTimeOffset& offset) {
  const std::filesystem::path file = folder / kFileName;
  IniDocument document;
  if (FileExists(file)) {
    // Starting from the present text is what keeps the other lines. If the file exists but cannot
    // be read, this throws before anything is replaced.
    document = IniDocument(ReadFile(file, kLargestFile));
    if (OffsetIn(document) == offset) return;
  }
  for (const auto& [key, value] : kOffsetFields) {
    document.Set(kSection, key, std::to_string(offset.*value));
  }
  ReplaceFile(file, document.Text(), {.durability = Durability::kUserFile});
}

}  // namespace velarion
