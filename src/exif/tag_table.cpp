/*
 * Keeps one row for each tag of a fixed list and answers lookups by a text key. The constructor
 * lays out the rows, Set fills them by tag number, and Find and Answer read them. No row is added
 * or removed later, so a pointer from Find stays good while its table lives and is not assigned
 * to.
 */
#include "exif/tag_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace velarion {
namespace {

// Set keeps up to this many bytes, and Answer gives one fewer: of a value of 5000 bytes without
// zeros, 4200 are stored and 4199 answered.
constexpr size_t kLongestValue = 4200;

// clang-format off
constexpr std::pair<uint16_t, std::string_view> kTagNames[] = {
    {1, "InteroperabilityIndex"}, {2, "InteroperabilityVersion"}, {254, "NewSubfileType"},
    {255, "SubfileType"}, {256, "ImageWidth"}, {257, "ImageLength"}, {258, "BitsPerSample"},
    {259, "壓縮後的像素位元"}, {262, "PhotometricInterpretation"}, {270, "ImageDescription"},
    {271, "品牌"}, {272, "型號"}, {273, "StripOffsets"}, {274, "方向"}, {277, "SamplesPerPixel"},
    {278, "RowsPerStrip"}, {279, "StripByteConunts"}, {282, "X最大解析度"}, {283, "Y最大解析度"},
    {284, "PlanarConfiguration"}, {296, "解析度單位"}, {301, "TransferFunction"}, {305, "Software"},
    {306, "日期時間"}, {315, "Artist"}, {317, "Predictor"}, {318, "WhitePoint"},
    {319, "PrimaryChromaticities"}, {322, "TileWidth"}, {323, "TileLength"}, {324, "TileOffsets"},
    {325, "TileByteCounts"}, {330, "SubIFDs"}, {347, "JPEGTables"}, {513, "JpegIFOffset"},
    {514, "JpegIFByteCount"}, {529, "YCbCrCoefficients"}, {530, "YCbCrSubSampling"},
    {531, "YCbCr位置"}, {532, "ReferenceBlackWhite"}, {33421, "CFARepeatPatternDim"},
    {33422, "CFAPattern"}, {33423, "BatteryLevel"}, {33432, "Copyright"}, {33434, "曝光時間"},
    {33437, "焦距比較"}, {33723, "IPTC/NAA"}, {34665, "ExifOffset"}, {34675, "InterColorProfile"},
    {34850, "ExposureProgram"}, {34852, "SpectralSensitivity"}, {34853, "GPSInfo"},
    {34855, "ISOSpeedRatings"}, {34856, "OECF"}, {34857, "Interlace"}, {34858, "TimeZoneOffset"},
    {34859, "SelfTimerMode"}, {36864, "Exif版本"}, {36867, "原來的日期時間"},
    {36868, "數位後的日期時間"}, {37121, "元件組態"}, {37122, "CompressedBitsPerPixel"},
    {37377, "快門時間"}, {37378, "光圈大小"}, {37379, "BrightnessValue"}, {37380, "曝光偏移"},
    {37381, "最大光圈"}, {37382, "SubjectDistance"}, {37383, "量測模式"}, {37384, "LightSource"},
    {37385, "閃光燈"}, {37386, "焦距長度"}, {37387, "FlashEnergy"},
    {37388, "SpatialFrequencyResponse"}, {37389, "Noise"}, {37393, "ImageNumber"},
    {37394, "SecurityClassification"}, {37395, "ImageHistory"}, {37396, "SubjectLocation"},
    {37397, "ExposureIndex"}, {37398, "TIFF/EPStandardID"}, {37500, "製作人提示"},
    {37510, "使用者註解"}, {37520, "SubSecTime"}, {37521, "SubSecTimeOriginal"},
    {37522, "SubSecTimeDigitized"}, {40960, "FlashPix版本"}, {40961, "色彩範圍"},
    {40962, "像素X尺寸"}, {40963, "像素Y尺寸"}, {40964, "RelatedSoundFile"},
    {40965, "ExifInteroperabilityOffset"}, {41483, "FlashEnergy"},
    {41484, "SpatialFrequencyResponse"}, {41486, "焦距面X解析度"}, {41487, "焦距面Y解析度"},
    {41488, "焦距面解析單位"}, {41492, "SubjectLocation"}, {41493, "ExposureIndex"},
    {41495, "感應方式"}, {41728, "來源檔案"}, {41729, "SceneType"}, {41730, "CFAPattern"},
};
// clang-format on

}  // namespace

ExifTagTable::ExifTagTable() {
  // The names are views of string literals, so copying a table copies no label text.
  for (const auto& [tag, name] : kTagNames) rows_.push_back({tag, name});
}

void ExifTagTable::Set(uint16_t tag, std::string_view value) {
  const auto row = std::ranges::find(rows_, tag, &Row::tag);
  // The bytes are copied, so `value` need not outlive the call. A second call for the same tag
  // replaces the first text, and an empty text still marks the row found.
  if (row != rows_.end()) row->value = value.substr(0, kLongestValue);
}

const ExifTagTable::Row* ExifTagTable::Find(std::string_view key) const {
  // The key is not parsed; each row's number is formatted and compared with the whole key. Tag 271
  // answers to "tag00271", but not to "tag271" or "271".
  const auto row = std::ranges::find_if(
      rows_, [&](const Row& r) { return r.tag != 1 && key == fmt::format("tag{:05}", r.tag); });
  return row == rows_.end() ? nullptr : &*row;
}

std::string ExifTagTable::Answer(std::string_view key, std::string_view default_text) const {
  const Row* row = Find(key);
  // This tests whether the row was found, not whether its text is empty: an empty value is
  // answered as an empty text, not as the default.
  if (row == nullptr || !row->value) return std::string(default_text);
  // Without a zero byte, find gives npos and the minimum picks the limit. The row itself keeps the
  // bytes behind the zero, which Find still shows.
  return row->value->substr(0, std::min(row->value->find('\0'), kLongestValue - 1));
}

}  // namespace velarion
