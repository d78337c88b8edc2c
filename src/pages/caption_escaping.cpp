#include "pages/caption_escaping.h"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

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

// A player runs apart from the page: it cannot reach it, replace it, or open a box over it.
constexpr std::string_view kPlayerTerms =
    R"( sandbox="allow-scripts allow-same-origin" allowfullscreen)";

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
  explicit SafeWriter(size_t source_size) : largest_markup_(source_size * kLargestGrowth + 1024) {}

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
                  Attributes(element, ElementRole::kPlayer) + std::string(kPlayerTerms) +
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
      html_.append(std::exchange(separator, "<br>")).append(HtmlText(line));
    }
    text_.clear();
    html_ += markup;
  }

  size_t largest_markup_;
  std::string html_;
  std::string text_;
};

}  // namespace

std::string CaptionEscaping(std::string_view comment) {
  SafeWriter writer(comment.size());
  while (!comment.empty()) {
    const size_t length = PieceLength(comment);
    writer.Write(ParsedHtml(comment.substr(0, length)).root(), 0);
    comment.remove_prefix(length);
  }
  return writer.Finish();
}

}  // namespace velarion
