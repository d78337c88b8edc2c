/*
 * Turns a JPEG with TurboJPEG in one of two ways. TurnLosslessly has the compressed blocks
 * rearranged in a single call and answers with an empty result when that fails. TurnByEncoding
 * decompresses to pixels, lets Orientation move them and compresses them again, and throws when a
 * step fails. Both work through a Codec, which owns the handle and the output buffer, and copy the
 * output into a string before the Codec goes.
 */
#include "exif/picture_turn.h"

#include <turbojpeg.h>

#include <QImage>
#include <new>

#include "exif/photo_error.h"

namespace velarion {
namespace {

constexpr int kQuality = 96;

// One TurboJPEG instance, with the JPEG that it makes.
class Codec {
 public:
  Codec() {
    // The handle is made by its member initializer, before this body runs. When the constructor
    // throws, the destructor does not run, and there is nothing to free yet.
    if (handle == nullptr) throw std::bad_alloc();
  }
  // A copy would free the same handle and buffer a second time.
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;
  ~Codec() {
    tjFree(output);
    tjDestroy(handle);
  }

  // Of the warnings only one passes: some phones fill in fields that the decoder does not use.
  bool Succeeded(int status) const {
    // TurboJPEG returns a nonzero status for warnings as well as errors, so the message decides.
    return status == 0 || std::string_view(tjGetErrorStr2(handle)).starts_with("Invalid SOS");
  }

  std::string Output() const { return {reinterpret_cast<const char*>(output), output_size}; }

  tjhandle handle = tjInitTransform();  // can decode and encode as well
  // Null makes TurboJPEG allocate the buffer itself, which is why tjFree has to release it.
  unsigned char* output = nullptr;
  unsigned long output_size = 0;
};

const unsigned char* BytesOf(std::string_view jpeg) {
  return reinterpret_cast<const unsigned char*>(jpeg.data());
}

int OperationFor(Orientation turn) {
  // Indexed by transpose, left-right and top-bottom. A transposition followed by a left-right
  // mirroring is [1][1][0], ROT90; with a top-bottom one instead it is [1][0][1], ROT270.
  constexpr TJXOP kOperations[2][2][2] = {
      {{TJXOP_NONE, TJXOP_VFLIP}, {TJXOP_HFLIP, TJXOP_ROT180}},
      {{TJXOP_TRANSPOSE, TJXOP_ROT270}, {TJXOP_ROT90, TJXOP_TRANSVERSE}}};
  return kOperations[turn.transpose][turn.mirror_left_right][turn.mirror_top_bottom];
}

}  // namespace

std::optional<std::string> TurnLosslessly(std::string_view jpeg, const JpegFrame& frame,
                                          Orientation turn) {
  tjtransform transform{};
  transform.op = OperationFor(turn);
  // Without TJXOPT_PERFECT, partial blocks at an edge would stay unturned and the call would still
  // succeed. The output would be baseline if the progressive option were not passed on.
  transform.options =
      TJXOPT_PERFECT | TJXOPT_COPYNONE | (frame.progressive ? TJXOPT_PROGRESSIVE : 0);
  Codec codec;
  const int status = tjTransform(codec.handle, BytesOf(jpeg), jpeg.size(), 1, &codec.output,
                                 &codec.output_size, &transform, TJFLAG_LIMITSCANS);
  if (!codec.Succeeded(status)) return std::nullopt;
  return codec.Output();
}

std::string TurnByEncoding(std::string_view jpeg, const JpegFrame& frame, Orientation turn) {
  // Qt only moves the pixels, so its format need only be as wide as they are.
  const bool grey = frame.components == 1;
  // CMYK and BGRX both take four bytes a pixel, so one 32-bit Qt format holds either; grey takes
  // one.
  const int pixel_format = grey ? TJPF_GRAY : frame.components == 4 ? TJPF_CMYK : TJPF_BGRX;
  QImage picture(frame.size.width, frame.size.height,
                 grey ? QImage::Format_Grayscale8 : QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) throw std::bad_alloc();

  Codec codec;
  // Asked anew for each call, because a quarter turn changes the width and with it the line
  // length. Qt pads lines to four bytes: 4001 grey pixels take 4004.
  const auto pitch = [&] { return static_cast<int>(picture.bytesPerLine()); };
  if (!codec.Succeeded(tjDecompress2(codec.handle, BytesOf(jpeg), jpeg.size(), picture.bits(),
                                     picture.width(), pitch(), picture.height(), pixel_format,
                                     TJFLAG_ACCURATEDCT | TJFLAG_LIMITSCANS))) {
    throw PhotoError("The picture is damaged");
  }

  picture = turn.Apply(std::move(picture));
  if (picture.isNull()) throw std::bad_alloc();
  // Width and height are those after the turn. 4:4:4 keeps the colour at full resolution instead
  // of thinning it out in this second encoding.
  if (tjCompress2(codec.handle, picture.constBits(), picture.width(), pitch(), picture.height(),
                  pixel_format, &codec.output, &codec.output_size, grey ? TJSAMP_GRAY : TJSAMP_444,
                  kQuality, TJFLAG_ACCURATEDCT) != 0) {
    throw PhotoError("The picture cannot be encoded");
  }
  return codec.Output();
}

}  // namespace velarion
