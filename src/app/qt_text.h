#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace velarion {

// The way back is QString::toStdString(), which gives UTF-8.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::filesystem::path ToPath(const QString& text) { return text.toStdString(); }

}  // namespace velarion
