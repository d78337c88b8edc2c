/*
 * Compares the body of the replay page with exact HTML, line ends and indentation included, so
 * reindenting the writer's output fails here. The fixture supplies the settings for a chosen
 * layout, and each test adds a distance text and, where needed, photos. The result is a pair of
 * pages, of which the map-only layout fills just the first.
 */
#include "pages/playback/playback_body.h"

#include <gmock/gmock.h>

#include "base/edition.h"
#include "base/language.h"
#include "base/regional_formats.h"
#include "base/text.h"
#include "net/service_settings.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct PlaybackPageBody : testing::Test {
  PageContext Context(LayoutMode layout) const {
    return {.service = service,
            .language = language,
            .formats = formats,
            .layout = layout,
            .screen = {1280, 1024}};
  }

  ServiceSettings service{.maker_web_address = "http://maker/"};
  Language language;
  RegionalFormats formats;
};

constexpr std::string_view kTableEnd = "    </TR>\r\n  </TABLE>\r\n";

TEST_F(PlaybackPageBody, MapOnlyLayoutHasOnePageWithAMapOfTheScreensSize) {
  // The screen of 1280 by 1024 becomes a map of 881 by 864, written into the style of the div. The
  // track-only pages leave their div without a size.
  const PlaybackBodies bodies = WritePlaybackPageBody(Context(LayoutMode::kMapOnly), {"12.3"});
  EXPECT_THAT(bodies.first_page,
              AllOf(testing::StartsWith("  </head>\r\n\r\n  <body BACKGROUND=http://maker/"
                                        "webPage/bg.gif TOPMARGIN=0>\r\n"),
                    HasSubstr("          <div id=\"mymap\" style=\"width: 881px; height: 864px\">"
                              "</div></TD>\r\n        </TD>\r\n" +
                              std::string(kTableEnd) + "</body>\r\n</html>\r\n\r\n"),
                    HasSubstr("<input type=\"text\" id=\"td\" value=12.3 size=3 "
                              "style=\"direction:rtl;\">&nbsp;km\r\n"),
                    Not(HasSubstr("GUnload")), Not(HasSubstr("cursor:hand"))));
  EXPECT_THAT(bodies.second_page, IsEmpty());
}

TEST_F(PlaybackPageBody, TrackOnlyPagesDifferByTwoBlanks) {
  const PlaybackBodies bodies = WritePlaybackPageBody(Context(LayoutMode::kTrackOnly), {"3,5"});
  EXPECT_THAT(bodies.first_page,
              HasSubstr("\r\n          <div id=\"mymap\"></div></TD>\r\n        </TD>\r\n" +
                        std::string(kTableEnd)));
  EXPECT_THAT(bodies.second_page,
              HasSubstr("\r\n           <div id=\"mymap\"></div></TD>\r\n         </TD>\r\n" +
                        std::string(kTableEnd)));
  // Taking one blank from each of the two places must make the pages equal, so a further
  // difference between them fails here.
  EXPECT_EQ(ReplaceAll(ReplaceAll(bodies.second_page, "           <div", "          <div"),
                       "         </TD>", "        </TD>"),
            bodies.first_page);
  // Without photos the page ends after the map and what sizes it.
  EXPECT_THAT(bodies.first_page, EndsWith("</script>\r\n</body>\r\n</html>\r\n\r\n"));
}

TEST_F(PlaybackPageBody, EachPhotoHasAThumbnailAndARowThatMoveTheReplayToIt) {
  // The middle photo has neither a point nor a size and is left out. Numbers given to the script
  // count the photos shown, not the table's entries: `photos[2]` has index 1 and thumbnail 2.
  PhotoTable photos(3);
  photos[0] = {.count = 14,
               .copies = {.reduced = "/p/a.jpg", .reduced_size = {640, 480}},
               .description = "<b>A</b>"};
  photos[1] = {.count = std::nullopt, .copies = {.reduced = "/p/lost.jpg"}};
  photos[2] = {.count = 57,
               .copies = {.reduced = "/p/it's.jpg", .reduced_size = {480, 640}},
               .description = "B"};
  const std::string body =
      WritePlaybackPageBody(Context(LayoutMode::kTrackOnly), {"1", photos}).first_page;

  // `point` is the photo's `count`, `index` starts at 0 and `thumbnail` at 1. The `window.` checks
  // in the script let a click pass without an error when the function or the picture does not
  // exist.
  const auto click = [](int point, int index, int thumbnail) {
    return "onclick=\"if (window.showpic) showpic(" + std::to_string(point) + "," +
           std::to_string(index) + "); if (window.pic) pic.src=pic" + std::to_string(thumbnail) +
           ".src;\"";
  };
  EXPECT_THAT(body, HasSubstr("<P><IMG SRC='file:///p/a.jpg' id=\"pic1\" width=100 height=75 "
                              "style=\"cursor:pointer;\" " +
                              click(14, 0, 1) + "></P>\r\n"));
  // SRC stands in single quotes, so the apostrophe of `it's.jpg` has to be `%27` or the value
  // would end there. The thumbnail is 100 by 75 although this photo is upright.
  EXPECT_THAT(body, HasSubstr("<IMG SRC='file:///p/it%27s.jpg' id=\"pic2\" width=100 height=75 "
                              "style=\"cursor:pointer;\" " +
                              click(57, 1, 2)));
  // The ids run on from the thumbnails: two photos use pic1 and pic2, so the rows start at pic3. A
  // click in a row still names the thumbnail, here 1.
  EXPECT_THAT(body,
              HasSubstr("  <TABLE>\r\n      <TR>\r\n        <TD><P><IMG SRC='file:///p/a.jpg' "
                        "id=\"pic3\" width=640 height=480 style=\"cursor:pointer;\" " +
                        click(14, 0, 1) + "></P></TD>\r\n        <TD><b>A</b></TD>\r\n"));
  EXPECT_THAT(body, HasSubstr("id=\"pic4\" width=480 height=640 style=\"cursor:pointer;\" " +
                              click(57, 1, 2)));
  EXPECT_THAT(body, Not(HasSubstr("lost")));
  EXPECT_THAT(body, Not(HasSubstr("img src")));
}

TEST_F(PlaybackPageBody, LanguageTextsStayTexts) {
  TempFolder folder;
  const Language texts(
      folder.Write("zqeng.ini", "[Google_Maps]\nlang_90023=stop now\nlang_90026=<b>speed</b>\n"));
  const PageContext context = {
      .service = service, .language = texts, .formats = formats, .layout = LayoutMode::kTrackOnly};
  const std::string body = WritePlaybackPageBody(context, {"1"}).first_page;
  // A text with a blank needs quotes, or the attribute would end after `stop`. The file has no
  // text for play, so the built-in one appears. Markup in a language text is escaped, unlike that
  // in a photo's description.
  EXPECT_THAT(body, AllOf(HasSubstr("alt=\"stop now\" id=so"), HasSubstr("alt=play id=py"),
                          HasSubstr("&nbsp;&nbsp;&nbsp;&lt;b&gt;speed&lt;/b&gt;\r\n")));
}

}  // namespace
}  // namespace velarion
