// Every payload that the reader hands on keeps its promises, and whatever came before on the wire,
// the reader is back in step by the second sound frame.

#include <cstdint>

#include "fuzz/require.h"
#include "logger/logger_frame.h"

namespace velarion {
namespace {

std::optional<std::string> Checked(LoggerFrameReader& reader, char byte) {
  std::optional<std::string> payload = reader.Take(byte);
  if (payload) {
    Require(!payload->empty());
    const auto reply = static_cast<LoggerReply>(payload->front());
    Require(reply != LoggerReply::kStatus || payload->size() >= 21);
    Require(reply != LoggerReply::kRecord || payload->size() == 19);
  }
  return payload;
}

}  // namespace
}  // namespace velarion

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoggerFrameReader reader;
  for (const char byte : bytes) Checked(reader, byte);

  const std::string payload = '\x40' + std::string(bytes.substr(0, 150));
  const std::string acknowledge = BuildLoggerFrame("\x38");
  std::optional<std::string> last;
  for (const char byte : acknowledge + BuildLoggerFrame(payload)) last = Checked(reader, byte);
  Require(last == payload);
  return 0;
}
