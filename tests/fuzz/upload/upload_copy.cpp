/*
 * Rewrites an arbitrary page for five kinds of upload copy and links its album photos, looking for
 * crashes and for text that breaks out of its place.
 */
#include <cstdint>
#include <cstdlib>

#include "pages/album/album_links.h"
#include "upload/copies/copy_rules.h"

// The input serves as the page, and its first line as the headline and a logo's texts as well.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velarion;
  const std::string page(reinterpret_cast<const char*>(data), size);
  // Without a line feed, the whole input serves as the text.
  const std::string text = page.substr(0, page.find('\n'));
  const ServiceSettings service{.service_base_url = "http://h/",
                                .international_base_address = "http://h/"};
  const Publication trip{.headline = text,
                         .logos = {{{"logo.jpg", text, text}}},
                         .web_album_photos = {{"a.jpg", "http://album/a.jpg"}}};
  const CopyValues values(service, trip, size % 4 == 0);
  // A logo text holding this end tag would close the script element early and spill the rest into
  // the page.
  if (values.title.find('<') != std::string::npos ||
      values.logo_script.find("</script") != std::string::npos) {
    std::abort();
  }

  using enum CopyKind;
  // These results are not compared with anything; the calls only have to return.
  for (const CopyKind kind : {kMap, kBlog, kPda, kTrackMap, kPathBlog}) {
    ShortPdaCopy(RewriteForUpload(page, kind, values));
  }
  const std::string linked = LinkAlbumPhotos(page, trip.web_album_photos, "-picasa");
  if (linked.find('\r') != std::string::npos) std::abort();
  return 0;
}
