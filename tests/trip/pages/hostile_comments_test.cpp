#include <gmock/gmock.h>

#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/files.h"
#include "base/text.h"
#include "pages/album/tag_page.h"
#include "pages/caption_escaping.h"
#include "support/local_service.h"
#include "support/run_program.h"
#include "support/source_tree.h"
#include "support/staged_trip.h"
#include "trip/export/export_track.h"
#include "trip/export/photo_album.h"
#include "trip/pages/blog_pages.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/pages/track_pages.h"
#include "trip/photos/comments.h"
#include "upload/copies/upload_pages.h"

// Every comment of tests/trip/pages/script_vectors.txt is saved as a photo's comment, once through
// the comment editor and once in a tag page from elsewhere. Every page that the program then writes
// is loaded in a real browser, which tells whether any of the comments ran or left active markup.
namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

std::vector<std::string> ScriptVectors() {
  std::vector<std::string> vectors;
  const std::string lines = ReadFile(SourceTree() / "tests/trip/pages/script_vectors.txt");
  for (const std::string_view line : Split(lines, '\n')) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::string number = std::to_string(vectors.size() + 1);
    vectors.push_back(ReplaceAll(ReplaceAll(line, "§", number), "⏎", "\n"));
  }
  return vectors;
}

// The judge finds each comment between these two marks.
std::string Marked(size_t number, std::string_view comment) {
  return fmt::format("⟪{}⟫{}⟪/{}⟫", number, comment, number);
}

// Each page that the judge loads, and how many marked comments it must find in it.
class Pages {
 public:
  void Add(const fs::path& page, size_t marks) {
    manifest_ += fmt::format("{} {}\n", marks, page.native());
    ++count_;
  }

  size_t count() const { return count_; }

  // What the judge found: every call that ran, every active part and every page that lost comments.
  QJsonObject Judged(const TempFolder& folder) const {
    const fs::path manifest = folder.Write("judged_pages.txt", manifest_);
    const ProgramResult result = RunProgram(
        "/usr/bin/python3", {SourceTree() / "tests/support/page_judge.py", manifest.native()});
    EXPECT_EQ(result.exit_code, 0) << result.errors;
    return QJsonDocument::fromJson(QByteArray::fromStdString(result.output)).object();
  }

 private:
  std::string manifest_;
  size_t count_ = 0;
};

std::vector<std::string> Texts(const QJsonValue& list) {
  std::vector<std::string> texts;
  for (const QJsonValue& text : list.toArray()) texts.push_back(text.toString().toStdString());
  return texts;
}

// A trip with a photo on each of its points.
void StageTrip(TestWorkspace& test, size_t photos) {
  StageTrack(test, StagedPoints(photos));
  for (size_t i = 0; i < photos; ++i) StagePhoto(test, fmt::format("p{}.jpg", i), i);
}

// Writes every page that shows the photos' comments, and lists them for the judge.
void WriteEveryPage(TestWorkspace& test, const ServiceSettings& service, Pages& pages) {
  Workspace& workspace = test.workspace;
  const size_t count = workspace.trip.photos.size();
  const PagePaths& written = workspace.trip.pages;
  WritePhotoTripPages(workspace, {.quiet = true});
  WriteBlogPage(workspace);
  WritePdaPage(workspace);
  WriteTrackPathPages(workspace);
  WritePathBlogPage(workspace);
  for (const fs::path& page : {written.main_page, written.small_page, written.photo_page,
                               written.blog_page, written.pda_page}) {
    pages.Add(page, count);
  }
  // The track's own pages show no photos, but must still load.
  for (const fs::path& page : {written.track_page, written.path_blog_page}) pages.Add(page, 0);

  const UploadCopyPaths published = MakeUploadPages(
      written, service, {.user_id = "alice", .folder_name = "trip", .headline = "H"});
  for (const fs::path& page : {published.map, published.photo, published.blog, published.pda}) {
    pages.Add(page, count);
  }

  pages.Add(WritePhotoAlbum(workspace), 0);
  for (const Photo& photo : workspace.trip.photos) pages.Add(TagPagePath(photo.file), 1);

  const fs::path kmz = test.folder / "trip.kmz";
  ExportTrack(workspace, ExportFormat::kKmz, kmz);
  const fs::path unpacked = test.folder / "kmz";
  // The placemarks' descriptions as a viewer shows them, each in a box of its own.
  const ProgramResult result =
      RunProgram("/usr/bin/python3",
                 {"-c",
                  "import sys, zipfile, xml.etree.ElementTree as tree\n"
                  "archive = zipfile.ZipFile(sys.argv[1]); archive.extractall(sys.argv[2])\n"
                  "kml = tree.fromstring(archive.read('doc.kml'))\n"
                  "boxes = ['<div>' + d.text + '</div>' for d in kml.iter() if "
                  "d.tag.endswith('description')]\n"
                  "open(sys.argv[2] + '/doc.html', 'w').write('<html><body>' + ''.join(boxes))\n",
                  kmz.native(), unpacked.native()});
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  pages.Add(unpacked / "doc.html", count);
  pages.Add(unpacked / "index.htm", 0);
  for (size_t i = 1; i <= count; ++i) pages.Add(unpacked / fmt::format("tag/{}.htm", i), 1);
}

TEST(HostileComments, NoneRunsInAnyPageThatTheProgramWrites) {
  const std::vector<std::string> vectors = ScriptVectors();
  ASSERT_GE(vectors.size(), 300u);
  const LocalService service;
  TestWorkspace edited({}, service.SettingsText());
  TestWorkspace planted({}, service.SettingsText());
  StageTrip(edited, vectors.size());
  StageTrip(planted, vectors.size());

  for (size_t i = 0; i < vectors.size(); ++i) {
    SaveEditedComment(edited.workspace, i, Marked(i + 1, vectors[i]));
  }
  // The same comments in tag pages from elsewhere, as they would stand in an older program's.
  for (size_t i = 0; i < vectors.size(); ++i) {
    SaveComment(planted.workspace, i, "planted here");
    const fs::path page = TagPagePath(planted.workspace.trip.photos[i].file);
    planted.folder.Write(page,
                         ReplaceAll(ReadFile(page), "planted here", Marked(i + 1, vectors[i])));
  }
  ReadTagPages(planted.workspace);

  Pages pages;
  WriteEveryPage(edited, service.Settings(), pages);
  WriteEveryPage(planted, service.Settings(), pages);
  const QJsonObject verdict = pages.Judged(edited.folder);
  EXPECT_EQ(verdict["pages"].toInt(), static_cast<int>(pages.count()));
  for (const char* fault : {"ran", "active", "missing"}) {
    EXPECT_THAT(Texts(verdict[fault]), IsEmpty()) << fault;
  }
}

// The safe form is a fixed point: reading it back and saving it again changes nothing.
TEST(HostileComment, TheSafeFormStaysAsItIs) {
  for (const std::string& vector : ScriptVectors()) {
    const std::string kept = TagPageComment(vector);
    EXPECT_EQ(TagPageComment(CommentFromTagPage(kept)), kept) << vector;
    EXPECT_EQ(CaptionEscaping(CommentFromTagPage(kept)), CaptionEscaping(vector)) << vector;
  }
}

}  // namespace
}  // namespace velarion
