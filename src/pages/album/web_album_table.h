#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velarion {

// A photo copy that the main page refers to, and its twin in a web album. The sizes are the
// feed's own texts.
struct WebAlbumPhoto {
  std::string photo_name;    // as ReferencedPhotoName gives it; a small copy starts with "S-"
  std::string s288_www_url;  // the address that takes the copy's place; empty: none was found
  std::string s288_height;
  std::string s288_width;
  std::string www_url;
  std::string height;
  std::string width;
  std::string picasa_photo_name;  // the file name at the end of the album's address

  bool operator==(const WebAlbumPhoto&) const = default;
};

using WebAlbumPhotoTable = std::vector<WebAlbumPhoto>;

// What becomes of the blanks at the start of a page's photo name. The names of a Flickr album's
// photos keep them.
enum class LeadingBlanks { kRemoved, kKept };

// The file name in a photo's address as a page writes it: without its folder and its escaping.
std::string ReferencedPhotoName(std::string_view address,
                                LeadingBlanks blanks = LeadingBlanks::kRemoved);

// A row for each local photo that the main page refers to with an address ending in ".jpg",
// once, in the order of first mention. The first such reference of the page is the page's own
// and is passed over, and so is "parking.jpg".
WebAlbumPhotoTable CollectPhotoNames(std::string_view page,
                                     LeadingBlanks blanks = LeadingBlanks::kRemoved);

// The first row that has an album address for the photo of this exact name, or null.
const WebAlbumPhoto* FindAlbumPhoto(const WebAlbumPhotoTable& table, std::string_view photo_name);

}  // namespace velarion
