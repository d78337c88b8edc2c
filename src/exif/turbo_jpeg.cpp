/*
 * Decodes, turns and encodes JPEGs, with a Codec for each call into TurboJPEG that owns the handle
 * and the buffer of the result. DecodeIntactJpeg and TurnByEncoding go through Decode, while
 * TurnLosslessly works on the compressed data itself. Codec::Succeeded judges each call, and
 * Output copies the JPEG into a string before the Codec frees it. Lack of memory for a picture or
 * an instance throws, whereas a call that does not succeed gives a null picture or an empty
 * optional.
 */
#include "exif/turbo_jpeg.h"

#include <turbojpeg.h>

#include <bit>
#include <new>

#include "base/pixel_size.h"

namespace velarion {
namespace {

constexpr int kQuality = 96;
// Format_RGB32 keeps a pixel as the native number 0xffRRGGBB, whose bytes in memory run B, G, R, A
// on a little-endian machine and A, R, G, B on a big-endian one.
constexpr TJPF kRgb32 = std::endian::native == std::endian::little ? TJPF_BGRA : TJPF_ARGB;

// One TurboJPEG instance, with the JPEG that it makes.
class Codec {
 public:
  Codec() {
    if (handle == nullptr) throw std::bad_alloc();
  }
  // Both pointers are owned, so a copy would free them twice.
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;
  ~Codec() {
    tjFree(output);
    tjDestroy(handle);
  }

  // Of the warnings only one passes: some phones fill in fields that the decoder does not use.
  bool Succeeded(int status) const {
    return status == 0 || std::string_view(tjGetErrorStr2(handle)).starts_with("Invalid SOS");
  }

  std::string Output() const { return {reinterpret_cast<const char*>(output), output_size}; }

  tjhandle handle = tjInitTransform();  // can decode and encode as well
  unsigned char* output = nullptr;
  unsigned long output_size = 0;
};

const unsigned char* BytesOf(std::string_view jpeg) {
  return reinterpret_cast<const unsigned char*>(jpeg.data());
}

// The indices are transpose, left-right and top-bottom, and the mirroring comes after the
// transposing. So transpose with a left-right mirror is a clockwise quarter turn, TJXOP_ROT90.
int OperationFor(Orientation turn) {
  constexpr TJXOP kOperations[2][2][2] = {
      {{TJXOP_NONE, TJXOP_VFLIP}, {TJXOP_HFLIP, TJXOP_ROT180}},
      {{TJXOP_TRANSPOSE, TJXOP_ROT270}, {TJXOP_ROT90, TJXOP_TRANSVERSE}}};
  return kOperations[turn.transpose][turn.mirror_left_right][turn.mirror_top_bottom];
}

// `format` need only have pixels as wide as those of `pixel_format`. Null after a failure.
QImage Decode(std::string_view jpeg, PixelSize size, TJPF pixel_format, QImage::Format format) {
  QImage picture(size.width, size.height, format);
  if (picture.isNull()) throw std::bad_alloc();
  const Codec codec;
  // Qt pads each row to a multiple of four bytes, so the row length must be passed: a grey picture
  // 5 pixels wide has rows of 8 bytes.
  const int status =
      tjDecompress2(codec.handle, BytesOf(jpeg), jpeg.size(), picture.bits(), size.width,
                    static_cast<int>(picture.bytesPerLine()), size.height, pixel_format,
                    TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS);
  return codec.Succeeded(status) ? picture : QImage();
}

}  // namespace

QImage DecodeIntactJpeg(std::string_view jpeg, const JpegFrame& frame, int shrink) {
  // Rounds up as TurboJPEG does: 1001 pixels at 1/8 make 126. With 125 the picture would not fit
  // at that scale, and TurboJPEG would choose a smaller one.
  const auto shrunk = [&](int length) { return (length + shrink - 1) / shrink; };
  return Decode(jpeg, {shrunk(frame.size.width), shrunk(frame.size.height)}, kRgb32,
                QImage::Format_RGB32);
}

std::optional<std::string> TurnLosslessly(std::string_view jpeg, const JpegFrame& frame,
                                          Orientation turn) {
  tjtransform transform{};
  // TJXOPT_PERFECT makes the call fail where partial blocks at an edge could not be turned,
  // instead of leaving them in the wrong place.
  transform.op = OperationFor(turn);
  transform.options =
      TJXOPT_PERFECT | TJXOPT_COPYNONE | (frame.progressive ? TJXOPT_PROGRESSIVE : 0);
  Codec codec;
  const int status = tjTransform(codec.handle, BytesOf(jpeg), jpeg.size(), 1, &codec.output,
                                 &codec.output_size, &transform, TJFLAG_LIMITSCANS);
  if (!codec.Succeeded(status)) return std::nullopt;
  return codec.Output();
}

std::optional<std::string> TurnByEncoding(std::string_view jpeg, const JpegFrame& frame,
                                          Orientation turn) {
  const bool grey = frame.components == 1;
  // CMYK pixels travel as four plain bytes in an ARGB format. That holds as long as turning moves
  // whole pixels and converts no colours.
  const TJPF pixel_format = grey ? TJPF_GRAY : frame.components == 4 ? TJPF_CMYK : kRgb32;
  const auto format = grey ? QImage::Format_Grayscale8 : QImage::Format_ARGB32_Premultiplied;
  const QImage picture = turn.Apply(Decode(jpeg, frame.size, pixel_format, format));
  if (picture.isNull()) return std::nullopt;

  Codec codec;
  // TJSAMP_444 keeps colour at full resolution, so the second encoding does not blur it by
  // subsampling.
  const int status = tjCompress2(codec.handle, picture.constBits(), picture.width(),
                                 static_cast<int>(picture.bytesPerLine()), picture.height(),
                                 pixel_format, &codec.output, &codec.output_size,
                                 grey ? TJSAMP_GRAY : TJSAMP_444, kQuality, TJFLAG_ACCURATEDCT);
  if (!codec.Succeeded(status)) return std::nullopt;
  return codec.Output();
}

}  // namespace velarion
