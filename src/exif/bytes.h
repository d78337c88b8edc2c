#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velarion {

enum class ByteOrder { kLittleEndian, kBigEndian };

// Empty unless the whole range lies within `bytes`. Safe for any offset and size.
constexpr std::optional<std::string_view> Slice(std::string_view bytes, uint64_t offset,
                                                uint64_t size) {
  if (offset > bytes.size() || size > bytes.size() - offset) return std::nullopt;
  return bytes.substr(offset, size);
}

// `part` points into `whole`.
constexpr size_t OffsetIn(std::string_view whole, std::string_view part) {
  return static_cast<size_t>(part.data() - whole.data());
}

// `bytes` is the whole number: up to four of them.
constexpr uint32_t DecodeUnsigned(std::string_view bytes, ByteOrder order) {
  uint32_t value = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[order == ByteOrder::kBigEndian ? i : bytes.size() - 1 - i];
    value = value << 8 | static_cast<uint8_t>(byte);
  }
  return value;
}

inline std::string EncodeUnsigned(uint64_t value, size_t size, ByteOrder order) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i, value >>= 8) {
    bytes[order == ByteOrder::kBigEndian ? size - 1 - i : i] = static_cast<char>(value);
  }
  return bytes;
}

}  // namespace velarion
