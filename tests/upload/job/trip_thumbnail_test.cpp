/*
 * Checks the size, the orientation and the error of the trip thumbnail by decoding what
 * MakeTripThumbnail returns.
 */
#include "upload/job/trip_thumbnail.h"

#include <gmock/gmock.h>

#include <QImage>

#include "base/errors.h"
#include "support/jpeg_builder.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

TEST(TripThumbnail, IsTheWholePictureStretchedByItsUprightShape) {
  const TempFolder folder;
  // Wide and square pictures become 180 by 150, upright ones 125 by 150. The last is stored wide,
  // but orientation 6 turns it upright.
  for (const auto& [spec, width] : {std::pair(JpegSpec{.size = {640, 480}}, 180),
                                    {{.size = {500, 500}}, 180},
                                    {{.size = {48, 64}}, 125},
                                    {{.size = {640, 480}, .orientation = 6}, 125}}) {
    const std::string jpeg = MakeTripThumbnail(folder.Write("a.jpg", MakeJpeg(spec)));
    const QImage thumbnail = QImage::fromData(QByteArray::fromStdString(jpeg), "jpeg");
    ASSERT_EQ(thumbnail.size(), QSize(width, 150));
    const QColor corner = thumbnail.pixelColor(2, 2);
    // Turning by orientation 6 brings the stored bottom left corner to the top left, so blue there
    // instead of red proves the turn. The margin of 100 allows for JPEG loss.
    EXPECT_GT(spec.orientation == 6 ? corner.blue() : corner.red(), corner.green() + 100);
  }
  EXPECT_THAT([&] { MakeTripThumbnail(folder.Write("text.jpg", "no picture")); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("text.jpg")));
}

}  // namespace
}  // namespace velarion
