#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velarion {

// The integer that stands at `offset`, low byte first. The caller has checked the length.
template <std::integral Integer>
constexpr Integer LittleEndian(std::string_view bytes, size_t offset) {
  uint64_t value = 0;
  for (size_t i = sizeof(Integer); i-- > 0;) {
    value = value << 8 | static_cast<uint8_t>(bytes[offset + i]);
  }
  return static_cast<Integer>(value);
}

}  // namespace velarion
