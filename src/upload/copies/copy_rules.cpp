#include "upload/copies/copy_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "base/numbers.h"
#include "base/text.h"
#include "pages/escaping.h"
#include "pages/page_markers.h"
#include "pages/page_rewriter.h"
#include "upload/copies/logo_controls.h"

namespace velarion {
namespace {

using namespace page_marker;
using Edit = std::optional<PageEdit>;
using Rules = std::vector<RewriteRule>;

constexpr std::string_view kGalleryGap = "<!--BIGPICS-->";

bool StartsLine(const MarkerContext& at) {
  const size_t last = at.before.find_last_not_of(" \t");
  return last == std::string_view::npos || at.before[last] == '\n';
}

// Replaces what stands between `marker` and `terminator`.
RewriteRule Value(std::string_view marker, std::string_view terminator, std::string value) {
  return {std::string(marker),
          [terminator, value = std::move(value)](const MarkerContext& at) -> Edit {
            const std::optional<std::string_view> old = TextUpTo(at.after, terminator);
            if (!old) return std::nullopt;
            return PageEdit{old->size(), value};
          }};
}

RewriteRule Text(std::string marker, std::string replacement) {
  return {std::move(marker), [replacement = std::move(replacement)](const MarkerContext&) {
            return PageEdit{.inserted = replacement, .drops_marker = true};
          }};
}

RewriteRule FirstOnly(RewriteRule rule) {
  rule.first_only = true;
  return rule;
}

RewriteRule Title(const CopyValues& values) {
  return FirstOnly(Value(kTitleStart, kTitleEnd, values.title));
}

RewriteRule MapKey(const CopyValues& values) {
  return FirstOnly(Value(std::string(kMapScript).append(kMapKey), "\"",
                         values.map_key + std::string(kMapKeyEnd)));
}

RewriteRule SiteLink(const CopyValues& values) {
  return Text(fmt::format("{}{}{}", kLogoAnchor, values.local_site, kLogoAnchorEnd),
              fmt::format("{}{}>", kLogoAnchor, values.published_site));
}

bool IsPhotoCopy(std::string_view address) {
  return address.starts_with("file:///") &&
         address.substr(0, address.rfind('/')).ends_with("/photo_tmp");
}

// Hands out the remote names of one form of photo reference, in page order. Its copies share the
// count. `repeats` is how often each photo is named in a row.
class PhotoNumbers {
 public:
  PhotoNumbers(const CopyValues& values, std::string_view suffix, int repeats = 1)
      : folder_(values.photo_folder), suffix_(suffix), repeats_(repeats) {}

  std::optional<std::string> operator()(std::string_view address) const {
    if (!IsPhotoCopy(address)) return std::nullopt;
    return fmt::format("{}{}{}", folder_, (*replaced_)++ / repeats_ + 1, suffix_);
  }

 private:
  std::string_view folder_;
  std::string_view suffix_;
  int repeats_;
  std::shared_ptr<int> replaced_ = std::make_shared<int>(0);
};

RewriteRule Picture(std::string_view marker, const PhotoNumbers& numbers) {
  return AddressRule(std::string(marker) + "='", numbers);
}

RewriteRule PhotoInArray(const PhotoNumbers& numbers) {
  return AddressRule(std::string(kPhotoInArray), numbers);
}

RewriteRule PhotoInReplace(const CopyValues& values, std::string_view suffix) {
  return AddressRule(std::string(kPhotoInReplace) + "'", PhotoNumbers(values, suffix, 2));
}

// Both ends of the gallery stand on lines of their own.
RewriteRule GalleryCut() {
  return FirstOnly({std::string(kGalleryStart) + "\n", [](const MarkerContext& at) -> Edit {
                      if (!StartsLine(at)) return std::nullopt;
                      const std::string end = std::string(kGalleryEnd) + "\n";
                      for (size_t found = at.after.find(end); found != std::string_view::npos;
                           found = at.after.find(end, found + 1)) {
                        if (!StartsLine({at.after.substr(0, found), {}})) continue;
                        return PageEdit{found + end.size(), std::string(kGalleryGap), true};
                      }
                      return std::nullopt;
                    }});
}

RewriteRule LogoControls(const CopyValues& values) {
  return {std::string(kSpeedPreset), [&values](const MarkerContext& at) -> Edit {
            if (values.logo_script.empty() || !StartsLine(at) || !at.after.starts_with('\n')) {
              return std::nullopt;
            }
            return PageEdit{1, values.logo_script};
          }};
}

// A personal logo that the page takes from the user's disk would show no picture on the service,
// and would give the user's folders away.
RewriteRule LocalLogoCut() {
  return {std::string(kPersonalLogo), [](const MarkerContext& at) -> Edit {
            constexpr std::string_view kNextArgument = "\", \"";
            const std::optional<std::string_view> call = TextUpTo(at.after, "\n");
            if (!call || !StartsLine(at)) return std::nullopt;
            const size_t picture = call->find(kNextArgument);
            if (picture == std::string_view::npos ||
                !call->substr(picture + kNextArgument.size()).starts_with("file:")) {
              return std::nullopt;
            }
            return PageEdit{.dropped = call->size(), .drops_marker = true};
          }};
}

// "WIDTH=640 HEIGHT=480 " becomes the blog's fixed size for a landscape or any other photo.
RewriteRule GallerySize() {
  return {std::string(kGalleryPhotoWidth), [](const MarkerContext& at) -> Edit {
            constexpr std::string_view kHeight = " HEIGHT=";
            const std::optional<std::string_view> width = TextUpTo(at.after, " ");
            if (!width || !at.after.substr(width->size()).starts_with(kHeight)) return std::nullopt;
            const size_t height_at = width->size() + kHeight.size();
            const std::string_view height = TextUpTo(at.after.substr(height_at), " ").value_or("");
            const std::optional<int> w = ParseInteger(*width);
            const std::optional<int> h = ParseInteger(height);
            if (!w || !h) return std::nullopt;
            return PageEdit{height_at + height.size(), w > h ? "400 HEIGHT=300" : "225 HEIGHT=300"};
          }};
}

// The rules that hold wherever the photos come from.
Rules PageRules(CopyKind kind, const CopyValues& values) {
  switch (kind) {
    case CopyKind::kMap:
      return {Title(values),    MapKey(values), PhotoInArray({values, kReducedPhotoEnding}),
              SiteLink(values), GalleryCut(),   LogoControls(values)};
    case CopyKind::kBlog:
      return {Title(values),
              MapKey(values),
              PhotoInArray({values, kReducedPhotoEnding}),
              Value(kMapWidth, ";", "400"),
              GallerySize(),
              Text("<TD width=640>", "<TD width=400>"),
              LogoControls(values)};
    case CopyKind::kPda:
      return {Title(values), PhotoInArray({values, kPdaPhotoEnding})};
    case CopyKind::kTrackMap:
      return {Title(values), SiteLink(values), MapKey(values), LocalLogoCut()};
    case CopyKind::kPathBlog:
      return {Value(kSubtitleCell, ">", " style=display:none"),
              Value(kPathBlogMapWidth, ";", "400 "), LocalLogoCut()};
  }
  return {};
}

// The rules for photos that are sent with the trip. A longer marker starts earlier in the page,
// so the bare picture tag gets only what the other forms leave.
Rules OwnPhotoRules(CopyKind kind, const CopyValues& values) {
  const PhotoNumbers gallery(values, kReducedPhotoEnding);
  switch (kind) {
    case CopyKind::kMap:
    case CopyKind::kBlog:
      return {Picture(kInfoWindowPhoto, {values, kReducedPhotoEnding}),
              Picture(kPhoto, {values, kSmallPhotoEnding}),
              PhotoInReplace(values, kReducedPhotoEnding),
              Picture(kPrintPhoto, {values, kReducedPhotoEnding}),
              Picture(kGalleryPhotoLeft, gallery),
              Picture(kGalleryPhotoCentred, gallery)};
    case CopyKind::kPda:
      return {Picture(kPhoto, {values, kPdaPhotoEnding}), PhotoInReplace(values, kPdaPhotoEnding),
              Picture(kPrintPhoto, {values, kReducedPhotoEnding}),
              Picture(kPdaListPhoto, {values, kPdaPhotoEnding})};
    case CopyKind::kTrackMap:
    case CopyKind::kPathBlog:
      break;
  }
  return {};
}

}  // namespace

CopyValues::CopyValues(const ServiceSettings& service, const Publication& publication,
                       bool web_album)
    : title("VELARION-" + HtmlText(publication.headline)),
      map_key(PercentEncode(service.service_map_key)),
      photo_folder(RemoteFolderUrl(service, publication.user_id, publication.folder_name)),
      local_site(WebAddress(service.SiteAddress(publication.chinese))),
      published_site(WebAddress(service.service_base_url)),
      logo_script(LogoControlScript(service, publication)),
      web_album(web_album) {}

std::string RewriteForUpload(std::string_view page, CopyKind kind, const CopyValues& values) {
  std::string text = PageAsText(page);
  if (!text.empty()) text.pop_back();
  Rules rules = PageRules(kind, values);
  if (!values.web_album) std::ranges::move(OwnPhotoRules(kind, values), std::back_inserter(rules));
  return RewritePage(text, std::move(rules));
}

std::string ShortPdaCopy(std::string_view pda_copy) {
  const size_t list = pda_copy.find(kPdaPhotoList);
  if (list == std::string_view::npos) return {};
  return fmt::format("{}{}</body></html>", pda_copy.substr(0, list), kGalleryGap);
}

}  // namespace velarion
