#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// On the wire a frame is 10 02, length, payload, sum, 10 03. The length counts the payload and two
// more; every 10 between the two ends is sent twice.
namespace velarion {

enum class LoggerCommand { kStatusQuery, kErase, kDownload };

// The first byte of a reply's payload.
enum class LoggerReply : uint8_t {
  kStatus = 0x20,
  kRecord = 0x22,
  kAcknowledge = 0x38,
  kRefusal = 0x39,
};

std::string BuildLoggerFrame(std::string_view payload);
std::string BuildLoggerFrame(LoggerCommand command);

// Finds the frames in a stream of bytes. A damaged frame is counted and costs no other frame.
class LoggerFrameReader {
 public:
  // The payload of the sound frame that `byte` completes. It is never empty, and a status or a
  // record has the length that it needs.
  std::optional<std::string> Take(char byte);

  int damaged_frames() const { return damaged_frames_; }

 private:
  enum class State { kOutside, kBeforeStart, kInside, kAfterEscape };

  void Keep(char byte);
  std::optional<std::string> Finish();
  void Drop();

  State state_ = State::kOutside;
  std::string body_;  // length, payload and sum, without the doubled bytes
  int damaged_frames_ = 0;
};

}  // namespace velarion
