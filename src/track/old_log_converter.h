#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/regional_formats.h"
#include "track/track.h"

// The converters of the serial logger's 19-byte logs. Both pass over positions that jump, and
// write only what is slower than 500 knots and dated from late June 2006 to the end of 2011.
namespace velarion {

struct OldLogText {
  TrackGrid points;
  std::string text;  // the TrackTextFile of those points
  std::string nmea;  // their GGA, GSA, GSV and RMC sentences
};

// Empty when `bit15_check` is on and any record lacks that bit: the file is then no such log.
std::optional<OldLogText> ConvertOldLogToText(std::string_view log, bool bit15_check,
                                              const RegionalFormats& formats);

enum class OldLogSentences { kAll, kGgaRmc, kRmcWithAltitude };

struct OldLogNmea {
  std::string text;
  size_t jumps = 0;  // records passed over for being too far away
};

// With `every_record_has_fix` the records' own mark is not believed.
OldLogNmea ConvertOldLogToNmea(std::string_view log, OldLogSentences sentences,
                               bool every_record_has_fix);

}  // namespace velarion
