#include "track/thinning.h"

#include <gmock/gmock.h>

#include "base/date_time.h"

namespace velarion {
namespace {

using testing::ElementsAre;

// A point for each letter: "." moves on, "T" starts a segment, "n" is not written, "s" stands
// still, and "S" has stood for half an hour. Returns the indexes of those that become rows.
std::vector<int> Rows(std::string_view points, Thinning thinning, size_t factor) {
  DecodedTrack track = {.moving_records = thinning.target * factor};
  DateTime utc;
  for (const char kind : points) {
    utc += std::chrono::seconds(kind == 'S' ? 1800 : 10);
    track.points.push_back({.utc = utc,
                            .altitude = static_cast<float>(track.points.size()),
                            .tagged = kind == 'T',
                            .not_written = kind == 'n',
                            .standing = kind == 's' || kind == 'S'});
  }
  std::vector<int> rows;
  for (const TrackPoint& row : ThinTrack(track, thinning)) {
    rows.push_back(static_cast<int>(row.altitude));
  }
  return rows;
}

const Thinning kOrdinary = Thinning::To(1000);

TEST(Thinning, TheFactorRoundsAHalfToTheEvenNumber) {
  EXPECT_EQ(ThinningFactor(0, 2000), 1U);
  EXPECT_EQ(ThinningFactor(2999, 2000), 1U);
  EXPECT_EQ(ThinningFactor(5000, 2000), 2U);
  EXPECT_EQ(ThinningFactor(7000, 2000), 4U);
}

TEST(Thinning, KeepsTheFirstPointEveryDueOneAndTheLastOnceMore) {
  EXPECT_THAT(Rows("...", kOrdinary, 1), ElementsAre(0, 1, 2, 2));
  EXPECT_THAT(Rows("..........", kOrdinary, 4), ElementsAre(0, 3, 7, 9));
}

TEST(Thinning, KeepsASegmentStartWithThePointBeforeItAndCountsAnew) {
  EXPECT_THAT(Rows("..T.....", kOrdinary, 4), ElementsAre(0, 1, 2, 5, 7));
  EXPECT_THAT(Rows("....T...", kOrdinary, 4), ElementsAre(0, 3, 4, 7, 7));
  EXPECT_THAT(Rows("..T.", kOrdinary, 1), ElementsAre(0, 1, 1, 2, 3, 3));
}

TEST(Thinning, KeepsBothSidesOfAStretchThatIsNotWritten) {
  EXPECT_THAT(Rows("...nn..n", kOrdinary, 100), ElementsAre(0, 2, 5, 6));
  EXPECT_THAT(Rows("...nn..n", Thinning::None(), 1), ElementsAre(0, 1, 2, 5, 6));
}

TEST(Thinning, DropsStandingPointsButKeepsWhereAStayBegins) {
  EXPECT_THAT(Rows(".ss..", kOrdinary, 1), ElementsAre(0, 3, 4, 4));
  EXPECT_THAT(Rows("...S..", kOrdinary, 100), ElementsAre(0, 2, 5));
  EXPECT_THAT(Rows(".ss..", kOrdinary.Keeping({}), 1), ElementsAre(0, 1, 2, 3, 4, 4));
}

TEST(Thinning, PhotoRowsCountAsInTheTrackThatIsNotThinned) {
  // Rows 5 and 7 of the whole track are the points 7 and 9; row 0 is due anyway.
  EXPECT_THAT(Rows("...nn.......", kOrdinary.Keeping({7, 0, 5}), 100),
              ElementsAre(0, 2, 5, 7, 9, 11));
}

}  // namespace
}  // namespace velarion
