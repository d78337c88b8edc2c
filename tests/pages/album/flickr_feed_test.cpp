/*
 * Reads photo titles and addresses out of a Flickr feed, matches them to the rows of a photo table
 * and links them into a page. ReadFlickrFeed gives pairs of name and address, and
 * MatchFlickrPhotos puts addresses into the table. The page steps before and after are the ones
 * the other web albums use, here with leading blanks kept.
 */
#include "pages/album/flickr_feed.h"

#include <gmock/gmock.h>

#include "pages/album/album_links.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::Field;

// An entry as the public feed writes it: the picture sits in escaped markup.
std::string Entry(std::string_view title, std::string_view picture) {
  // Both arguments go in as they are, so a case can pass entities or tags. An escaped quote in the
  // picture ends the src value once the markup is decoded.
  return "<entry>\n<title>" + std::string(title) +
         "</title>\n<link rel=\"alternate\" href=\"http://f.test/photos/1/\"/>\n"
         "<content type=\"html\">&lt;a href=&quot;http://f.test/photos/1/&quot;&gt;&lt;img "
         "src=&quot;" +
         std::string(picture) +
         "&quot; width=&quot;240&quot; /&gt;&lt;/a&gt;</content>\n</entry>\n";
}

TEST(FlickrFeed, AddressEncodesWhatTheUserTyped) {
  // The character 台 is encoded byte by byte from its UTF-8 form, E5 8F B0.
  EXPECT_EQ(FlickrFeedAddress("http://f.test/", "12@N0&x=1", "trip 1,台"),
            "http://f.test/services/feeds/photos_public.gne?id=12%40N0%26x%3D1"
            "&tags=trip%201%2C%E5%8F%B0");
}

struct FeedCase {
  const char* what;
  std::string feed;
  std::vector<FlickrPhoto> photos;
};

TEST(FlickrFeed, EachEntryNamesItsPhotoWithinItsOwnText) {
  const std::string good = "http://farm.f.test/65535/123_ab_m.jpg";
  // A photo's name is its title with ".jpg" added. Each search has to stop at the bounds of its
  // entry, or a broken entry would take the title or picture of its neighbour.
  const std::vector<FeedCase> cases = {
      {"a good entry",
       "<feed><title>Uploads</title>" + Entry("IMG_0012", good) + "</feed>",
       {{"IMG_0012.jpg", good}}},
      {"references in the title are resolved",
       Entry("Tom &amp; Jerry&#39;s", good),
       {{"Tom & Jerry's.jpg", good}}},
      {"blanks stay", Entry(" beach ", good), {{" beach .jpg", good}}},
      {"a hostile address", Entry("a", "javascript:alert(1)//x.jpg"), {}},
      {"an address that leaves its quote", Entry("a", "http://x.test/&quot;onerror=x.jpg"), {}},
      {"a relative address", Entry("a", "/photos/a.jpg"), {}},
      {"markup in the title", Entry("<b>a</b>", good), {}},
      {"a title that is no XML", Entry("a &nbsp; b", good), {}},
      {"a title without its end, then a good entry",
       "<entry><title>lost " + Entry("IMG_2", good),
       {{"IMG_2.jpg", good}}},
      {"an entry without a picture does not take the next one's",
       "<entry><title>a</title></entry>" + Entry("b", good),
       {{"b.jpg", good}}},
      {"a quote in the address", Entry("a", "http://x.test/a'b.jpg"), {}},
      {"an entry cut short", "<entry><title>a</title>&lt;img src=&quot;http://f.test/1.", {}},
      {"no entry", "<feed><title>a</title>" + good + "</feed>", {}},
  };
  for (const FeedCase& test : cases) {
    EXPECT_EQ(ReadFlickrFeed(test.feed), test.photos) << test.what;
  }
}

TEST(FlickrFeed, MatchGivesTheFirstRowOfEachNameItsAddress) {
  WebAlbumPhotoTable table = {{"img_0012.JPG"}, {"IMG_0012.jpg"}, {"b.jpg"}};
  // The result counts entries that found a row, not rows filled: both IMG_0012 entries go to row
  // 0, where the second address replaces the first, and "other" finds none.
  EXPECT_EQ(MatchFlickrPhotos(Entry("IMG_0012", "http://f.test/1.jpg") +
                                  Entry("IMG_0012", "http://f.test/2.jpg") +
                                  Entry("other", "http://f.test/3.jpg"),
                              table),
            2);
  EXPECT_EQ(table[0], (WebAlbumPhoto{"img_0012.JPG", "http://f.test/2.jpg"}));
  // This name fits as well when case is ignored, but the row before it has taken both addresses.
  EXPECT_EQ(table[1], WebAlbumPhoto{"IMG_0012.jpg"});
  EXPECT_EQ(table[2], WebAlbumPhoto{"b.jpg"});
}

TEST(FlickrFeed, TheFlickrStepsKeepLeadingBlanksOfTheNames) {
  const std::string page =
      "<title>t</title><img src='file:///p/first.jpg'>\n"
      "<img src='file:///p/%20beach.jpg'> <img src='file:///p/beach.jpg'>\n";
  // Without kKept, " beach.jpg" loses its blank and falls together with "beach.jpg", which leaves
  // one row for two photos.
  EXPECT_THAT(CollectPhotoNames(page), ElementsAre(Field(&WebAlbumPhoto::photo_name, "beach.jpg")));
  WebAlbumPhotoTable table = CollectPhotoNames(page, LeadingBlanks::kKept);
  ASSERT_THAT(table, ElementsAre(Field(&WebAlbumPhoto::photo_name, " beach.jpg"),
                                 Field(&WebAlbumPhoto::photo_name, "beach.jpg")));

  table[0].s288_www_url = "http://f.test/1.jpg";
  size_t replaced = 0;
  // Only the row with the blank has an address. LinkAlbumPhotos is given the same choice as
  // CollectPhotoNames, so that a name in the page is looked up in the form in which the table
  // holds it.
  EXPECT_EQ(LinkAlbumPhotos(page, table, kWebAlbumMark, &replaced, LeadingBlanks::kKept),
            "<title>tpicasa</title><img src='file:///p/first.jpg'>\n"
            "<img src='http://f.test/1.jpg'> <img src='file:///p/beach.jpg'>\n");
  EXPECT_EQ(replaced, 1);
}

}  // namespace
}  // namespace velarion
