#pragma once

#include <string>
#include <string_view>

namespace velarion {

// The hosts whose embedded players the cleaner repairs.
struct PlayerHosts {
  std::string video_host = "www.youtube.com";  // a host name
  std::string applet_host;                     // an address with its scheme; empty: none
};

// Makes the body that the comment editor captured the comment that is stored. The editor writes
// typed text escaped, so "&lt;", "&gt;" and "&amp;" become markup again; a link "<A href" opens a
// new window; "<P>" and "</P>" go; line breaks become "<BR>"; a double-quoted
// "BACKGROUND-COLOR:" style gets single quotes. Then the links that were laid around the addresses
// of a video object and of an applet from `hosts` are taken out again, and XML declarations go.
// A step that misses a mark it needs leaves its text as it was. Time is linear in the input.
std::string CleanEditedComment(std::string_view captured, const PlayerHosts& hosts);

}  // namespace velarion
