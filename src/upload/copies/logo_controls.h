#pragma once

#include <string>

#include "upload/copies/publication.h"

namespace velarion {

// Script lines, with CR LF, that put the filled logo slots down the right edge of the page's
// `map`. Empty when no slot has a picture. A logo whose link is not a web address is shown
// without its link.
std::string LogoControlScript(const ServiceSettings& service, const Publication& publication);

}  // namespace velarion
