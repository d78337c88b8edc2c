/*
 * Makes the three reduced JPEG copies of a photo and returns their paths or a failure.
 * MakePhotoCopySet first makes sure that no copy would replace the photo, then runs WriteCopies
 * inside FailureOf. The photo is decoded once, and smaller copies are scaled from larger ones
 * where possible.
 */
#include "exif/reduced_copies.h"

#include <algorithm>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "exif/photo_error.h"
#include "exif/picture_file.h"
#include "exif/picture_fit.h"
#include "exif/pictures.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;

struct CopySizes {
  PixelSize reduced;
  PixelSize small;
  PixelSize pda;
};

constexpr CopySizes kLandscape = {{640, 480}, {80, 60}, {220, 165}};
constexpr CopySizes kPortraitOrSquare = {{480, 640}, {45, 60}, {165, 220}};

// Only the reduced copy keeps the proportions.
CopySizes SizesFor(const CopyRequest& request, PixelSize picture) {
  // Without a requested size the landscape sizes hold for every picture, and the reduced copy is
  // stretched to 640x480.
  if (!request.size) return kLandscape;
  // The requested size only selects the set: 1024x768 means landscape, and its reduced copy still
  // fits into 640x480. Equal sides count as portrait.
  CopySizes sizes = request.size->width > request.size->height ? kLandscape : kPortraitOrSquare;
  const auto fit = request.fit == CopyFit::kStepped ? FitInSteps : FitProportionally;
  sizes.reduced = fit(picture, sizes.reduced);
  return sizes;
}

// Returns the size of the reduced copy.
PixelSize WriteCopies(const CopyRequest& request, const PhotoCopySet& copies) {
  const PictureFile file(request.photo);
  const CopySizes sizes = SizesFor(request, file.upright_size());
  // A small photo can have a reduced copy smaller than the PDA copy, so the decoder is asked for
  // the larger of each side.
  const QImage decoded = file.Decode({std::max(sizes.reduced.width, sizes.pda.width),
                                      std::max(sizes.reduced.height, sizes.pda.height)});

  const QImage reduced = ScalePicture(decoded, sizes.reduced);
  // Scaling from the reduced copy is less work, but a reduced copy of 100x75 would have to be
  // enlarged to 220x165; then the decoded picture serves.
  const QImage pda = ScalePicture(sizes.pda.FitsInto(sizes.reduced) ? reduced : decoded, sizes.pda);
  ReplaceFile(copies.reduced, EncodeJpeg(reduced));
  ReplaceFile(copies.small, EncodeJpeg(ScalePicture(pda, sizes.small)));
  ReplaceFile(copies.pda, EncodeJpeg(pda));
  return sizes.reduced;
}

}  // namespace

CopyResult MakePhotoCopySet(const CopyRequest& request) {
  PhotoCopySet copies = PhotoCopySet::Named(request.folder, request.name);
  const auto is_the_photo = [&](const fs::path& copy) { return IsSameFile(copy, request.photo); };
  // Has to come before any writing: both ReplaceFile and the removal after a failure would destroy
  // the photo.
  if (std::ranges::any_of(copies.files(), is_the_photo)) {
    return {.failure = FileFailure{request.photo, "The photo lies in the place of its own copy"}};
  }

  const std::optional<FileFailure> failure =
      FailureOf(request.photo, [&] { copies.reduced_size = WriteCopies(request, copies); });
  if (!failure) return {.copies = std::move(copies)};
  // A failure can come after some copies are written, so the whole set goes, including copies from
  // an earlier run.
  for (const fs::path& copy : copies.files()) RemoveFile(copy);
  return {.failure = failure};
}

}  // namespace velarion
