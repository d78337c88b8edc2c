// Runs a fuzz target over the files of one folder, in place of libFuzzer's own main.

#include <fmt/core.h>

#include <cstdint>

#include "base/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  const auto inputs = velarion::ListFiles(argc == 2 ? argv[1] : "");
  for (const auto& input : inputs) {
    fmt::print(stderr, "{}\n", input.filename().string());
    const std::string bytes = velarion::ReadFile(input);
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  return inputs.empty() ? 1 : 0;
}
