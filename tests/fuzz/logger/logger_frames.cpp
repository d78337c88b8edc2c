// Whatever came before on the wire, the reader is back in step by the second sound frame.

#include <cstdint>
#include <cstdlib>

#include "logger/logger_frame.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  LoggerFrameReader reader;
  for (const char byte : bytes) reader.Take(byte);

  const std::string payload = '\x40' + std::string(bytes.substr(0, 150));
  const std::string acknowledge = BuildLoggerFrame("\x38");
  std::optional<std::string> last;
  for (const char byte : acknowledge + BuildLoggerFrame(payload)) last = reader.Take(byte);
  if (last != payload) std::abort();
  return 0;
}
