#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <string_view>

namespace velarion {

inline constexpr QColor kInkColor{0x1F, 0x3A, 0x4D};
inline constexpr QColor kAccentColor{0x0E, 0x7C, 0x86};

// The Lucide icon of that name, such as "folder-open"; a null icon when there is none.
QIcon Icon(std::string_view name, QColor color = kInkColor);

// The flag of a country code, such as "dk".
QIcon Flag(std::string_view country);

// One of our own drawings in resources/pictures, by its name without ".svg".
QPixmap Picture(std::string_view name, QSize size);

}  // namespace velarion
