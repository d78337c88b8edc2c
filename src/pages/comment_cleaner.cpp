/*
 * Turns the text captured by an editor into stored HTML in up to four passes. The first revives
 * escaped markup and always runs; the later ones take links out of a video object, do the same for
 * an applet, and drop XML declarations, each only if its words occur in the revived text. A repair
 * finds the region around the host's addresses, rewrites it from left to right into a separate
 * string and splices that back in, or returns the text it was given when a mark is missing.
 * Matching is by exact case throughout.
 */
#include "pages/comment_cleaner.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace velarion {
namespace {

// The largest size_t, so std::min of two search results gives the one that was found.
constexpr size_t kNone = std::string_view::npos;

// The first `what` that lies wholly inside [from, to).
size_t FindIn(std::string_view text, std::string_view what, size_t from, size_t to) {
  if (from > to || to > text.size()) return kNone;
  return text.substr(0, to).find(what, from);
}

bool Contains(std::string_view text, std::string_view what) { return text.find(what) != kNone; }

// Where `what` starts, overlapping ones too, at most `limit` of them.
std::vector<size_t> Occurrences(std::string_view text, std::string_view what, size_t limit) {
  std::vector<size_t> found;
  if (what.empty()) return found;
  // Places come out in rising order, which FindRegion needs when it takes the first and the last
  // host.
  for (size_t at = text.find(what); at != kNone && found.size() < limit;
       at = text.find(what, at + 1)) {
    found.push_back(at);
  }
  return found;
}

// The next place of a mark at or after a position that only grows, so that a text full of
// openings without their end is still read once.
class NextMark {
 public:
  NextMark(std::string_view text, std::string_view mark) : text_(text), mark_(mark) {}
  size_t From(size_t at) {
    // A miss is final: positions only grow, so a mark not found once cannot turn up later. Asking
    // for an earlier position could give a place too far on.
    if (searched_ && (found_ == kNone || found_ >= at)) return found_;
    searched_ = true;
    return found_ = text_.find(mark_, at);
  }

 private:
  std::string_view text_;
  std::string_view mark_;
  size_t found_ = kNone;
  bool searched_ = false;
};

// "<A", any one character, then "href".
bool IsLinkStart(std::string_view text, size_t at) {
  return at + 7 <= text.size() && text.substr(at, 2) == "<A" && text.substr(at + 3, 4) == "href";
}

// Only these characters of the style's name are looked at, as the editor has always written it.
bool IsBackgroundStyle(std::string_view text, size_t at) {
  // The quote, the sixteen characters of the name and the colon fill offsets 0 to 17, so the
  // style's value starts at `at` + 18.
  if (at + 18 > text.size()) return false;
  static constexpr std::pair<size_t, char> kMarks[] = {{0, '"'},  {1, 'B'}, {2, 'A'},  {4, 'K'},
                                                       {6, 'R'},  {8, 'U'}, {10, 'D'}, {11, '-'},
                                                       {12, 'C'}, {17, ':'}};
  for (const auto& [offset, mark] : kMarks) {
    if (text[at + offset] != mark) return false;
  }
  return true;
}

// The output is never read again, so each escape is undone once: "&amp;lt;" becomes "&lt;", not
// "<". The tests look at the captured text, so "&lt;P&gt;" comes out as "<P>" and stays, while a
// captured "<P>" goes.
std::string ReviveMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  NextMark closing_bracket(text, ">");
  NextMark closing_quote(text, "\"");
  size_t at = 0;
  while (at < text.size()) {
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("&gt;")) {
      out += '>';
      at += 4;
    } else if (rest.starts_with("&lt;")) {
      out += '<';
      at += 4;
    } else if (rest.starts_with("&amp;")) {
      out += '&';
      at += 5;
    } else if (const size_t close = IsLinkStart(text, at) ? closing_bracket.From(at) : kNone;
               close != kNone) {
      // The tag is copied without a look inside, so an "&amp;" in its address stays escaped.
      out.append(text.substr(at, close - at)).append(" target=_blank>");
      at = close + 1;
    } else if (rest.starts_with("<P>")) {
      at += 3;
    } else if (rest.starts_with("</P>")) {
      at += 4;
    } else if (rest.starts_with("\r\n")) {
      // A break at the very start leaves nothing, nor does a CR LF right before "<embed". A lone
      // CR matches no branch and is copied.
      if (at != 0 && !rest.substr(2).starts_with("<embed")) out += "<BR>";
      at += 2;
    } else if (const size_t quote =
                   IsBackgroundStyle(text, at) ? closing_quote.From(at + 18) : kNone;
               quote != kNone) {
      out.append("'BACKGROUND-COLOR:").append(text.substr(at + 18, quote - at - 18)) += '\'';
      at = quote + 1;
    } else if (rest.front() == '\n') {
      if (at != 0) out += "<BR>";
      at += 1;
    } else {
      out += rest.front();
      at += 1;
    }
  }
  return out;
}

// The player's stretch: from the last opening mark before the host's first address to the first
// mark after its last, both left out. None without such an end.
struct Region {
  size_t begin;
  size_t end;
};

std::optional<Region> FindRegion(const std::vector<size_t>& hosts,
                                 const std::vector<size_t>& marks) {
  if (hosts.empty()) return std::nullopt;
  std::optional<size_t> start;
  // With hosts at 30 and 60 and marks at 5, 40 and 90, the region is 6 to 90; the mark between the
  // hosts is passed over. Starting one character past a mark keeps it from being found again.
  for (const size_t mark : marks) {
    if (mark < hosts.front()) start = mark;
    if (mark > hosts.back()) return Region{start ? *start + 1 : 0, mark};
  }
  return std::nullopt;
}

// Copies the text of a region step by step; a missing mark spoils the whole rewrite.
class RegionRewrite {
 public:
  RegionRewrite(std::string_view text, Region region)
      : text_(text), at_(region.begin), end_(region.end) {}

  // Copies up to `mark`, and then `keep` characters from where it starts.
  bool CopyTo(std::string_view mark, size_t keep = 0) {
    // `keep` counts from the start of the mark, so 0 leaves the mark itself still to be read.
    const size_t found = Find(mark);
    if (found == kNone || found + keep > end_) return false;
    out_.append(text_.substr(at_, found + keep - at_));
    at_ = found + keep;
    return true;
  }
  // Drops everything up to the end of `mark`.
  bool DropThrough(std::string_view mark) {
    const size_t found = Find(mark);
    if (found == kNone) return false;
    at_ = found + mark.size();
    return true;
  }
  bool Drop(size_t count) {
    if (at_ + count > end_) return false;
    at_ += count;
    return true;
  }
  size_t Find(std::string_view mark) const { return FindIn(text_, mark, at_, end_); }
  void CopyRestWithout(std::string_view mark) {
    for (size_t found = Find(mark); found != kNone; found = Find(mark)) {
      out_.append(text_.substr(at_, found - at_));
      at_ = found + mark.size();
    }
    out_.append(text_.substr(at_, end_ - at_));
    at_ = end_;
  }
  void CopyRest() {
    out_.append(text_.substr(at_, end_ - at_));
    at_ = end_;
  }

  size_t at() const { return at_; }
  std::string& out() { return out_; }
  void Skip(size_t to) { at_ = to; }

 private:
  std::string_view text_;
  size_t at_;
  size_t end_;
  std::string out_;
};

std::string Spliced(std::string_view text, Region region, const std::string& inside) {
  std::string out(text.substr(0, region.begin));
  out += inside;
  out += text.substr(region.end);
  return out;
}

std::optional<std::string> RewriteVideo(std::string_view text, Region region) {
  RegionRewrite step(text, region);
  // The first failed step ends the chain, and what was copied so far is dropped with `step`.
  // Keeping 7 from "value" takes that word and the two characters after it; the last Drop removes
  // nine characters, the length of "<A href=" and a quote.
  if (!step.CopyTo("value", 7) || !step.DropThrough("aram'") || !step.Drop(1) ||
      !step.CopyTo("aram<", 4) || !step.Drop(4) || !step.CopyTo("c=\"<A", 3) || !step.Drop(9)) {
    return std::nullopt;
  }
  // The link text goes from each ">http" up to the character before the next "type".
  for (size_t link = step.Find(">http"); link != kNone; link = step.Find(">http")) {
    step.out().append(text.substr(step.at(), link - step.at()));
    step.Skip(link);
    const size_t type = step.Find("type");
    if (type == kNone) return std::nullopt;
    step.Skip(type - 1);
  }
  step.CopyRest();
  return Spliced(text, region, step.out());
}

std::string RepairVideo(std::string_view text, std::string_view host) {
  // Only the first 10 addresses count, so with more of them the region ends at the first mark
  // after the tenth.
  const std::vector<size_t> hosts = Occurrences(text, host, 10);
  const std::optional<Region> region = FindRegion(hosts, Occurrences(text, "object", 100));
  if (!region) return std::string(text);
  return RewriteVideo(text, *region).value_or(std::string(text));
}

std::optional<std::string> RewriteApplet(std::string_view text, Region region) {
  RegionRewrite step(text, region);
  // Copying up to "</A>" and dropping 4 takes out just that tag.
  if (!step.CopyTo("codebase", 10) || !step.DropThrough("aram'>") || !step.CopyTo("</A>") ||
      !step.Drop(4) || !step.CopyTo("value=", 7) || !step.DropThrough("aram'>")) {
    return std::nullopt;
  }
  step.CopyRestWithout("</A>");
  return Spliced(text, region, step.out());
}

std::string RepairApplet(std::string_view text, std::string_view host) {
  const std::vector<size_t> hosts = Occurrences(text, host, 30);
  std::vector<size_t> marks = Occurrences(text, "<applet", 100);
  // Both kinds of mark share one limit of 100, which `marks` cannot exceed, so the subtraction
  // does not wrap.
  const std::vector<size_t> closing = Occurrences(text, "</applet", 100 - marks.size());
  marks.insert(marks.end(), closing.begin(), closing.end());
  const std::optional<Region> region = FindRegion(hosts, marks);
  if (!region) return std::string(text);
  return RewriteApplet(text, *region).value_or(std::string(text));
}

std::string WithoutXmlDeclarations(std::string_view text) {
  std::string out;
  NextMark lower(text, "<?xml");
  NextMark upper(text, "<?XML");
  NextMark closing_bracket(text, ">");
  size_t at = 0;
  while (at < text.size()) {
    const size_t tag = std::min(lower.From(at), upper.From(at));
    const size_t close = tag == kNone ? kNone : closing_bracket.From(tag);
    // A declaration without its ">" is kept, with all that follows it.
    if (close == kNone) break;
    out.append(text.substr(at, tag - at));
    at = close + 1;
  }
  out.append(text.substr(std::min(at, text.size())));
  return out;
}

}  // namespace

std::string CleanEditedComment(std::string_view captured, const PlayerHosts& hosts) {
  const std::string revived = ReviveMarkup(captured);
  std::string text = revived;
  // The tests read `revived`, not `text`, so one repair cannot change which later steps run. An
  // empty host is ruled out first, because an empty string is found in every text.
  if (Contains(revived, "object") && Contains(revived, "movie") && !hosts.video_host.empty() &&
      Contains(revived, hosts.video_host)) {
    text = RepairVideo(text, hosts.video_host);
  }
  if (Contains(revived, "<applet") && !hosts.applet_host.empty() &&
      Contains(revived, hosts.applet_host)) {
    text = RepairApplet(text, hosts.applet_host);
  }
  if (Contains(revived, "<?xml") || Contains(revived, "<?XML")) text = WithoutXmlDeclarations(text);
  return text;
}

}  // namespace velarion
