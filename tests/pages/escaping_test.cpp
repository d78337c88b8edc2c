/*
 * Compares escaped text, cleaned captions and split coordinates with exact expected strings. The
 * plain escapers come first, one for each place in a page, then the caption cleaner with its round
 * trip through a tag page, and last the split of degrees into minutes and seconds. The reserved
 * page markers link the escapers and the cleaner: neither may let one through whole, which is why
 * harmless words such as `img src` or `key=1` come out changed in several expected strings.
 */
#include "pages/escaping.h"

#include <gmock/gmock.h>

#include "pages/caption_escaping.h"
#include "pages/dms.h"
#include "pages/page_markers.h"

namespace velarion {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Repeated(std::string_view text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The equals sign and the brackets stay here, although other tests expect them as references: `a =
// b` passes, `key=1` becomes `key&#61;1`. An escaper therefore has to look at the neighbouring
// characters and cannot replace these two everywhere.
TEST(Escaping, LeavesOrdinaryTextAlone) {
  for (const char* text : {"IMG_0012.JPG", " (GMT+08:00) ", "台北 101 [day 2]", "a = b; c"}) {
    EXPECT_EQ(HtmlText(text), text);
    EXPECT_EQ(HtmlAttribute(text), text);
    EXPECT_EQ(ScriptString(text), text);
  }
}

TEST(Escaping, FitsEachPlace) {
  EXPECT_EQ(HtmlText("a\"'<b>&\n"), "a&quot;'&lt;b&gt;&amp;&#10;");
  EXPECT_EQ(HtmlAttribute("l'altitude ["), "l&#39;altitude &#91;");
  EXPECT_EQ(ScriptString("C:\\users \"'\r\u2028</b></ScRiPt><!--"),
            R"(C:\\users \"\'\x0D\u2028</b>\x3C/ScRiPt>\x3C!--)");
  // A path is raw text, so its `#`, `?` and `%` are all encoded. A web address may be encoded
  // already: below, `%20` and the `?` before the query stay, since encoding them again would
  // change where the address leads.
  EXPECT_EQ(FileAddress("/a b/it's#1?%.jpg"), "file:///a%20b/it%27s%231%3F%25.jpg");
  EXPECT_EQ(WebAddress("http://h:1/a b'\"(<\\?x=%20&y"), "http://h:1/a%20b%27%22%28%3C%5C?x=%20&y");
}

TEST(Escaping, BreaksEveryMarker) {
  for (const std::string_view marker : page_marker::kReserved) {
    const std::string text = "x" + std::string(marker) + "y";
    // The list holds function pointers, which must share one type, so a function with another
    // signature cannot simply be added.
    for (const auto escape : {HtmlText, HtmlAttribute, ScriptString, CaptionEscaping}) {
      EXPECT_THAT(escape(text), Not(HasSubstr(marker)));
    }
  }
  EXPECT_EQ(HtmlText("img src key=1"), "img&#32;src key&#61;1");
  EXPECT_EQ(ScriptString("img src <CENTER"), R"(img\x20src \x3CCENTER)");
}

TEST(CaptionEscaping, KeepsWhatIsKnownToBeSafe) {
  // The expected strings include the repairs of an HTML parser. In the FONT case `<B>` is still
  // open when FONT closes, so it is closed and opened again around `y`. The image tag is written
  // in capitals, which keeps the lower-case `img src` out of the output.
  const std::pair<const char*, const char*> cases[] = {
      {"say \"hi\"\r\nC:\\users\n<", "say &quot;hi&quot;<br>C:\\users<br>&lt;"},
      {"<FONT color=#ff0000 face='A B'><B>x</FONT>y",
       R"(<font color="#ff0000" face="A B"><b>x</b></font><b>y</b>)"},
      {R"x(<span style="BACKGROUND-COLOR: rgb(1, 2, 3); position:fixed">x</span>)x",
       R"x(<span style="background-color: rgb(1, 2, 3)">x</span>)x"},
      {R"(<A href="HTTP://h/?key=1&b" onclick=x()>l</A>)",
       R"(<a href="HTTP://h/?key&#61;1&amp;b" target="_blank">l</a>)"},
      {R"(<img src="https://h/a.jpg" WIDTH=40 id=map>)",
       R"(<IMG src="https://h/a.jpg" width="40">)"},
      {"<CENTER>x</CENTER>", "<center>x</center>"},
      {"<table>\n<tr><td>x</table></td></table>",
       "<table><tbody><tr><td>x</td></tr></tbody></table>"},
      {R"(<object><param name=movie value="http://v/1"><embed src="http://v/1" width=425></object>)",
       R"(<iframe src="http://v/1" width="425" sandbox="allow-scripts" allowfullscreen></iframe>)"},
      // Only a video site's own player keeps its site's origin.
      {R"(<embed src="https://WWW.YOUTUBE.COM/v/1"><iframe src="https://www.youtube.com.h/v">)",
       R"(<iframe src="https://WWW.YOUTUBE.COM/v/1" sandbox="allow-scripts allow-same-origin")"
       R"( allowfullscreen></iframe><iframe src="https://www.youtube.com.h/v")"
       R"( sandbox="allow-scripts" allowfullscreen></iframe>)"},
      {"key<x>=[<!-- -->'", "key&#61;&#91;'"},
      {"a<b and c<d", "a&lt;b and c&lt;d"},  // no tag without its end
  };
  for (const auto& [comment, html] : cases) EXPECT_EQ(CaptionEscaping(comment), html);
}

TEST(CaptionEscaping, DropsWhatCouldRun) {
  // An address is judged after its references are decoded: `jav&#x09;ascript:` holds a tab, which
  // browsers drop. A link that loses its address keeps its tag and text, while a frame without a
  // source disappears.
  const std::pair<const char*, const char*> cases[] = {
      {"a<script>x()</script><style>*{}</style>b", "ab"},
      {"<img src=x onerror=x()>", "<IMG>"},
      {"<img src='data:image/svg+xml;base64,AA' srcset=x>", "<IMG>"},
      {"<a href=' jav&#x09;ascript:x()'>l</a>", R"(<a target="_blank">l</a>)"},
      {"<a href='file:///etc/passwd'>l</a>", R"(<a target="_blank">l</a>)"},
      {"<iframe srcdoc='<script>x()</script>'></iframe><embed src='data:text/html,x'>", ""},
      {"<svg onload=x()><a xlink:href='javascript:x()'>l", R"(<a target="_blank">l</a>)"},
      {R"x(<p style="width:expression(x());color:\75rl(x);background-color:url(x)">t)x",
       "<p>t</p>"},
      {"<base href=//h><meta http-equiv=refresh content=0><form><button formaction=x>t", "t"},
      {"<table><SVG><desc><![CDATA[x]]>y", "y<table></table>"},  // these two abort the parser
      {"<table><svg><select><title><select></select><table>", "<table></table>"},
      {"<body onload=x()><video><source src=javascript:x() onerror=x()>",
       "<video><source></video>"},
  };
  for (const auto& [comment, html] : cases) EXPECT_EQ(CaptionEscaping(comment), html);
}

// A tag page keeps a comment in the safe form with its lines, and gives typed text back as it was.
TEST(CaptionEscaping, TagPageFormComesBackAsItWasSaved) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      // comment, as the page keeps it, as it is read back
      {"two\nlines & <B>x</B>", "two<br>\r\nlines &amp; <b>x</b>", "two\nlines & <b>x</b>"},
      {"a<BR>b\n", "a<br>b<br>\r\n", "a<br>b\n"},
      {"a<b, \"key=1\" img src", "a&lt;b, &quot;key&#61;1&quot; img&#32;src",
       "a<b, \"key=1\" img src"},
      {"&lt;b&gt; stays text", "&lt;b&gt; stays text", "&lt;b&gt; stays text"},
      {"<a href=javascript:x()>l</a><script>x()</script>", R"(<a target="_blank">l</a>)",
       R"(<a target="_blank">l</a>)"},
  };
  for (const auto& [comment, kept, read] : cases) {
    EXPECT_EQ(TagPageComment(comment), kept);
    EXPECT_EQ(CommentFromTagPage(kept), read);
    // Saving what was read must give the same page again, or a comment would change with each
    // round.
    EXPECT_EQ(TagPageComment(read), kept);
  }
}

// Each of these takes the parser minutes, or its stack, when it is given them whole.
TEST(CaptionEscaping, CopesWithEnormousMarkup) {
  std::string attributes = "<b";
  std::string reopened = "<p>";
  for (int i = 0; i < 50000; ++i) {
    // The numbers make each tag differ. A parser reopens unclosed `<i>` tags in each new
    // paragraph, but at most three identical ones; with 5000 different titles that would be about
    // 12.5 million tags, far over the size limit below.
    attributes += " a" + std::to_string(i);
    if (i < 5000) reopened += "<i title=" + std::to_string(i) + "><p>x";
  }
  for (const std::string& comment :
       {Repeated("<div>", 200000), Repeated("<table><td>", 50000), attributes + ">", reopened}) {
    const std::string html = CaptionEscaping(comment + "end");
    EXPECT_THAT(html, HasSubstr("end"));
    EXPECT_LT(html.size(), comment.size() * 20);
  }
}

TEST(Dms, SplitsAndCarries) {
  // The seconds match a degree held in single precision: 121.002246 becomes about 121.002243,
  // which gives 8.07, where double precision would give 8.09. Seconds that round up to 60 carry,
  // so 24.016666 is 1 minute and 0.00 seconds.
  EXPECT_EQ(ToDms(121.002246), (Dms{121, 0, "8.07"}));
  EXPECT_EQ(ToDms(121.54321), (Dms{121, 32, "35.57"}));
  EXPECT_EQ(ToDms(24.016666), (Dms{24, 1, "0.00"}));
  EXPECT_EQ(ToDms(-121.999999), (Dms{122, 0, "0.00"}));
  EXPECT_EQ(ToDms(121.002246, DmsPrecision::kTagPage), (Dms{121, 0, "8.1"}));
  EXPECT_EQ(ToDms(9.99999, DmsPrecision::kTagPage), (Dms{10, 0, "0.0"}));
  EXPECT_EQ(DmsCoordinateText({-0.5, 0.25}, {.decimal_separator = ','}),
            "<b>S</b> 0&deg;30'0,00&quot <b>E</b> 0&deg;15'0,00&quot");
}

}  // namespace
}  // namespace velarion
