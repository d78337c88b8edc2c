#pragma once

#include <string>
#include <string_view>

#include "base/file_replacement.h"
#include "base/jobs.h"
#include "track/decoder.h"

namespace velarion {

// The logger records no satellites, so every fix claims these four.
inline constexpr std::string_view kGsaFields = "GPGSA,A,3,01,02,03,04,,,,,,,,,00.0,00.0,00.0";
inline constexpr std::string_view kGsvFields =
    "GPGSV,1,1,04,01,38,356,39,02,42,122,39,03,70,064,39,04,58,025,39";

// Appends "$", the fields, "*", their checksum and CR LF.
void AppendNmeaSentence(std::string& text, std::string_view fields);

enum class SentenceSet {
  kAll,  // GGA, GSA, GSV and RMC
  kGgaRmc,
};

// The sentences of every point but those marked as not written.
void WriteNmea(const DecodedTrack& track, SentenceSet sentences, FileReplacement& out,
               Progress& progress);

}  // namespace velarion
