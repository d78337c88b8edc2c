#include "trip/program/status_line.h"

namespace velarion {

std::string StatusLine::Text(const Language& language) const {
  switch (kind) {
    case StatusKind::kNone:
      break;
    case StatusKind::kErased:
      return language.LangText("String", "lang_60015", "Erase Log Success");
    case StatusKind::kDownloadFinished:
      return std::to_string(downloaded_point_count) + ' ' +
             language.LangText("String", "lang_60029", "Waypoints download finished");
    case StatusKind::kDownloadStarted:
      return language.LangText("Page1", "lang_10017", "Download");
    case StatusKind::kGenerated:
      return language.LangText("String", "lang_10004", "Generate done") + " !";
  }
  return {};
}

}  // namespace velarion
