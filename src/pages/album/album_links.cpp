/*
 * Rewrites a page with three rules: one marks the title, and two share a lookup that swaps local
 * photo addresses for those in the table.
 */
#include "pages/album/album_links.h"

#include <optional>

#include "pages/escaping.h"
#include "pages/page_markers.h"
#include "pages/page_rewriter.h"

namespace velarion {

std::string LinkAlbumPhotos(std::string_view page, const WebAlbumPhotoTable& table,
                            std::string_view title_mark, size_t* replaced, LeadingBlanks blanks) {
  using namespace page_marker;
  const auto mark_title = [&](const MarkerContext& at) -> std::optional<PageEdit> {
    // A title that already ends with the mark is left alone, so linking a page again does not mark
    // it twice.
    if (at.before.ends_with(title_mark)) return std::nullopt;
    // The dropped marker comes back inside the inserted text, behind the mark.
    return PageEdit{.inserted = std::string(title_mark).append(kTitleEnd), .drops_marker = true};
  };
  const auto album_address = [&](std::string_view address) -> std::optional<std::string> {
    if (!address.starts_with("file:")) return std::nullopt;
    const WebAlbumPhoto* photo = FindAlbumPhoto(table, ReferencedPhotoName(address, blanks));
    if (photo == nullptr) return std::nullopt;
    // Counts up from the caller's own value, once for each reference, so a photo mentioned twice
    // adds two.
    if (replaced != nullptr) ++*replaced;
    return WebAddress(photo->s288_www_url);
  };
  // Every form of a picture tag ends in kPhoto.
  return RewritePage(PageAsText(page),
                     {{std::string(kTitleEnd), mark_title, /*first_only=*/true},
                      AddressRule(std::string(kPhoto) + "='", album_address),
                      AddressRule(std::string(kPhotoInReplace) + "'", album_address)});
}

}  // namespace velarion
