#include "pages/caption_escaping.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "pages/escaping.h"
#include "pages/safe_markup.h"

namespace velarion {
namespace {

// The parser's work grows with the square of the open elements, and of one tag's attributes. So a
// comment far beyond what people write is parsed in pieces, each of them a document of its own.
constexpr int kTagsPerPiece = 512;
constexpr int kGapsPerPiece = 4096;  // the signs that can stand before an attribute

// The parser opens unclosed formatting again in every paragraph, attributes and all. Past this
// growth, or this depth, only text is kept.
constexpr size_t kLargestGrowth = 16;
constexpr int kDeepestNesting = 32;

// A player runs apart from the page: it cannot reach it, replace it, or open a box over it. Only
// a video site's own player keeps its site's origin, which it needs to play; a frame from anywhere
// else gets an origin of its own, so that one from the page's own host cannot act as the page.
constexpr std::string_view kPlayerTerms = R"( sandbox="allow-scripts" allowfullscreen)";
constexpr std::string_view kVideoPlayerTerms =
    R"( sandbox="allow-scripts allow-same-origin" allowfullscreen)";
constexpr std::string_view kTagPageLineBreak = "<br>\r\n";
// A "<" that no ">" follows cannot open a tag, so the text keeps it: "a<b" is not "a".
std::string WithUnfinishedTagsAsText(std::string_view comment) {
  const size_t last_end = comment.rfind('>');
  const size_t tail = last_end == std::string_view::npos ? 0 : last_end + 1;
  return std::string(comment.substr(0, tail)) + ReplaceAll(comment.substr(tail), "<", "&lt;");
}

size_t PieceLength(std::string_view html) {
  int tags = 0;
  int gaps = 0;
  for (size_t at = 0; at < html.size(); ++at) {
    const char c = html[at];
    if (c == '<' && ++tags > kTagsPerPiece) return at;
    const bool is_gap = c == ' ' || c == '/' || c == '"' || c == '\'' || IsControl(c);
    if (is_gap && ++gaps > kGapsPerPiece) return at;
  }
  return html.size();
}

// The parser aborts on some misnestings of these elements. None of them is kept, so they go in
// under names that mean nothing to it.
std::string WithoutFragileElements(std::string_view html) {
  constexpr std::array kFragile = {"<svg",      "<math",     "<select",
                                   "<template", "<frameset", "<isindex"};
  std::string renamed;
  for (size_t at = 0; at < html.size(); ++at) {
    renamed += html[at];
    const auto starts_here = [&](std::string_view tag) {
      return StartsWithIgnoringCase(html.substr(at), tag);
    };
    if (html[at] == '<' && std::ranges::any_of(kFragile, starts_here)) renamed += "x-";
  }
  return renamed;
}

template <typename Item>
std::span<const Item* const> Items(const GumboVector& vector) {
  return {reinterpret_cast<const Item* const*>(vector.data), vector.length};
}

class ParsedHtml {
 public:
  explicit ParsedHtml(std::string_view html) : source_("<body>" + WithoutFragileElements(html)) {
    options_.max_errors = 0;
    output_ = gumbo_parse_with_options(&options_, source_.data(), source_.size());
  }
  ParsedHtml(const ParsedHtml&) = delete;
  ParsedHtml& operator=(const ParsedHtml&) = delete;
  ~ParsedHtml() { gumbo_destroy_output(&options_, output_); }

  const GumboNode& root() const { return *output_->root; }

 private:
  std::string source_;  // the tree points into it
  GumboOptions options_ = kGumboDefaultOptions;
  GumboOutput* output_;
};

std::optional<std::string> PlayerAddress(const GumboElement& element) {
  const GumboAttribute* address =
      gumbo_get_attribute(&element.attributes, element.tag == GUMBO_TAG_OBJECT ? "data" : "src");
  if (!address) return std::nullopt;
  return SafeAttributeValue(ElementRole::kPlayer, "src", address->value);
}

// Writes a tree anew, so that nothing of the source's own syntax reaches the page.
class SafeWriter {
 public:
  SafeWriter(size_t source_size, std::string_view line_break)
      : largest_markup_(source_size * kLargestGrowth + 1024), line_break_(line_break) {}

  void Write(const GumboNode& node, int depth) {
    if (node.type == GUMBO_NODE_ELEMENT) {
      WriteElement(node.v.element, depth);
    } else if (node.type == GUMBO_NODE_TEXT ||
               (node.type == GUMBO_NODE_WHITESPACE && !HoldsOnlyElements(*node.parent))) {
      text_ += node.v.text.text;
    }
  }

  std::string Finish() {
    WriteMarkup("");
    return std::move(html_);
  }

 private:
  static bool HoldsOnlyElements(const GumboNode& node) {
    const GumboTag tag = node.v.element.tag;
    return tag == GUMBO_TAG_TABLE || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TBODY ||
           tag == GUMBO_TAG_TFOOT || tag == GUMBO_TAG_TR || tag == GUMBO_TAG_UL ||
           tag == GUMBO_TAG_OL || tag == GUMBO_TAG_OBJECT;
  }

  void WriteElement(const GumboElement& element, int depth) {
    const std::string name = gumbo_normalized_tagname(element.tag);
    ElementRole role = RoleOfElement(name);
    if (role == ElementRole::kHidden) return;
    if (depth >= kDeepestNesting || html_.size() > largest_markup_) role = ElementRole::kUnknown;

    switch (role) {
      case ElementRole::kFormatting:
      case ElementRole::kLink:
        WriteMarkup("<" + name + Attributes(element, role) +
                    (role == ElementRole::kLink ? R"( target="_blank">)" : ">"));
        WriteChildren(element, depth + 1);
        return WriteMarkup("</" + name + ">");
      case ElementRole::kEmpty:
        return WriteMarkup("<" + name + Attributes(element, role) + ">");
      case ElementRole::kPicture:
        // In lower case it would be taken for one of the trip's photos.
        return WriteMarkup("<IMG" + Attributes(element, role) + ">");
      case ElementRole::kPlayer:
        return WritePlayer(element, depth);
      default:
        return WriteChildren(element, depth);
    }
  }

  // Only a frame can be kept apart from the page, so every kind of player becomes one.
  void WritePlayer(const GumboElement& element, int depth) {
    if (const auto address = PlayerAddress(element)) {
      WriteMarkup("<iframe src=\"" + HtmlAttribute(*address) + '"' +
                  Attributes(element, ElementRole::kPlayer) +
                  std::string(IsVideoSite(*address) ? kVideoPlayerTerms : kPlayerTerms) +
                  "></iframe>");
    } else if (element.tag == GUMBO_TAG_OBJECT) {
      WriteChildren(element, depth);
    }
  }

  void WriteChildren(const GumboElement& element, int depth) {
    for (const GumboNode* child : Items<GumboNode>(element.children)) Write(*child, depth);
  }

  static std::string Attributes(const GumboElement& element, ElementRole role) {
    std::string text;
    for (const GumboAttribute* attribute : Items<GumboAttribute>(element.attributes)) {
      const std::string name = attribute->name;
      if (role == ElementRole::kPlayer && name == "src") continue;
      if (const auto value = SafeAttributeValue(role, name, attribute->value)) {
        text += ' ' + name + "=\"" + HtmlAttribute(*value) + '"';
      }
    }
    return text;
  }

  // Text waits for the next tag, since a marker may be spread over elements that were dropped.
  void WriteMarkup(std::string_view markup) {
    std::string_view separator;
    for (const std::string_view line : Split(text_, '\n')) {
      html_.append(std::exchange(separator, line_break_)).append(HtmlText(line));
    }
    text_.clear();
    html_ += markup;
  }

  size_t largest_markup_;
  std::string_view line_break_;
  std::string html_;
  std::string text_;
};

std::string SafeComment(std::string_view comment, std::string_view line_break) {
  const std::string source = WithUnfinishedTagsAsText(comment);
  std::string_view rest = source;
  SafeWriter writer(rest.size(), line_break);
  while (!rest.empty()) {
    const size_t length = PieceLength(rest);
    writer.Write(ParsedHtml(rest.substr(0, length)).root(), 0);
    rest.remove_prefix(length);
  }
  return writer.Finish();
}

// "&#61;" and the like, which HtmlText writes for control characters and the signs of markers:
// the character and the reference's length.
std::optional<std::pair<char, size_t>> NumericReference(std::string_view text) {
  if (!text.starts_with("&#")) return std::nullopt;
  const size_t end = text.find(';');
  if (end == std::string_view::npos || end > 5) return std::nullopt;
  const std::optional<int> number = ParseInteger(text.substr(2, end - 2));
  if (!number || *number <= 0 || *number >= 0x80) return std::nullopt;
  return std::pair{static_cast<char>(*number), end + 1};
}

// The five references that HtmlText writes, as the characters they stand for; text between
// tags only. In the safe form a "<" always opens a tag and a ">" always closes one.
std::string WithTextReferencesDecoded(std::string_view html) {
  constexpr std::pair<std::string_view, char> kNamed[] = {
      {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};
  std::string text;
  for (size_t at = 0; at < html.size();) {
    if (html[at] == '<') {
      const size_t end = std::min(html.find('>', at), html.size() - 1);
      text.append(html.substr(at, end + 1 - at));
      at = end + 1;
      continue;
    }
    const std::string_view rest = html.substr(at);
    const auto named =
        std::ranges::find_if(kNamed, [&](const auto& n) { return rest.starts_with(n.first); });
    if (named != std::end(kNamed)) {
      text += named->second;
      at += named->first.size();
    } else if (const auto number = NumericReference(rest)) {
      text += number->first;
      at += number->second;
    } else {
      text += html[at++];
    }
  }
  return text;
}

}  // namespace

std::string CaptionEscaping(std::string_view comment) { return SafeComment(comment, "<br>"); }

std::string TagPageComment(std::string_view comment) {
  return SafeComment(comment, kTagPageLineBreak);
}

std::string CommentFromTagPage(std::string_view kept) {
  const auto lines = [](std::string_view html) {
    return ReplaceAll(ReplaceAll(html, "\r\n", "\n"), "<br>\n", "\n");
  };
  const std::string safe = TagPageComment(lines(kept));
  const std::string markup = lines(safe);
  std::string text = WithTextReferencesDecoded(markup);
  // Typed text comes back as it was typed, unless it would then read as other markup.
  return TagPageComment(text) == safe ? text : markup;
}

}  // namespace velarion
