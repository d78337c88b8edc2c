/*
 * Pins down the bytes of the frames sent to the logger and checks that the reader finds its way
 * back after a damaged one. A frame is 10 02, a length, the payload, a sum and 10 03.
 */
#include "logger/logger_frame.h"

#include <gmock/gmock.h>

namespace velarion {
namespace {

using namespace std::string_literals;

TEST(LoggerFrame, SendsTheCommandsThatTheLoggerKnows) {
  // The length counts itself and the sum too: 8 payload bytes give 0x0A. The sum keeps only its
  // low byte, so the download's 81 + 12 + 03 + 80 = 116 is sent as 16.
  EXPECT_EQ(BuildLoggerFrame(LoggerCommand::kStatusQuery),
            "\x10\x02\x0A\x81\x13\0\0\0\0\0\0\x94\x10\x03"s);
  EXPECT_EQ(BuildLoggerFrame(LoggerCommand::kErase),
            "\x10\x02\x0A\x81\x11\0\0\0\0\0\0\x92\x10\x03"s);
  EXPECT_EQ(BuildLoggerFrame(LoggerCommand::kDownload),
            "\x10\x02\x0A\x81\x12\x03\x80\0\0\0\0\x16\x10\x03"s);
}

TEST(LoggerFrame, DoublesEveryEscapeByteBetweenItsEnds) {
  // The length, a payload byte and the sum are all 0x10.
  EXPECT_EQ(BuildLoggerFrame("\x10"s + std::string(13, '\0')),
            "\x10\x02\x10\x10\x10\x10"s + std::string(13, '\0') + "\x10\x10\x10\x03");
}

TEST(LoggerFrameReader, ADamagedFrameCostsNoOtherFrame) {
  // The payload contains both the end and the start mark, which must pass as plain data.
  const std::string tricky = "\x41\x10\x03\x10\x02\x10\x10";
  const std::pair<const char*, std::string> damaged[] = {
      {"wrong sum", "\x10\x02\x03\x38\x39\x10\x03"},
      {"wrong length", "\x10\x02\x04\x38\x38\x10\x03"},
      {"no payload", "\x10\x02\x02\0\x10\x03"s},
      {"no end", "\x10\x02\x03\x38\x38"},
      {"lone escape", "\x10\x02\x03\x10\x38"},
      {"endless", "\x10\x02" + std::string(500, 'x')},
      {"short status", BuildLoggerFrame('\x20' + std::string(19, 'x'))},
      {"long record", BuildLoggerFrame('\x22' + std::string(19, 'x'))},
  };
  for (const auto& [what, bytes] : damaged) {
    LoggerFrameReader reader;
    std::vector<std::string> payloads;
    // The bad bytes lie between two good frames, and both must come out with exactly one damage
    // counted. The last two cases are well-formed frames that fail only by the size of their
    // payload.
    for (const char byte : BuildLoggerFrame(tricky) + bytes + BuildLoggerFrame("\x38")) {
      if (const auto payload = reader.Take(byte)) payloads.push_back(*payload);
    }
    EXPECT_THAT(payloads, testing::ElementsAre(tricky, "\x38")) << what;
    EXPECT_EQ(reader.damaged_frames(), 1) << what;
  }
}

}  // namespace
}  // namespace velarion
