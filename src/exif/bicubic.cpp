#include "exif/bicubic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <vector>

namespace velarion {
namespace {

// Red, green and blue, worked on at once. Each keeps the weight that it has in a QRgb, which
// spares the shifts.
using Pixel = float __attribute__((vector_size(16)));
using Channels = int32_t __attribute__((vector_size(16)));

constexpr Channels kMasks = {0xFF0000, 0xFF00, 0xFF, 0};
constexpr Pixel kHalves = {0x8000, 0x80, 0.5, 0};

Pixel Unpack(QRgb rgb) {
  return __builtin_convertvector(kMasks & static_cast<int32_t>(rgb), Pixel);
}

QRgb Pack(Pixel pixel) {
  Channels channels = __builtin_convertvector(pixel + kHalves, Channels);
  channels = channels < 0 ? 0 : channels;
  channels = (channels > kMasks ? kMasks : channels) & kMasks;
  return 0xFF000000 | channels[0] | channels[1] | channels[2];
}

double CatmullRom(double distance) {
  const double x = std::abs(distance);
  if (x < 1) return (1.5 * x - 2.5) * x * x + 1;
  return x < 2 ? ((-0.5 * x + 2.5) * x - 4) * x + 2 : 0;
}

// The run of source pixels that makes one target pixel.
struct Window {
  size_t first = 0;
  std::vector<float> weights;  // their sum is 1
};

std::vector<Window> Windows(int source_length, int target_length) {
  const double step = static_cast<double>(source_length) / target_length;
  const double spread = std::max(step, 1.0);  // when shrinking, every source pixel must count
  std::vector<Window> windows;
  for (int i = 0; i < target_length; ++i) {
    const double centre = (i + 0.5) * step - 0.5;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - 2 * spread)));
    const int last = std::min(source_length - 1, static_cast<int>(centre + 2 * spread));
    Window& window = windows.emplace_back(Window{static_cast<size_t>(first)});
    float sum = 0;
    for (int j = first; j <= last; ++j) {
      sum += window.weights.emplace_back(CatmullRom((j - centre) / spread));
    }
    for (float& weight : window.weights) weight /= sum;
  }
  return windows;
}

// The source rows at the target's width. Each is made once, and only as many are held as one
// target row needs, so they stay in the processor's cache.
class NarrowedRows {
 public:
  NarrowedRows(const QImage& source, int width, size_t held)
      : source_(source),
        columns_(Windows(source.width(), width)),
        unpacked_(source.width()),
        rows_(held, std::vector<Pixel>(width)) {}

  const std::vector<Pixel>& Row(size_t y) {
    for (; made_ <= y; ++made_) Narrow(static_cast<int>(made_), rows_[made_ % rows_.size()]);
    return rows_[y % rows_.size()];
  }

 private:
  void Narrow(int y, std::vector<Pixel>& row) {
    const auto* line = reinterpret_cast<const QRgb*>(source_.constScanLine(y));
    for (Pixel& pixel : unpacked_) pixel = Unpack(*line++);
    std::ranges::transform(columns_, row.begin(), [&](const Window& window) {
      const Pixel* pixel = &unpacked_[window.first];
      Pixel sum = {};
      for (const float weight : window.weights) sum += *pixel++ * weight;
      return sum;
    });
  }

  const QImage& source_;
  std::vector<Window> columns_;
  std::vector<Pixel> unpacked_;
  std::vector<std::vector<Pixel>> rows_;
  size_t made_ = 0;
};

}  // namespace

QImage ResampleBicubically(const QImage& source, PixelSize size) {
  QImage target(size.width, size.height, QImage::Format_RGB32);
  if (target.isNull()) throw std::bad_alloc();

  const std::vector<Window> windows = Windows(source.height(), size.height);
  size_t tallest = 0;
  for (const Window& window : windows) tallest = std::max(tallest, window.weights.size());
  NarrowedRows rows(source, size.width, tallest);

  std::vector<Pixel> sums;
  for (int y = 0; y < size.height; ++y) {
    sums.assign(size.width, Pixel{});
    size_t source_y = windows[y].first;
    for (const float weight : windows[y].weights) {
      const Pixel* pixel = rows.Row(source_y++).data();
      for (Pixel& sum : sums) sum += *pixel++ * weight;
    }
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (const Pixel& sum : sums) *line++ = Pack(sum);
  }
  return target;
}

}  // namespace velarion
