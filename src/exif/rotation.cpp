/*
 * Turns a JPEG and makes its metadata agree with the turned pixels. Both file functions end in
 * RotatedJpeg, which gathers the metadata changes in one JpegEditor, makes the picture from the
 * unchanged input bytes and joins the two at the end. The picture is encoded anew only when it
 * cannot be turned without loss.
 */
#include "exif/rotation.h"

#include <cstdint>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/pixel_size.h"
#include "base/text.h"
#include "exif/jpeg_editor.h"
#include "exif/jpeg_head.h"
#include "exif/orientation.h"
#include "exif/photo_error.h"
#include "exif/picture_file.h"
#include "exif/tags.h"
#include "exif/tiff_editor.h"
#include "exif/turbo_jpeg.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

// `size` is that of the turned picture. UpdateNumber leaves a missing tag missing, so a photo
// without an orientation tag gets none.
void DescribeUprightPicture(TiffEditor& tiff, PixelSize size) {
  const auto width = static_cast<uint16_t>(size.width);
  const auto height = static_cast<uint16_t>(size.height);
  tiff.UpdateNumber(Ifd::kPrimary, tag::kOrientation, 1);
  tiff.UpdateNumber(Ifd::kPrimary, tag::kImageWidth, width);
  tiff.UpdateNumber(Ifd::kPrimary, tag::kImageLength, height);
  tiff.UpdateNumber(Ifd::kExif, tag::kPixelXDimension, width);
  tiff.UpdateNumber(Ifd::kExif, tag::kPixelYDimension, height);
  tiff.DropThumbnail();
}

// Photo managers believe the orientation in the XMP packet rather than the tag.
void ResetXmpOrientation(JpegEditor& editor) {
  const JpegSegment* xmp = editor.head().Find(kXmpSegment);
  if (xmp == nullptr) return;
  for (const std::string_view lead :
       {"tiff:Orientation=\"", "tiff:Orientation='", "<tiff:Orientation>"}) {
    const size_t found = xmp->bytes.find(lead);
    if (found == std::string_view::npos) continue;
    const std::string_view digit = xmp->bytes.substr(found + lead.size(), 1);
    if (!digit.empty() && IsDigit(digit[0])) editor.Replace(digit, "1");
  }
}

// That segment says how the colours are coded, which a new encoding may have changed.
void TakeColourTransform(JpegEditor& editor, std::string_view encoded) {
  // The old segments go before at most one new one comes, so the photo cannot keep two that
  // disagree.
  for (const JpegSegment& segment : editor.head().segments) {
    if (segment.Is(kColourTransformSegment)) editor.Replace(segment.bytes, {});
  }
  const JpegHead head = ParseJpegHead(encoded);
  if (const JpegSegment* segment = head.Find(kColourTransformSegment)) {
    editor.InsertBeforeScan(segment->bytes);
  }
}

}  // namespace

std::optional<FileFailure> RotatePhoto(const fs::path& photo, int quarter_turns) {
  return SaveRotatedPhoto(photo, photo, quarter_turns);
}

std::optional<FileFailure> SaveRotatedPhoto(const fs::path& photo, const fs::path& target,
                                            int quarter_turns) {
  return FailureOf(photo, [&] {
    // The photo is read and turned before ReplaceFile is called, so `target` may be the photo
    // itself, and a throw while turning leaves it untouched.
    ReplaceFile(target, RotatedJpeg(ReadFile(photo), quarter_turns),
                {.durability = Durability::kUserFile});
  });
}

std::string RotatedJpeg(std::string_view jpeg, int quarter_turns) {
  JpegEditor editor(jpeg);
  const JpegFrame frame = *editor.head().frame;
  RefuseOversizedPicture(frame.size);
  Orientation turn = Orientation::Of(editor.head());
  // The turns add to the stored orientation. From 6, which is shown a quarter turn clockwise, one
  // more makes a half turn, so 4000 x 3000 keeps its size; from 1 it becomes 3000 x 4000. A count
  // of 0 only makes the photo upright.
  for (int i = 0; i < quarter_turns; ++i) turn = turn.TurnedClockwise();
  editor.ChangeExif(
      [&](TiffEditor& tiff) { DescribeUprightPicture(tiff, turn.Apply(frame.size)); });
  ResetXmpOrientation(editor);

  std::optional<std::string> picture = TurnLosslessly(jpeg, frame, turn);
  if (!picture) {
    picture = TurnByEncoding(jpeg, frame, turn);
    if (!picture) throw PhotoError("The picture is damaged");
    TakeColourTransform(editor, *picture);
  }
  editor.ReplacePicture(*picture);
  return std::move(editor).Finish();
}

}  // namespace velarion
