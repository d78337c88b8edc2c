/*
 * Passes captured editor markup through CleanEditedComment and compares the stored text in full,
 * so an unwanted change anywhere in it fails too. The cases cover the general rewrites of breaks,
 * typed markup, links, styles and declarations, then the special ones for video objects and
 * applets, and last the time taken by a long text full of openings that are never closed.
 */
#include "pages/comment_cleaner.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace velarion {
namespace {

const PlayerHosts kHosts{.video_host = "www.youtube.com", .applet_host = "http://applets.test/"};

struct Case {
  const char* what;
  std::string captured;
  std::string stored;
};

TEST(CommentCleanerTest, MarkupLinksBreaksAndStyles) {
  // A line break followed by an upper-case P tag gives one BR, not two, and a break at the very
  // start or before an embed gives none. Typed entities are decoded by one level only, so an
  // escaped ampersand before "nbsp;" leaves a working entity. A link, style or declaration without
  // its end leaves the text as it was.
  const Case cases[] = {
      {"paragraphs after the body tag", "<BODY>\r\n<P>one</P>\r\n<P>two</P></BODY>",
       "<BODY><BR>one<BR>two</BODY>"},
      {"a break at the very start", "\r\nx\ny", "x<BR>y"},
      {"a break before an embed", "a\r\n<embed src=x>", "a<embed src=x>"},
      {"typed markup becomes markup", "&lt;B&gt;bold&lt;/B&gt; &amp;nbsp;", "<B>bold</B> &nbsp;"},
      {"other entities pass", "a&nbsp;b&quot;", "a&nbsp;b&quot;"},
      {"a link opens a new window", "<A href=\"http://a.test/\">a</A>",
       "<A href=\"http://a.test/\" target=_blank>a</A>"},
      {"a link with a target gets another", "<A href=x target=_self>a</A>",
       "<A href=x target=_self target=_blank>a</A>"},
      {"lower case is left", "<a href=x>a</a><p>b</p><P class=c>d",
       "<a href=x>a</a><p>b</p><P class=c>d"},
      {"a link that never closes", "<A href=x", "<A href=x"},
      {"a link start at the very end", "<? <A", "<? <A"},
      {"background colour", "<SPAN style=\"BACKGROUND-COLOR: #ff0000\">r</SPAN>",
       "<SPAN style='BACKGROUND-COLOR: #ff0000'>r</SPAN>"},
      {"a style that never closes", "<SPAN style=\"BACKGROUND-COLOR: red",
       "<SPAN style=\"BACKGROUND-COLOR: red"},
      {"two declarations", "<?xml a?><?XML b?>text", "text"},
      {"a declaration that never closes", "t<?xml a", "t<?xml a"},
      {"Chinese text", "<BODY>\r\n<P>中文註解</P></BODY>", "<BODY><BR>中文註解</BODY>"},
      {"a plain video object",
       "<object><param name=\"movie\" value=\"http://www.youtube.com/v/1\">",
       "<object><param name=\"movie\" value=\"http://www.youtube.com/v/1\">"},
      {"object and movie without the host", "<object movie>", "<object movie>"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanEditedComment(c.captured, kHosts), c.stored) << c.what;
}

// The target=_blank in the result shows the order of the steps: the link gets its target first,
// and only then does the video rewrite cut away its opening and its text.
TEST(CommentCleanerTest, TakesTheLinksOutOfAVideoObject) {
  // The rewrite keeps to the marks that it was made for, whatever they cut through.
  EXPECT_EQ(CleanEditedComment("<object><param name=movie value=\"xxaram'>Z</param<x>>tail c=\"<A "
                               "href='http://www.youtube."
                               "com/v/1'>http://www.youtube.com/v/1</A>\" type=f></object>",
                               kHosts),
            "<object><param name=movie value=\"Z</paramtail c=\"http://www.youtube.com/v/1' "
            "target=_blank "
            "type=f></object>");
}

TEST(CommentCleanerTest, TakesTheLinksOutOfAnApplet) {
  // In both values the text from the start of the link through "aram'>" goes, and so does the
  // closing tag, which leaves the bare address or value.
  const std::string applet =
      "<applet codebase=\"<A href='http://applets.test/a'>param'>http://applets.test/a</A>\" "
      "code=x><param name=p value=\"<A href='x'>aram'>v</A>\"></applet>";
  EXPECT_EQ(
      CleanEditedComment(applet, kHosts),
      "<applet codebase=\"http://applets.test/a\" code=x><param name=p value=\"v\"></applet>");
  // An applet of the right host without such links has nothing to cut and stays as it is.
  const std::string unfinished = "<applet codebase=\"http://applets.test/a\"></applet>";
  EXPECT_EQ(CleanEditedComment(unfinished, kHosts), unfinished);
}

TEST(CommentCleanerTest, TakesLinearTime) {
  const auto seconds_for = [](const std::string& text) {
    const auto start = std::chrono::steady_clock::now();
    (void)CleanEditedComment(text, kHosts);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::string hostile;
  // One round adds 31 characters, so the text grows to 6.2 million without a single closing
  // bracket. A search to the end from each of the 200000 link openings would go far over the
  // limit.
  for (int i = 0; i < 200000; ++i) hostile += "<A href\"BACKGROUND-COLOR: <?xml";
  // The tail holds the words and hosts that mark a video object and an applet, so that the time
  // limit covers text of those kinds too.
  hostile += "object movie www.youtube.com <applet http://applets.test/";
  EXPECT_LT(seconds_for(hostile), 2.0);
}

}  // namespace
}  // namespace velarion
