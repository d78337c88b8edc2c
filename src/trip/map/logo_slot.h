#pragma once

#include <QImage>
#include <cstddef>
#include <filesystem>
#include <string>

#include "trip/workspace.h"

namespace velarion {

// What the user typed or picked; not checked yet.
struct LogoSizeTexts {
  std::string width;
  std::string height;
};

// Makes one of the workspace's personal logos from a picture of the user's, stretched to the
// size that they ask for. Every failure is an Error, and leaves the slot as it was.
class LogoSlot {
 public:
  // `index` counts from 0.
  LogoSlot(Workspace& workspace, size_t index) : workspace_(workspace), index_(index) {}

  // Lets the user choose the picture. False when they cancel.
  bool Choose(const LogoSizeTexts& size);

  // Does nothing while no picture is chosen.
  void Resize(const LogoSizeTexts& size);

  // The pages lose the logo. Its file and its settings key stay, for the upload form shares them.
  void Clear();

  // Null while no picture is chosen.
  const QImage& scaled() const { return scaled_; }

 private:
  void ScaleLogoImage(const QImage& source, const std::filesystem::path& target,
                      const LogoSizeTexts& size);

  Workspace& workspace_;
  size_t index_;
  QImage source_;
  QImage scaled_;
  std::filesystem::path target_;
};

}  // namespace velarion
