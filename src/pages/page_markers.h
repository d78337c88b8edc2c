#pragma once

#include <array>
#include <string_view>

// The texts by which the upload copies and the web-album step find their way through a finished
// page. The writers put each one only where it is meant, and the functions of escaping.h break
// them up wherever a user's text holds one.
namespace velarion::page_marker {

inline constexpr std::string_view kTitleStart = "<title>";  // on one line with its end
inline constexpr std::string_view kTitleEnd = "</title>";

// The map script's address: ... kMapScript kMapKey <key> kMapKeyEnd, closed by a double quote.
inline constexpr std::string_view kMapScript = "maps/api/js?v=3&";
inline constexpr std::string_view kMapKey = "key=";
inline constexpr std::string_view kMapKeyEnd = "&sensor=false";

// A line of its own in initialize(), after the map has been made. Logo controls go behind it.
inline constexpr std::string_view kSpeedPreset = "speed=3;";

// A personal logo of the track map, on a line of its own: kPersonalLogo, its link, "\", \"", its
// picture's address, "\", " and its offset.
inline constexpr std::string_view kPersonalLogo = "zure_control(\"";

// The side column's logo: kLogoAnchor <site address> kLogoAnchorEnd.
inline constexpr std::string_view kLogoAnchor = "<A name='LOGO' HREF=";
inline constexpr std::string_view kLogoAnchorEnd = " TARGET=new>";

// Each stands on a line of its own, after blanks.
inline constexpr std::string_view kGalleryStart = "<CENTER>";
inline constexpr std::string_view kGalleryEnd = "</CENTER>";

// A photo is kPhoto, "='", its FileAddress and "'". Every other picture is written "IMG SRC". A
// page holds each photo once in each form, in the order of the PhotoTable; the forms differ in
// what stands before kPhoto.
inline constexpr std::string_view kPhoto = "img src";  // alone: a thumbnail
inline constexpr std::string_view kInfoWindowPhoto = "'><img src";
inline constexpr std::string_view kPrintPhoto = "<br><img src";
inline constexpr std::string_view kGalleryPhotoLeft = "<P align=left><img src";
inline constexpr std::string_view kGalleryPhotoCentred = "<P align=center><img src";
inline constexpr std::string_view kGalleryPhotoWidth = "WIDTH=";

// The PDA page's photo list, and a photo in it.
inline constexpr std::string_view kPdaPhotoList = "<TABLE id='BPL'>";
inline constexpr std::string_view kPdaListPhoto = "% align=left><img src";

// Each is followed by an expression and ";", on the same line.
inline constexpr std::string_view kMapWidth = "var MapW1 = ";
inline constexpr std::string_view kPathBlogMapWidth = "var MapW = ";

// In the path blog page; its attributes follow.
inline constexpr std::string_view kSubtitleCell = "<TD id=subtitle";

// Photo references of forms that the rewriters know and our pages do not use.
inline constexpr std::string_view kPhotoInArray = "['";
inline constexpr std::string_view kPhotoInReplace = ".replace(";

// What a user's text must not hold as it stands. Every longer marker contains one of these.
inline constexpr std::array kReserved = {
    kTitleStart,
    kTitleEnd,
    kMapKey,
    kSpeedPreset,
    kLogoAnchor,
    kGalleryStart.substr(0, kGalleryStart.size() - 1),
    kGalleryEnd.substr(0, kGalleryEnd.size() - 1),
    kPhoto,
    kGalleryPhotoWidth,
    kMapWidth,
    kPathBlogMapWidth,
    kPhotoInArray,
    kPhotoInReplace,
};

}  // namespace velarion::page_marker
