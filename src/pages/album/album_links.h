#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "pages/album/web_album_table.h"

namespace velarion {

// Ends the title of a main page whose photos come from a web album.
inline constexpr std::string_view kWebAlbumMark = "picasa";

// The page with LF line ends, in which every local photo that `table` knows has its album address
// and the title ends with `title_mark`, once. `replaced`, when given, learns how many addresses
// were replaced. The page's names are read with `blanks` as the table's were collected.
std::string LinkAlbumPhotos(std::string_view page, const WebAlbumPhotoTable& table,
                            std::string_view title_mark, size_t* replaced = nullptr,
                            LeadingBlanks blanks = LeadingBlanks::kRemoved);

}  // namespace velarion
