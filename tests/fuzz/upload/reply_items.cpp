#include "upload/account/reply_items.h"

#include <cstdint>
#include <cstdlib>

#include "base/text.h"

// Whatever is split off a reply comes back unchanged once it is quoted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  ReadGroupReply(reply);

  const std::vector<std::string> items = SplitReplyItems(reply);
  std::string quoted;
  for (const std::string& item : items) quoted += '"' + ReplaceAll(item, "\"", "\"\"") + "\",";
  if (ReadListReply(quoted) != items) std::abort();
  return 0;
}
