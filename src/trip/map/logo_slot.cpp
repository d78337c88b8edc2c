/*
 * Turns a picture of the user's into a JPEG of the typed size and hands its path to the
 * workspace's logo list. Choose reads a new picture, while Resize takes the one kept in source_;
 * both go through ScaleLogoImage, which sets the slot's fields after its last step that can fail.
 * Because the unscaled picture is kept, repeated resizing does not start from an already scaled
 * one.
 */
#include "trip/map/logo_slot.h"

#include <fmt/core.h>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/numbers.h"
#include "exif/pictures.h"
#include "trip/photos/photo_chooser.h"

namespace velarion {
namespace {

constexpr int kLongestSide = 4000;

int ParseSide(const std::string& text, const Language& language) {
  const std::optional<int> pixels = ParseInteger(text);
  // Text that is no integer ends in the same Error as a size out of range: "0" and "4001" are
  // refused, "1" and "4000" pass.
  if (pixels && *pixels > 0 && *pixels <= kLongestSide) return *pixels;
  throw Error(language.LangText("Messages", "lang_30501", "A logo cannot have this size:") + ' ' +
              text);
}

// A picture that already lies in the logo folder is not given up for its own scaled copy.
std::filesystem::path TargetFor(const std::filesystem::path& source, const Folders& folders) {
  const std::filesystem::path target = folders.logos() / source.filename();
  // A cat.jpg from elsewhere becomes cat.jpg in the logo folder; one that lies there already gets
  // cat-scaled.jpg beside it.
  if (!IsSameFile(source, target)) return target;
  return folders.logos() / (source.stem().string() + "-scaled" + source.extension().string());
}

}  // namespace

bool LogoSlot::Choose(const LogoSizeTexts& size) {
  const std::string key = fmt::format("logo{}Path", index_ + 1);
  const std::filesystem::path last = workspace_.settings.ReadText("File", key);
  const std::optional<std::filesystem::path> file =
      workspace_.prompts.ChooseFile({.filter = kJpegFilter, .start = last.parent_path()});
  if (!file) return false;

  const QImage source = workspace_.jobs.Run([&](Progress&) {
    return ReadPreview(*file, {kLongestSide, kLongestSide});
  });
  if (source.isNull()) {
    throw Error(
        workspace_.language.LangText("Messages", "lang_30502", "This picture cannot be read:") +
        ' ' + file->string());
  }
  ScaleLogoImage(source, TargetFor(*file, workspace_.folders), size);
  // Reached once the file is written, so an Error leaves the key and the logo list alone.
  workspace_.settings.WriteText("File", key, target_.native());
  workspace_.personal_logos.at(index_).picture = target_;
  return true;
}

void LogoSlot::Resize(const LogoSizeTexts& size) {
  if (!source_.isNull()) ScaleLogoImage(source_, target_, size);
}

void LogoSlot::Clear() {
  source_ = scaled_ = {};
  workspace_.personal_logos.at(index_).picture.clear();
}

void LogoSlot::ScaleLogoImage(const QImage& source, const std::filesystem::path& target,
                              const LogoSizeTexts& size) {
  const Language& language = workspace_.language;
  // Both sides are parsed before the folder or the file is touched, so a bad size writes nothing.
  const PixelSize pixels{ParseSide(size.width, language), ParseSide(size.height, language)};
  EnsureOutputFolder(target.parent_path(), language);
  const QImage scaled = ScalePicture(source, pixels);
  ReplaceFile(target, EncodeJpeg(scaled));
  source_ = source;
  scaled_ = scaled;
  target_ = target;
}

}  // namespace velarion
