/*
 * Puts a Persian and a Latin comment on two photos, writes the trip, blog, PDA and tag pages plus
 * the upload copies, and measures where each comment's first word is laid out. A Python script
 * does the measuring and answers in JSON, one entry per manifest line. The test relies on that
 * order: results are matched to pages by index, and even entries are Persian.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "pages/album/tag_page.h"
#include "support/local_service.h"
#include "support/run_program.h"
#include "support/source_tree.h"
#include "support/staged_trip.h"
#include "trip/pages/blog_pages.h"
#include "trip/pages/photo_trip_pages.h"
#include "trip/photos/comments.h"
#include "upload/copies/upload_pages.h"

// A comment reads in the direction of its own text, in a page that otherwise reads left to right:
// a real browser tells where the comment's first word stands in the element that holds it.
namespace velarion {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

// Latin names, numbers and an open parenthesis are mixed in, so the first word decides the
// direction only if the text is treated as a whole. The > and & also have to pass through HTML
// escaping.
constexpr char kPersian[] =
    "بازدید از Taipei 101 ساعت 10:30 با Canon EOS R6، هزینه 250 TWD (5 > 3 & 2)";
constexpr char kLatin[] = "Visited Taipei 101 at 10:30 with a Canon EOS R6, 250 TWD (5 > 3 & 2)";

struct Place {
  std::string holder;
  double left = 0;  // from the holder's content edges, in pixels
  double right = 0;
};

// Where the judge finds `word` beginning the text of an element, in each page.
std::vector<std::vector<Place>> FirstWords(
    const TempFolder& folder, const std::vector<std::pair<std::string, fs::path>>& lines) {
  // One line per search, holding the word, a tab and the page's path.
  std::string manifest;
  for (const auto& [word, page] : lines) manifest += word + '\t' + page.native() + '\n';
  const ProgramResult result =
      RunProgram("/usr/bin/python3", {SourceTree() / "tests/support/reading_judge.py",
                                      folder.Write("reading.txt", manifest).native()});
  EXPECT_EQ(result.exit_code, 0) << result.errors;
  std::vector<std::vector<Place>> pages;
  // Each outer entry stands for one manifest line, and its found list may hold several places,
  // since a page can show a comment more than once.
  for (const QJsonValue& page :
       QJsonDocument::fromJson(QByteArray::fromStdString(result.output)).array()) {
    std::vector<Place>& places = pages.emplace_back();
    for (const QJsonValue& found : page["found"].toArray()) {
      places.push_back({found["holder"].toString().toStdString(), found["left"].toDouble(),
                        found["right"].toDouble()});
    }
  }
  return pages;
}

// A blank leads the text in a cell of a tag page.
MATCHER(StandsAtTheRight, "") { return arg.right < 8 && arg.left > 100; }
// The tolerance of 8 pixels admits a leading blank. Requiring over 100 on the other side rules out
// a holder so narrow that the word touches both edges.
MATCHER(StandsAtTheLeft, "") { return arg.left < 8 && arg.right > 100; }

// GoogleTest finds this overload by argument lookup and prints the distances in a failure instead
// of raw bytes.
void PrintTo(const Place& place, std::ostream* out) {
  *out << place.holder << " left " << place.left << " right " << place.right;
}

TEST(CommentDirection, APersianCommentReadsFromTheRightAndALatinOneFromTheLeft) {
  const LocalService service;
  TestWorkspace test({}, service.SettingsText());
  StageTrack(test, StagedPoints(2));
  StagePhoto(test, "persian.jpg", 0);
  StagePhoto(test, "latin.jpg", 1);
  SaveComment(test.workspace, 0, kPersian);
  SaveComment(test.workspace, 1, kLatin);
  WritePhotoTripPages(test.workspace, {.quiet = true});
  WriteBlogPage(test.workspace);
  WritePdaPage(test.workspace);
  const PagePaths& written = test.workspace.trip.pages;
  // The upload copies are made from the pages just written, so those have to exist first.
  const UploadCopyPaths published = MakeUploadPages(
      written, service.Settings(), {.user_id = "alice", .folder_name = "trip", .headline = "H"});

  // These pages show both photos, so each is searched for both words. A tag page belongs to one
  // photo and is searched for its own word.
  const std::vector<fs::path> photo_windows = {written.small_page, written.main_page,
                                               written.blog_page, published.map, published.blog};
  std::vector<std::pair<std::string, fs::path>> lines;
  for (const fs::path& page : photo_windows) {
    lines.emplace_back("بازدید", page);
    lines.emplace_back("Visited", page);
  }
  lines.emplace_back("بازدید", TagPagePath(test.workspace.trip.photos[0].file));
  lines.emplace_back("Visited", TagPagePath(test.workspace.trip.photos[1].file));

  const std::vector<std::vector<Place>> found = FirstWords(test.folder, lines);
  // A shorter answer must stop the test here, before the loop indexes past its end.
  ASSERT_EQ(found.size(), lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const bool persian = i % 2 == 0;
    // Each accepts an empty list, so a comment that was not found at all would otherwise pass.
    EXPECT_THAT(found[i], Not(IsEmpty())) << lines[i].second;
    if (persian) {
      EXPECT_THAT(found[i], Each(StandsAtTheRight())) << lines[i].second;
    } else {
      EXPECT_THAT(found[i], Each(StandsAtTheLeft())) << lines[i].second;
    }
  }
}

}  // namespace
}  // namespace velarion
