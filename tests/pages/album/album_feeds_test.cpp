/*
 * Follows the steps that turn the local photos of a page into links to a web album.
 * CollectPhotoNames makes a table with a row for each photo, MatchAlbumPhotos fills the rows from
 * a feed, IsFullyMatched tells whether rows are still open, and LinkAlbumPhotos writes the
 * addresses into the page. The feeds are built here as text, so that a test can place odd names,
 * bad addresses or an early end exactly where it needs them.
 */
#include "pages/album/album_feeds.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>

#include "pages/album/album_links.h"

namespace velarion {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

std::string Thumbnail(std::string_view address, int height, int width) {
  return fmt::format("<media:thumbnail url='{}' height='{}' width='{}'/>", address, height, width);
}

// An album photo feed entry: the full size and the two thumbnails under `folder`.
std::string PhotoEntry(std::string_view folder, std::string_view name) {
  // The folder must end in a slash, as the name is joined to it directly. Both thumbnails keep the
  // shape of the full size: 72 * 600 / 800 = 54 and 288 * 600 / 800 = 216.
  const std::string full = fmt::format("{}{}", folder, name);
  return fmt::format(
      "<entry><media:group><media:content url='{}' height='600' width='800'/>{}{}</media:group>"
      "</entry>",
      full, Thumbnail(fmt::format("{}s72/{}", folder, name), 54, 72),
      Thumbnail(fmt::format("{}s288/{}", folder, name), 216, 288));
}

std::string Feed(std::string_view entries) {
  return fmt::format(
      "<?xml version='1.0' encoding='UTF-8'?><feed xmlns='http://www.w3.org/2005/Atom' "
      "xmlns:media='http://search.yahoo.com/mrss/'><title type='text'>alice</title>{}</feed>",
      entries);
}

TEST(AlbumFeeds, AddressesEncodeWhatTheUserTypedAndTheServerSent) {
  // The slash is encoded too, so "../a" stays within one path segment and cannot climb out of the
  // user part.
  EXPECT_EQ(AlbumListAddress("https://a.test/", "../a b?&"),
            "https://a.test/data/feed/api/user/..%2Fa%20b%3F%26?kind=album");
  EXPECT_EQ(AlbumPhotoFeedAddress("http://a.test/", "al#ice", "12/../3"),
            "http://a.test/data/feed/api/user/al%23ice/albumid/12%2F..%2F3?kind=photo");
  EXPECT_EQ(NamedAlbumFeedAddress("http://a.test/", "al ice/..", "Trip & 1?"),
            "http://a.test/data/feed/api/user/al%20ice%2F../album/Trip%20%26%201%3F?kind=photo");
}

TEST(AlbumFeeds, AlbumListTakesIdAndTitleFromTheSameEntry) {
  // The first entry has no id and is dropped. Its title must not be paired with id 17 of the next
  // one, and in the third entry the two elements come in the other order.
  const auto albums = ReadAlbumList(
      Feed("<entry><title type='text'>no id</title></entry>"
           "<entry><id>http://a.test/data/entry/api/user/alice/albumid/17</id>"
           "<title type='text'>Trip &amp; &#21488;&apos;s</title></entry>"
           "<entry><title type='text'>id after title</title><id>x/albumid/18</id></entry>"));
  ASSERT_TRUE(albums);
  EXPECT_THAT(*albums,
              ElementsAre(WebAlbum{"17", "Trip & 台's"}, WebAlbum{"18", "id after title"}));

  // A feed that cannot be read gives no list at all, which a caller can tell from the empty list
  // of a feed without albums.
  EXPECT_FALSE(ReadAlbumList("<feed><entry><id>x/albumid/1</id>"));
  EXPECT_FALSE(ReadAlbumList("not a feed"));
  EXPECT_THAT(*ReadAlbumList(Feed("")), IsEmpty());
}

TEST(AlbumFeeds, OnlyPlainAbsoluteWebAddressesAreAccepted) {
  for (const std::string_view address :
       {"http://a.test/s288/x.jpg", "https://a.test/x.jpg", "HTTP://a.test/%27.jpg"}) {
    EXPECT_TRUE(IsAcceptedAlbumAddress(address)) << address;
  }
  // LinkAlbumPhotos puts an address between the quotes of a src attribute, where a bare quote
  // would end the value. The encoded quote %27 is accepted above.
  for (const std::string_view address :
       {"javascript:alert(1)//x.jpg", "file:///x.jpg", "//a.test/x.jpg", "http:///x.jpg",
        "http://a.test/'x.jpg", "http://a.test/\"x.jpg", "http://a.test/<x.jpg",
        "http://a.test/>x.jpg", "http://a.test/\\x.jpg", "http://a.test/a b.jpg",
        "http://a.test/a\nb.jpg", "http://a.test/a\x7f.jpg", "s288/x.jpg"}) {
    EXPECT_FALSE(IsAcceptedAlbumAddress(address)) << address;
  }
}

TEST(AlbumFeeds, CollectTakesEachLocalPhotoOnceAfterThePagesOwn) {
  // first.jpg is the page's own picture and gets no row, parking.jpg gets none either, and the
  // second IMG_0012.JPG adds nothing. In the names %20 and %2a are decoded, while %zz is no hex
  // pair and stays.
  const WebAlbumPhotoTable table = CollectPhotoNames(
      "<img src='file:///p/first.jpg'>\n"
      "<img src='file:///p/IMG_0012.JPG'> <img src='file:///p/S-IMG_0012.JPG'>\n"
      "x.replace('file:///p/IMG_0012.JPG') <img src='http://a.test/y.jpg'>\n"
      "<img src='file:///p/parking.jpg'> <img src='file:///p/a.b%20c%2a%zz.jpg'>\n"
      "<img src='file:///p/it&#39;s.jpg'> <img src='file:///p/x.jpeg'> .jpg' alone\n");
  EXPECT_THAT(table, ElementsAre(Field(&WebAlbumPhoto::photo_name, "IMG_0012.JPG"),
                                 Field(&WebAlbumPhoto::photo_name, "S-IMG_0012.JPG"),
                                 Field(&WebAlbumPhoto::photo_name, "a.b c*%zz.jpg"),
                                 Field(&WebAlbumPhoto::photo_name, "it's.jpg")));
}

TEST(AlbumFeeds, MatchFillsEveryRowWhosePhotoTheAlbumHolds) {
  WebAlbumPhotoTable table = {{"IMG_0012.JPG"}, {"S-IMG_0012.JPG"}, {"a.b c.jpg"}, {"gone.jpg"}};
  const std::string folder = "http://a.test/alice/1/";
  ASSERT_TRUE(
      MatchAlbumPhotos(Feed(PhotoEntry(folder, "img_0012.JPG") + PhotoEntry(folder, "a.b%20c.jpg") +
                            PhotoEntry("http://a.test/&apos;/", "gone.jpg") +
                            PhotoEntry("javascript:x/", "gone.jpg")),
                       table));

  // Names are compared without regard to case. The row takes the height and width of the s288
  // thumbnail, but its first address is that thumbnail's with s800 in place of s288.
  EXPECT_EQ(table[0], (WebAlbumPhoto{"IMG_0012.JPG", folder + "s800/img_0012.JPG", "216", "288",
                                     folder + "s288/img_0012.JPG", "600", "800", "img_0012.jpg"}));
  // A row with the S- prefix finds the photo without it. It takes the address and size of the s72
  // thumbnail, and the full-size address where row 0 has the s288 one.
  EXPECT_EQ(table[1], (WebAlbumPhoto{"S-IMG_0012.JPG", folder + "s72/img_0012.JPG", "54", "72",
                                     folder + "img_0012.JPG", "600", "800", "img_0012.jpg"}));
  EXPECT_EQ(table[2].s288_www_url, folder + "s800/a.b%20c.jpg");
  EXPECT_EQ(table[2].picasa_photo_name, "a.b%20c.jpg");
  // Both entries for gone.jpg are passed over because of their addresses: one holds an apostrophe
  // once its entity is decoded, the other is no web address.
  EXPECT_EQ(table[3], WebAlbumPhoto{"gone.jpg"});
  EXPECT_FALSE(IsFullyMatched(table));

  table.pop_back();
  EXPECT_TRUE(IsFullyMatched(table));
  EXPECT_FALSE(IsFullyMatched({}));
  // A feed that breaks off leaves the table alone.
  WebAlbumPhotoTable untouched = {{"gone.jpg"}};
  EXPECT_FALSE(MatchAlbumPhotos(Feed(PhotoEntry(folder, "gone.jpg")).substr(0, 200), untouched));
  EXPECT_EQ(untouched, WebAlbumPhotoTable{{"gone.jpg"}});
}

TEST(AlbumFeeds, LinkCountsWhatItReplacedAndMarksTheFirstTitleWhereverItStands) {
  // b.jpg has no address yet, so its reference stays in the page and is not counted.
  const WebAlbumPhotoTable table = {{"a.jpg", "http://a.test/s800/a.jpg"}, {"b.jpg"}};
  size_t replaced = 0;
  EXPECT_EQ(LinkAlbumPhotos("<title>t</title><title>u</title>\r\n<img src='file:///p/a.jpg'> "
                            "<img src='file:///p/b.jpg'>",
                            table, kWebAlbumMark, &replaced),
            "<title>tpicasa</title><title>u</title>\n<img src='http://a.test/s800/a.jpg'> "
            "<img src='file:///p/b.jpg'>");
  EXPECT_EQ(replaced, 1);

  // A reference that is no photo does not reach into the text after it.
  replaced = 0;
  // The title bears the mark already, so adding a second one would show here as well.
  const std::string other = "<title>tpicasa</title><img src='file:///p/x.png'> /a.jpg' a.jpg";
  EXPECT_EQ(LinkAlbumPhotos(other, table, kWebAlbumMark, &replaced), other);
  EXPECT_EQ(replaced, 0);
}

// A feed may come from anywhere, so its size alone decides how long it takes.
TEST(AlbumFeeds, ReadingTakesTimeInProportionToTheFeed) {
  const auto seconds_for = [](const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  constexpr int kCount = 50000;
  std::string one_entry = "<entry><media:group>";
  std::string list;
  WebAlbumPhotoTable table;
  for (int i = 0; i < kCount; ++i) {
    // The names repeat after 1000, so 50 pictures share each row. Going through all rows for each
    // picture would take 50000 * 1000 = 50 million comparisons.
    const std::string name = fmt::format("p{}.jpg", i % 1000);
    one_entry +=
        fmt::format("<media:content url='http://a.test/x/{}' height='1' width='1'/>", name);
    one_entry += Thumbnail(fmt::format("http://a.test/x/s288/{}", name), 1, 1);
    list += fmt::format("<entry><id>http://a.test/albumid/{}</id><title>t{}</title></entry>", i, i);
    if (i < 1000) table.push_back({name});
  }
  one_entry += "</media:group></entry>";

  EXPECT_LT(seconds_for([&] { EXPECT_TRUE(MatchAlbumPhotos(Feed(one_entry), table)); }), 2.0);
  // Shows that the time was not won by leaving rows unfilled.
  EXPECT_TRUE(IsFullyMatched(table));
  EXPECT_LT(seconds_for([&] { EXPECT_EQ(ReadAlbumList(Feed(list)).value().size(), kCount); }), 2.0);
}

}  // namespace
}  // namespace velarion
