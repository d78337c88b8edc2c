#pragma once

#include <string>
#include <string_view>

#include "upload/copies/publication.h"

namespace velarion {

enum class CopyKind {
  kMap,  // the main page, and the photo page
  kBlog,
  kPda,
  kTrackMap,
  kPathBlog,
};

// What the rules put into the copies of one trip.
struct CopyValues {
  CopyValues(const ServiceSettings& service, const Publication& publication, bool web_album);

  std::string title;
  std::string map_key;
  std::string photo_folder;
  std::string local_site;
  std::string published_site;
  std::string logo_script;
  bool web_album;  // the photos are not sent, so they get no address in `photo_folder`
};

// The published form of a page: LF line ends, and without its last character.
std::string RewriteForUpload(std::string_view page, CopyKind kind, const CopyValues& values);

// The copy of the PDA page up to its photo list; empty when it has none.
std::string ShortPdaCopy(std::string_view pda_copy);

}  // namespace velarion
