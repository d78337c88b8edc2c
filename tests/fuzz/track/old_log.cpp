// Any bytes convert to points that lie on earth, with one line for each, and the check of bit 15
// either refuses the log or changes nothing.

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "track/old_log_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view log(reinterpret_cast<const char*>(data), size);
  ConvertOldLogToNmea(log, static_cast<OldLogSentences>(size % 3), size % 2 == 0);

  const OldLogText converted = ConvertOldLogToText(log, false, {}).value();
  if (std::ranges::count(converted.text, '\n') != std::ssize(converted.points)) std::abort();
  for (const TrackPoint& point : converted.points) {
    if (!point.position.IsOnEarth()) std::abort();
  }
  const std::optional<OldLogText> checked = ConvertOldLogToText(log, true, {});
  if (checked && (checked->text != converted.text || checked->nmea != converted.nmea)) std::abort();
  return 0;
}
