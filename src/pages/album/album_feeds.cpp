#include "pages/album/album_feeds.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/text.h"

namespace velarion {
namespace {

std::string AccountFeedAddress(std::string_view base, std::string_view account) {
  return std::string(base).append("data/feed/api/user/").append(PercentEncode(account));
}

std::string Utf8(QStringView text) { return text.toString().toStdString(); }

QByteArray Bytes(std::string_view feed) {
  return {feed.data(), static_cast<qsizetype>(feed.size())};
}

struct Picture {
  std::string address;
  std::string height;
  std::string width;
};

Picture PictureOf(const QXmlStreamReader& reader) {
  const QXmlStreamAttributes attributes = reader.attributes();
  return {Utf8(attributes.value("url")), Utf8(attributes.value("height")),
          Utf8(attributes.value("width"))};
}

// The entry's pictures: thumbnails and the full-size image.
struct FeedEntry {
  std::vector<Picture> thumbnails;
  std::vector<Picture> contents;
};

std::optional<std::vector<FeedEntry>> ReadEntries(std::string_view feed) {
  QXmlStreamReader reader(Bytes(feed));
  reader.setNamespaceProcessing(false);  // the feeds name their elements with prefixes
  std::vector<FeedEntry> entries;
  bool in_entry = false;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const QStringView name = reader.qualifiedName();
      if (name == u"entry") {
        in_entry = true;
        entries.emplace_back();
      } else if (in_entry && name == u"media:thumbnail") {
        entries.back().thumbnails.push_back(PictureOf(reader));
      } else if (in_entry && name == u"media:content") {
        entries.back().contents.push_back(PictureOf(reader));
      }
    } else if (reader.isEndElement() && reader.qualifiedName() == u"entry") {
      in_entry = false;
    }
  }
  if (reader.hasError()) return std::nullopt;
  return entries;
}

// An address's last folder and file name: ".../s288/name.jpg" gives "s288" and "name.jpg".
std::pair<std::string_view, std::string_view> FolderAndName(std::string_view address) {
  const size_t slash = address.rfind('/');
  if (slash == std::string_view::npos || slash == 0) return {};
  const size_t folder = address.rfind('/', slash - 1);
  if (folder == std::string_view::npos) return {};
  return {address.substr(folder + 1, slash - folder - 1), address.substr(slash + 1)};
}

// The address without its size folder: the full-size image.
std::string WithoutFolder(std::string_view address, std::string_view folder) {
  const size_t name = address.rfind('/') + 1;
  return std::string(address.substr(0, name - folder.size() - 1)).append(address.substr(name));
}

std::string WithFolder(std::string_view address, std::string_view old_folder,
                       std::string_view new_folder) {
  const size_t name = address.rfind('/') + 1;
  return std::string(address.substr(0, name - old_folder.size() - 1))
      .append(new_folder)
      .append("/")
      .append(address.substr(name));
}

// An album photo's file name as the page would know it: extension "jpg".
std::optional<std::string> AlbumPhotoName(std::string_view file_name) {
  const size_t dot = file_name.rfind('.');
  if (dot == std::string_view::npos || !EqualsIgnoringCase(file_name.substr(dot), ".jpg")) {
    return std::nullopt;
  }
  return std::string(file_name.substr(0, dot)).append(".jpg");
}

// The rows by their names without regard to ASCII case; of equal names, the first row.
class RowIndex {
 public:
  explicit RowIndex(WebAlbumPhotoTable& table) {
    for (WebAlbumPhoto& row : table) rows_.emplace(ToLower(row.photo_name), &row);
  }

  WebAlbumPhoto* Find(std::string_view photo_name) const {
    const auto found = rows_.find(ToLower(photo_name));
    return found == rows_.end() ? nullptr : found->second;
  }

 private:
  std::unordered_map<std::string, WebAlbumPhoto*> rows_;
};

// An entry's full-size pictures by their addresses; of equal ones, the first.
using ContentIndex = std::unordered_map<std::string_view, const Picture*>;

ContentIndex ContentsOf(const FeedEntry& entry) {
  ContentIndex contents;
  for (const Picture& content : entry.contents) contents.emplace(content.address, &content);
  return contents;
}

void MatchThumbnail(const ContentIndex& contents, const Picture& thumbnail, const RowIndex& rows) {
  if (!IsAcceptedAlbumAddress(thumbnail.address)) return;
  const auto [folder, file_name] = FolderAndName(thumbnail.address);
  const bool photo = EqualsIgnoringCase(folder, "s288");
  if (!photo && !EqualsIgnoringCase(folder, "s72")) return;
  const std::optional<std::string> name = AlbumPhotoName(file_name);
  if (!name) return;
  WebAlbumPhoto* row =
      rows.Find((photo ? "" : "S-") + ReferencedPhotoName(std::string_view(*name)));
  if (row == nullptr) return;

  const std::string full_size = WithoutFolder(thumbnail.address, folder);
  const auto content = contents.find(full_size);
  const Picture* full = content == contents.end() ? nullptr : content->second;
  row->s288_www_url = photo ? WithFolder(thumbnail.address, folder, "s800") : thumbnail.address;
  row->s288_height = thumbnail.height;
  row->s288_width = thumbnail.width;
  row->www_url = photo ? thumbnail.address : full_size;
  row->height = full != nullptr ? full->height : "";
  row->width = full != nullptr ? full->width : "";
  row->picasa_photo_name = *name;
}

}  // namespace

std::string AlbumListAddress(std::string_view base, std::string_view account) {
  return AccountFeedAddress(base, account).append("?kind=album");
}

std::string AlbumPhotoFeedAddress(std::string_view base, std::string_view account,
                                  std::string_view album_id) {
  return AccountFeedAddress(base, account)
      .append("/albumid/")
      .append(PercentEncode(album_id))
      .append("?kind=photo");
}

std::string NamedAlbumFeedAddress(std::string_view base, std::string_view account,
                                  std::string_view album_title) {
  return AccountFeedAddress(base, account)
      .append("/album/")
      .append(PercentEncode(album_title))
      .append("?kind=photo");
}

std::optional<std::vector<WebAlbum>> ReadAlbumList(std::string_view feed) {
  QXmlStreamReader reader(Bytes(feed));
  reader.setNamespaceProcessing(false);  // the feeds name their elements with prefixes
  std::vector<WebAlbum> albums;
  std::optional<WebAlbum> entry;
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement()) {
      const QStringView name = reader.qualifiedName();
      if (name == u"entry") {
        entry.emplace();
      } else if (entry && name == u"id") {
        const std::string id = reader.readElementText().toStdString();
        const size_t start = id.find("/albumid/");
        if (start != std::string::npos) entry->id = id.substr(start + 9);
      } else if (entry && name == u"title") {
        entry->title = reader.readElementText().toStdString();
      }
    } else if (reader.isEndElement() && reader.qualifiedName() == u"entry" && entry) {
      if (!entry->id.empty()) albums.push_back(std::move(*entry));
      entry.reset();
    }
  }
  if (reader.hasError()) return std::nullopt;
  return albums;
}

bool IsAcceptedAlbumAddress(std::string_view address) {
  if (!StartsWithIgnoringCase(address, "http://") && !StartsWithIgnoringCase(address, "https://"))
    return false;
  const std::string_view host = address.substr(address.find("//") + 2);
  if (host.empty() || host.starts_with('/')) return false;
  return std::ranges::none_of(address, [](char c) {
    return c == ' ' || IsControl(c) ||
           std::string_view("'\"<>\\").find(c) != std::string_view::npos;
  });
}

bool MatchAlbumPhotos(std::string_view feed, WebAlbumPhotoTable& table) {
  const std::optional<std::vector<FeedEntry>> entries = ReadEntries(feed);
  if (!entries) return false;
  const RowIndex rows(table);
  for (const FeedEntry& entry : *entries) {
    const ContentIndex contents = ContentsOf(entry);
    for (const Picture& thumbnail : entry.thumbnails) MatchThumbnail(contents, thumbnail, rows);
  }
  return true;
}

bool IsFullyMatched(const WebAlbumPhotoTable& table) {
  return !table.empty() && std::ranges::none_of(table, [](const WebAlbumPhoto& photo) {
    return photo.s288_www_url.empty();
  });
}

}  // namespace velarion
