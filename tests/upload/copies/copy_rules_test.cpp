/*
 * Checks the text rules that turn a trip's local pages into the copies for upload.
 * RewriteForUpload gets a page, the kind of copy and values made from the service settings and the
 * publication; the kind decides which rules apply. Photo links become numbered remote names, sizes
 * are fitted, and titles, map keys and logos are filled in. Pages are fragments here, with "@" in
 * place of the long folder addresses, so that each table row shows one rule.
 */
#include "upload/copies/copy_rules.h"

#include <gmock/gmock.h>

#include "base/text.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The & in the map key and the blank in the user ID below show that both are percent-encoded, as
// K%26Y and a%20b.
const ServiceSettings kService{.service_base_url = "http://tw.test/",
                               .international_base_address = "http://world.test/",
                               .service_map_key = "K&Y"};
const Publication kTrip{.user_id = "a b", .folder_name = "F", .headline = "Up & <away>"};

// In `page`, "@" stands for the folder of the photo copies; in the result, for the remote one.
std::string Rewrite(CopyKind kind, std::string_view page, const Publication& trip = kTrip,
                    bool web_album = false) {
  // The rewriting drops the last character of the text it reads, so a line end is added for it to
  // take. In "ab\x1A cut" reading stops at the \x1A, the b becomes the last character, and "a"
  // remains.
  const std::string copy = RewriteForUpload(ReplaceAll(page, "@", "file:///p/photo_tmp/") + "\n",
                                            kind, CopyValues(kService, trip, web_album));
  return ReplaceAll(copy, "http://tw.test//a%20b//F//", "@");
}

// One page fragment and the copy expected of it, both with the "@" shorthand.
struct Case {
  CopyKind kind;
  std::string_view page;
  std::string_view copy;
};

TEST(CopyRules, RewriteWhatEachCopyNeeds) {
  using enum CopyKind;
  // The text just before a photo link tells its form, and each form numbers its photos from 1. A
  // new name raises the number and a repeated one keeps it. In a map copy, names beginning with S-
  // become "-1" files. Blog pictures wider than high become 400 by 300, others 225 by 300, so 500
  // by 500 counts as upright.
  const Case cases[] = {
      {kMap, "a\r\nb\r\n", "a\nb\n"},
      {kMap, "ab\x1A cut", "a"},
      {kPda, "<title>a/b</title><title>c</title>",
       "<title>VELARION-Up &amp; &lt;away&gt;</title><title>c</title>"},
      {kTrackMap, R"(<script src="/maps/api/js?v=3&key=old&sensor=false"><a href="?key=1">)",
       R"(<script src="/maps/api/js?v=3&key=K%26Y&sensor=false"><a href="?key=1">)"},
      {kTrackMap, "<A name='LOGO' HREF=http://world.test/ TARGET=new><IMG>",
       "<A name='LOGO' HREF=http://tw.test/><IMG>"},
      {kMap, "a\n <CENTER>\n<img src='@S-a.jpg'> </CENTER>\n  </CENTER>\nb", "a\n <!--BIGPICS-->b"},

      // Each form counts on its own, and a reference ends at its quote.
      {kMap, "'><img src='@a.jpeg' <br><img src='@a.jpeg' '><img src='@b.jpg.jpg' <img src='@S-a'",
       "'><img src='@1.JPG' <br><img src='@1.JPG' '><img src='@2.JPG' <img src='@1-1.JPG'"},
      {kMap, "['@a.jpg'] ['@b.jpg'] .replace('@a.jpg') .replace('@a.jpg') .replace('@b.jpg')",
       "['@1.JPG'] ['@2.JPG'] .replace('@1.JPG') .replace('@1.JPG') .replace('@2.JPG')"},
      {kBlog, "<P align=left><img src='@a' <P align=center><img src='@b' <br><img src='@a'",
       "<P align=left><img src='@1.JPG' <P align=center><img src='@2.JPG' <br><img src='@1.JPG'"},
      {kPda, "<img src='@a' <br><img src='@a' <TD width=100% align=left><img src='@a' ['@a']",
       "<img src='@1-2.JPG' <br><img src='@1.JPG' <TD width=100% align=left><img src='@1-2.JPG' "
       "['@1-2.JPG']"},

      {kBlog, " WIDTH=640 HEIGHT=480 s WIDTH=480 HEIGHT=640 s WIDTH=500 HEIGHT=500 s",
       " WIDTH=400 HEIGHT=300 s WIDTH=225 HEIGHT=300 s WIDTH=225 HEIGHT=300 s"},
      {kBlog, "<TD width=640><TD width=64>\nvar MapW1 = w-30;\nvar MapW = w;",
       "<TD width=400><TD width=64>\nvar MapW1 = 400;\nvar MapW = w;"},
      {kPathBlog, "<TD id=subtitle class=a>\nvar MapW = w;\nvar MapH = h;\nvar MapW = 9;",
       "<TD id=subtitle style=display:none>\nvar MapW = 400 ;\nvar MapH = h;\nvar MapW = 400 ;"},

      // A personal logo from the user's disk is left out.
      {kPathBlog,
       "a\n  zure_control(\"http://a.test/\", \"file:///l/1.jpg\", 100);\n"
       "  zure_control(\"http://a.test/\", \"http://b.test/2.jpg\", 170);\nb",
       "a\n  \n  zure_control(\"http://a.test/\", \"http://b.test/2.jpg\", 170);\nb"},
  };
  for (const auto& [kind, page, copy] : cases) EXPECT_EQ(Rewrite(kind, page), copy);
}

// Rewriting needs the exact surroundings: a closing quote or tag, the local photo folder, a block
// whose first and last tags stand at the start of their lines. Other rows hold text that is
// rewritten for some kinds of copy but not for the one given, such as a map key in a PDA page.
// These fragments must come back unchanged.
TEST(CopyRules, LeaveAloneWhatIsNotTheWritersOwnOrHasNoEnd) {
  using enum CopyKind;
  const std::pair<CopyKind, std::string_view> cases[] = {
      {kMap, "<title>never closed\n</title>"},
      {kMap, "maps/api/js?v=3&key=never closed"},
      {kMap, "<img src='http://elsewhere/photo_tmp/a.jpg'> ['file:///etc/a.jpg'] img src a.jpg"},
      {kMap, "<img src='file:///p/photo_tmp/a.jpg\n'"},
      {kMap, "a <CENTER>\nb\n</CENTER>\n"},
      {kMap, " <CENTER>\nnever closed"},
      {kMap, " <CENTER>\nclosed only within a line </CENTER>\n"},
      {kMap, "<A name='LOGO' HREF=http://tw.test/ TARGET=new> is for the other language"},
      {kMap, "  speed=3;\nwithout logos"},
      {kBlog, " <CENTER>\nb\n</CENTER>\n WIDTH=50% HEIGHT=3 WIDTH=5 HEIGHT=3>"},
      {kPda, "maps/api/js?v=3&key=old\""},
      {kPathBlog, "<title>a</title> maps/api/js?v=3&key=old\""},
      {kTrackMap, "a zure_control(\"l\", \"file:///l/1.jpg\", 100);\n zure_control(\"file:///"},
  };
  for (const auto& [kind, page] : cases) EXPECT_EQ(Rewrite(kind, page), page);
}

TEST(CopyRules, AWebAlbumKeepsThePictureTags) {
  // With a web album the picture tag keeps its local address, while the bracketed name is still
  // numbered and the size is still fitted.
  EXPECT_EQ(Rewrite(CopyKind::kBlog, "<img src='@a' WIDTH=4 HEIGHT=3 ['@a']", kTrip, true),
            "<img src='file:///p/photo_tmp/a' WIDTH=400 HEIGHT=300 ['@1.JPG']");
}

TEST(CopyRules, TheShortPdaCopyEndsAtTheFirstPhotoList) {
  // The copy is cut at the first list and closed with end tags; the second list goes with the
  // rest.
  EXPECT_EQ(ShortPdaCopy("a\n  <TABLE id='BPL'>b<TABLE id='BPL'>"),
            "a\n  <!--BIGPICS--></body></html>");
  EXPECT_EQ(ShortPdaCopy("no list"), "");
}

TEST(CopyRules, FilledLogoSlotsBecomeControlsBehindTheSpeedLine) {
  Publication trip = kTrip;
  // The count of 5 makes the first logo 6.jpg. The slot without a link takes no number, so the
  // third slot is 7.jpg.
  trip.logo_folder_count = 5;
  trip.logos = {{{"1.jpg", "One", "http://one.test/?a=1&b=2"},
                 {"2.jpg", "No link", ""},
                 {"3.jpg", "'\"\\</script>\n", "three.test/a b'\"<\\>\n"}}};

  // The controls follow the line that consists of the speed setting, not the one where other text
  // stands before it. Each logo is placed 70 further on, at 40 and then 110. Texts sit in an HTML
  // attribute inside a script string, so quotes and angle brackets become entities and the
  // backslash is doubled; links are percent-encoded instead.
  EXPECT_THAT(
      Rewrite(CopyKind::kMap, "x speed=3;\n  speed=3;\nrest", trip),
      AllOf(StartsWith("x speed=3;\n  speed=3;\r\n\r\n        function zure_control("),
            EndsWith("        zure_control(40, \"<A HREF=http://one.test/?a=1&b=2 TARGET=new>"
                     "<IMG SRC=http://tw.test//a%20b//LOGO//6.jpg ALT='One' TITLE='One' BORDER=0>"
                     "</A>\");\r\n"
                     "        zure_control(110, \"<A HREF=three.test/a%20b%27%22%3C%5C%3E%0A "
                     "TARGET=new><IMG SRC=http://tw.test//a%20b//LOGO//7.jpg "
                     "ALT='&#39;&quot;\\\\&lt;/script&gt;&#10;' "
                     "TITLE='&#39;&quot;\\\\&lt;/script&gt;&#10;' BORDER=0></A>\");\r\nrest")));

  // The logo itself is still shown for such links, but without an HREF. Writing the colon or a
  // letter as an entity does not get a link through.
  for (const char* link : {"javascript:alert(1)", "JavaScript&colon;alert(1)", "&#106;avascript:x",
                           "file:///etc/passwd", "data:text/html,x"}) {
    trip.logos = {{{"1.jpg", "", link}}};
    EXPECT_THAT(Rewrite(CopyKind::kBlog, "speed=3;\n", trip),
                AllOf(HasSubstr("LOGO//6.jpg"), Not(HasSubstr("HREF"))))
        << link;
  }
}

}  // namespace
}  // namespace velarion
