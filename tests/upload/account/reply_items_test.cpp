/*
 * Splits the service's text replies into items, lists and numbered groups, with tables of replies
 * and their expected results.
 */
#include "upload/account/reply_items.h"

#include <gmock/gmock.h>

namespace velarion {
namespace {

using Items = std::vector<std::string>;
using testing::ElementsAre;

// A comma at the very end opens one more, empty item, but spacing after it does not: "a," gives
// two items and "a,\r\n" gives one. A quote that never closes runs to the end of the text.
TEST(ReplyItems, SplitAtTheDelimiterAndAtSpacingButNotInsideQuotes) {
  const std::pair<std::string_view, Items> cases[] = {
      {"", {}},
      {" \r\n", {}},
      {"\r\n 15,alice,secret,1\r\n", {"15", "alice", "secret", "1"}},
      {"a b\tc , d", {"a", "b", "c", "d"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"a,\r\n", {"a"}},
      {R"("New Taipei","say ""hi"", then",x"y)", {"New Taipei", R"(say "hi", then)", "x\"y"}},
      {"\"never closed, at all", {"never closed, at all"}},
      {"台北,台中", {"台北", "台中"}},
  };
  for (const auto& [text, items] : cases) EXPECT_EQ(SplitReplyItems(text), items) << text;
}

// "a,b,c," splits into four items and loses the empty one. A final line end keeps that fourth item
// from arising, so nothing is dropped then, whereas "a,b,c" loses its c.
TEST(ReplyItems, AListDropsItsLastItemButNotForAFinalLineEnd) {
  const std::pair<std::string_view, Items> cases[] = {
      {"a,b,c,", {"a", "b", "c"}},
      {"a,b,c,\r\n", {"a", "b", "c"}},
      {"a,b,c", {"a", "b"}},
      {"a", {}},
      {"", {}},
  };
  for (const auto& [text, items] : cases) EXPECT_EQ(ReadListReply(text), items) << text;
}

TEST(ReplyItems, GroupsKeepTheirOrderAndABadRecordIsSkipped) {
  // "x" is no number and "5" has no name, so both are skipped. 007 is read as 7, and a name ends
  // at "<br" whatever follows.
  EXPECT_THAT(ReadGroupReply("12,Travel<br>\r\nx,Bad<br>\r\n5<br>\r\n007,Food<br,more>\r\n"),
              ElementsAre(Group{12, "Travel"}, Group{7, "Food"}));
}

}  // namespace
}  // namespace velarion
