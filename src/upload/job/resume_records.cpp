#include "upload/job/resume_records.h"

#include <array>
#include <string>
#include <utility>

#include "base/file_replacement.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/text.h"
#include "upload/job/record_lines.h"

namespace velarion {
namespace {

constexpr std::string_view kPhotoFile = "Information1.csv";
constexpr std::string_view kTripFile = "Information2.csv";
constexpr std::string_view kAlbumFile = "Information3.csv";

constexpr size_t kLongFormLines = 19;   // a photo trip
constexpr size_t kShortFormLines = 15;  // a track alone

constexpr auto kPhotoColumns = std::to_array<std::string_view>(
    {"", "count", "photo_name", "photo_path", "Description", "width", "height", "r_width",
     "r_height", "Latitude", "Longitude", "smallphoto_path", "time", "New_Description",
     "smallpdaphoto_path"});

constexpr auto kAlbumColumns = std::to_array<std::string_view>(
    {"", "PhotoName", "S288 www_url", "Picasa S288 Height", "Picasa S288 Width", "www_url",
     "Picasa Height", "Picasa Width", "Picasa_PhotoName"});

constexpr std::array kAlbumFields = {
    &WebAlbumPhoto::photo_name, &WebAlbumPhoto::s288_www_url,     &WebAlbumPhoto::s288_height,
    &WebAlbumPhoto::s288_width, &WebAlbumPhoto::www_url,          &WebAlbumPhoto::height,
    &WebAlbumPhoto::width,      &WebAlbumPhoto::picasa_photo_name};

// The photo table holds its paths as the page scripts do.
std::string PathCell(const std::filesystem::path& file) {
  return ReplaceAll(file.native(), "'", "&#39;");
}

std::filesystem::path PathOfCell(std::string_view cell) { return ReplaceAll(cell, "&#39;", "'"); }

void WriteSize(RecordWriter& out, std::optional<PixelSize> size) {
  out.Text(size ? std::to_string(size->width) : "");
  out.Text(size ? std::to_string(size->height) : "");
}

std::optional<PixelSize> ReadSize(RecordReader& in) {
  const std::optional<int> width = ParseInteger(in.Text());
  const std::optional<int> height = ParseInteger(in.Text());
  if (!width || !height) return std::nullopt;
  return PixelSize{*width, *height};
}

std::string PhotoRecord(const PhotoTable& photos, const RegionalFormats& formats) {
  RecordWriter out(formats);
  for (const std::string_view name : kPhotoColumns) out.Text(name);
  for (int row = 0; const PagePhoto& photo : photos) {
    out.Integer(++row);
    out.Text(photo.count ? std::to_string(*photo.count) : "");
    out.Text(photo.photo_name);
    out.Text(PathCell(photo.copies.reduced));
    out.Text(photo.description);
    WriteSize(out, photo.size);
    WriteSize(out, photo.copies.reduced_size);
    out.Number(photo.position.latitude);
    out.Number(photo.position.longitude);
    out.Text(PathCell(photo.copies.small));
    out.Time(photo.camera_time);
    out.Text(photo.new_description);
    out.Text(PathCell(photo.copies.pda));
  }
  if (!photos.empty()) out.EmptyLines(kPhotoColumns.size());
  return out.text();
}

PhotoTable ReadPhotoRecord(RecordReader in) {
  PhotoTable photos;
  in.SkipTableHeader(kPhotoColumns.size());
  while (!in.AtEnd()) {
    in.Skip(1);
    if (in.NextIsEmpty()) {
      in.Skip(kPhotoColumns.size() - 1);
      continue;
    }
    PagePhoto& photo = photos.emplace_back(PagePhoto{.photo_row = photos.size()});
    photo.count = in.Integer();
    photo.photo_name = in.Text();
    photo.copies.reduced = PathOfCell(in.Text());
    photo.description = in.Text();
    photo.size = ReadSize(in);
    photo.copies.reduced_size = ReadSize(in).value_or(PixelSize{});
    photo.position = {.latitude = in.Number(), .longitude = in.Number()};
    if (!photo.position.IsOnEarth()) in.Reject();
    photo.copies.small = PathOfCell(in.Text());
    photo.camera_time = in.Time();
    photo.new_description = in.Text();
    photo.copies.pda = PathOfCell(in.Text());
  }
  return photos;
}

std::string AlbumRecord(const WebAlbumPhotoTable& photos, const RegionalFormats& formats) {
  RecordWriter out(formats);
  for (const std::string_view name : kAlbumColumns) out.Text(name);
  for (const WebAlbumPhoto& photo : photos) {
    out.EmptyLines(1);
    for (const auto field : kAlbumFields) out.Text(photo.*field);
  }
  if (!photos.empty()) out.EmptyLines(kAlbumColumns.size());
  return out.text();
}

WebAlbumPhotoTable ReadAlbumRecord(RecordReader in) {
  WebAlbumPhotoTable photos;
  in.SkipTableHeader(kAlbumColumns.size());
  while (!in.AtEnd()) {
    in.Skip(1);
    WebAlbumPhoto photo;
    for (const auto field : kAlbumFields) photo.*field = in.Text();
    if (!photo.photo_name.empty()) photos.push_back(std::move(photo));
  }
  return photos;
}

std::vector<std::filesystem::path PagePaths::*> RecordedPages(bool photo_trip) {
  if (!photo_trip) return {&PagePaths::track_page, &PagePaths::path_blog_page};
  return {&PagePaths::main_page, &PagePaths::photo_page, &PagePaths::blog_page,
          &PagePaths::pda_page};
}

std::string TripRecord(const ResumeRecords& records, const RegionalFormats& formats) {
  const auto& [trip, entries] = records;
  const bool long_form = trip.IsPhotoTrip();
  RecordWriter out(formats);
  out.Time(trip.start);
  out.Time(trip.end);
  out.Integer(entries.group_index);
  out.Text(entries.keyword);
  out.Integer(static_cast<int>(entries.sharing));
  out.Text(entries.headline);
  if (long_form) out.Integer(static_cast<int>(entries.display_mode));
  out.Text(entries.story);
  for (const auto page : RecordedPages(long_form)) out.Text((trip.pages.*page).native());
  out.RoundedNumber(trip.statistics.max_speed);
  out.Number(trip.statistics.max_altitude);
  out.RoundedNumber(trip.statistics.distance);
  out.RoundedNumber(trip.statistics.average_speed);
  out.Text(trip.track_text.native());
  out.Integer(trip.web_album_mode);
  if (long_form) out.Integer(entries.city.index);
  return out.text();
}

ResumeRecords ReadTripRecord(RecordReader in) {
  const bool long_form = in.line_count() == kLongFormLines;
  if (!long_form && in.line_count() != kShortFormLines) in.Reject();

  ResumeRecords records;
  auto& [trip, entries] = records;
  trip.start = in.Time();
  trip.end = in.Time();
  entries.group_index = in.Integer();
  entries.keyword = in.Text();
  entries.sharing = in.Choice(SharingMode::kPrivate);
  entries.headline = in.Text();
  if (long_form) entries.display_mode = in.Choice(DisplayMode::kPhotoOnly);
  entries.story = ReplaceAll(in.Text(), "<br>", "\r\n");
  for (const auto page : RecordedPages(long_form)) trip.pages.*page = in.Text();
  trip.statistics = {in.Float(), in.Float(), in.Float(), in.Float()};
  trip.track_text = in.Text();
  if (long_form) {
    trip.web_album_mode = in.Integer();
    entries.city.index = in.Integer();
  }
  if (long_form != trip.IsPhotoTrip()) in.Reject();
  return records;
}

}  // namespace

bool HasResumeRecords(const std::filesystem::path& folder) {
  return FileExists(folder / kTripFile);
}

// The trip's file is the first to go and the last to come: the others count only beside it.
void SaveResumeRecords(const std::filesystem::path& folder, const ResumeRecords& records,
                       const RegionalFormats& formats) {
  const auto save = [&](std::string_view name, const std::string& text) {
    ReplaceFile(folder / name, text, {.durability = Durability::kUserFile});
  };
  const TripSnapshot& trip = records.trip;
  RemoveResumeRecords(folder);
  if (trip.IsPhotoTrip()) save(kPhotoFile, PhotoRecord(trip.photos, formats));
  if (trip.web_album_mode != 0) save(kAlbumFile, AlbumRecord(trip.web_album_photos, formats));
  save(kTripFile, TripRecord(records, formats));
}

std::optional<ResumeRecords> ReadResumeRecords(const std::filesystem::path& folder,
                                               const RegionalFormats& formats) {
  if (!HasResumeRecords(folder)) return std::nullopt;
  const auto open = [&](std::string_view name) { return RecordReader(folder / name, formats); };
  ResumeRecords records = ReadTripRecord(open(kTripFile));
  TripSnapshot& trip = records.trip;
  if (trip.IsPhotoTrip()) {
    trip.photos = ReadPhotoRecord(open(kPhotoFile));
    if (FileExists(folder / kAlbumFile)) trip.web_album_photos = ReadAlbumRecord(open(kAlbumFile));
  }
  return records;
}

void RemoveResumeRecords(const std::filesystem::path& folder) {
  for (const std::string_view name : {kTripFile, kPhotoFile, kAlbumFile}) RemoveFile(folder / name);
}

}  // namespace velarion
