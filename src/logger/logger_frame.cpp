#include "logger/logger_frame.h"

#include <numeric>

#include "track/old_log_record.h"

namespace velarion {
namespace {

using namespace std::string_view_literals;

constexpr char kEscape = 0x10;
constexpr char kStart = 0x02;
constexpr char kEnd = 0x03;
constexpr size_t kLongestBody = 200;
constexpr size_t kStatusSize = 21;

std::string BodyOf(std::string_view payload) {
  const auto length = static_cast<char>(payload.size() + 2);
  const auto sum = static_cast<char>(std::accumulate(payload.begin(), payload.end(), 0));
  return length + std::string(payload) + sum;
}

bool HasItsLength(std::string_view payload) {
  const auto reply = static_cast<LoggerReply>(payload.front());
  if (reply == LoggerReply::kStatus) return payload.size() >= kStatusSize;
  return reply != LoggerReply::kRecord || payload.size() == OldLogRecord::kSize;
}

}  // namespace

std::string BuildLoggerFrame(std::string_view payload) {
  std::string frame = {kEscape, kStart};
  for (const char byte : BodyOf(payload)) frame.append(byte == kEscape ? 2 : 1, byte);
  return frame + kEscape + kEnd;
}

std::string BuildLoggerFrame(LoggerCommand command) {
  constexpr std::string_view kPayloads[] = {
      "\x81\x13\0\0\0\0\0\0"sv,
      "\x81\x11\0\0\0\0\0\0"sv,
      "\x81\x12\x03\x80\0\0\0\0"sv,
  };
  return BuildLoggerFrame(kPayloads[static_cast<size_t>(command)]);
}

std::optional<std::string> LoggerFrameReader::Take(char byte) {
  switch (state_) {
    case State::kOutside:
      if (byte == kEscape) state_ = State::kBeforeStart;
      break;
    case State::kBeforeStart:
      if (byte == kStart) state_ = State::kInside;
      break;
    case State::kInside:
      if (byte == kEscape) {
        state_ = State::kAfterEscape;
      } else {
        Keep(byte);
      }
      break;
    case State::kAfterEscape:
      if (byte == kEnd) return Finish();
      if (byte == kEscape) {
        Keep(byte);
      } else {
        Drop();
        if (byte == kStart) state_ = State::kInside;
      }
      break;
  }
  return std::nullopt;
}

void LoggerFrameReader::Keep(char byte) {
  state_ = State::kInside;
  body_ += byte;
  if (body_.size() > kLongestBody) Drop();
}

std::optional<std::string> LoggerFrameReader::Finish() {
  std::string payload = body_.size() > 2 ? body_.substr(1, body_.size() - 2) : "";
  if (payload.empty() || body_ != BodyOf(payload) || !HasItsLength(payload)) {
    Drop();
    return std::nullopt;
  }
  body_.clear();
  state_ = State::kOutside;
  return payload;
}

void LoggerFrameReader::Drop() {
  ++damaged_frames_;
  body_.clear();
  state_ = State::kOutside;
}

}  // namespace velarion
