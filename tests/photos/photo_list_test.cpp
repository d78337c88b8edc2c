#include "photos/photo_list.h"

#include <gmock/gmock.h>

#include "base/geo_point.h"

namespace velarion {
namespace {

// One letter a photo: 'a' to 'z' a position of that number, '.' none, 'u' none and unplaced.
PhotoGrid Photos(std::string_view letters) {
  PhotoGrid photos;
  for (const char letter : letters) {
    Photo& photo = photos.emplace_back();
    if (letter == 'u') photo.position_state = PositionState::kUnplaced;
    if (letter >= 'a' && letter <= 'z' && letter != 'u') {
      photo.position = GeoPoint{static_cast<double>(letter - 'a' + 1), 121};
      photo.point_row = static_cast<size_t>(letter - 'a');
    }
  }
  return photos;
}

std::string Letters(const PhotoGrid& photos) {
  std::string letters;
  for (const Photo& photo : photos) {
    if (!photo.position) {
      letters += photo.position_state == PositionState::kUnplaced ? 'u' : '.';
    } else {
      const char letter = static_cast<char>('a' + photo.position->latitude - 1);
      EXPECT_EQ(photo.point_row, static_cast<size_t>(letter - 'a'));
      letters += photo.position_state == PositionState::kBorrowed
                     ? static_cast<char>(letter - 'a' + 'A')
                     : letter;
    }
  }
  return letters;
}

TEST(FillMissingPhotoPositions, BorrowsFromTheNearestEarlierPhotoAndTheFirstFromALaterOne) {
  const std::vector<std::pair<std::string_view, std::string_view>> cases = {
      {"..c", "CCc"},                        // capitals: borrowed
      {"b..d.", "bBBdD"}, {"u.c.", "u.cC"},  // nothing earlier to borrow from
      {".uc", "Cuc"},     {"...", "..."},   {"", ""},
  };
  for (const auto& [given, filled] : cases) {
    PhotoGrid photos = Photos(given);
    FillMissingPhotoPositions(photos);
    EXPECT_EQ(Letters(photos), filled) << given;
    for (const Photo& photo : photos) {
      if (photo.position_state == PositionState::kBorrowed) {
        EXPECT_EQ(photo.match_seconds, kUnmeasuredMatchSeconds);
      }
    }
  }

  PhotoGrid zeros = Photos("b.");
  zeros[0].position = GeoPoint{0, 0};
  FillMissingPhotoPositions(zeros);
  EXPECT_EQ(Letters(zeros), "..");
}

}  // namespace
}  // namespace velarion
