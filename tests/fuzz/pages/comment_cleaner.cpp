#include "pages/comment_cleaner.h"

#include <cstdint>

#include "fuzz/require.h"

// Whatever the editor hands over, the cleaner ends, and its output never grows beyond a small
// multiple of its input: each rule adds a bounded text per mark that it found.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const PlayerHosts hosts{.applet_host = "http://127.0.0.1:8640"};
  const std::string cleaned = CleanEditedComment(input, hosts);
  Require(cleaned.size() <= 16 * input.size() + 64);
  return 0;
}
