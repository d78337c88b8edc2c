#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/date_time.h"

namespace velarion {

// Builds one short line of a file that may have millions. It writes numbers from integers, several
// times quicker than a formatter would. For numbers and our own texts only: the room is fixed.
class LineBuffer {
 public:
  std::string_view view() const { return {bytes_.data(), size_}; }

  LineBuffer& Add(char character) { return Add({&character, 1}); }
  LineBuffer& Add(std::string_view text) {
    assert(size_ + text.size() <= bytes_.size());
    std::memcpy(bytes_.data() + size_, text.data(), text.size());
    size_ += text.size();
    return *this;
  }

  // With zeros in front up to `width` digits.
  LineBuffer& Digits(uint64_t value, size_t width = 1) {
    size_t count = 1;
    for (uint64_t rest = value; rest >= 10; rest /= 10) ++count;
    const size_t start = size_;
    size_ += std::max(count, width);
    assert(size_ <= bytes_.size());
    for (size_t place = size_; place > start; value /= 10) {
      bytes_[--place] = static_cast<char>('0' + value % 10);
    }
    return *this;
  }

  // `value` counts in units of the last decimal: Fixed<2>(1250) is "12.50".
  template <int kDecimals>
  LineBuffer& Fixed(int64_t value, size_t whole_width = 1) {
    if (value < 0) Add('-');
    const auto size = static_cast<uint64_t>(value < 0 ? -value : value);
    constexpr uint64_t kUnit = PowerOfTen(kDecimals);
    return Digits(size / kUnit, whole_width).Add('.').Digits(size % kUnit, kDecimals);
  }

  // The same without zeros at the end: "12.5", "12".
  template <int kDecimals>
  LineBuffer& Trimmed(int64_t value) {
    Fixed<kDecimals>(value);
    while (bytes_[size_ - 1] == '0') --size_;
    if (bytes_[size_ - 1] == '.') --size_;
    return *this;
  }

  // The time of day: hours, minutes and seconds of two digits each.
  LineBuffer& Clock(DateTime time, std::string_view separator) {
    const auto seconds = static_cast<uint64_t>(TimeOfDay(time).count());
    Digits(seconds / 3600, 2).Add(separator);
    return Digits(seconds / 60 % 60, 2).Add(separator).Digits(seconds % 60, 2);
  }

 private:
  static constexpr uint64_t PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
  }

  std::array<char, 512> bytes_;
  size_t size_ = 0;
};

}  // namespace velarion
