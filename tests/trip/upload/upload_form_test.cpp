/*
 * Takes an UploadForm through set-up, thumbnail choice, upload and closing, and checks which
 * entries survive each step. Most tests use a scripted service whose list replies can be spoiled,
 * while the failed upload runs against a local service behind a relay that injects the fault.
 * SetUp fills lists, logos and preview, the test then changes entries, and Close decides what the
 * next SetUp still finds. Resume records on disk are the other source of entries.
 */
#include "trip/upload/upload_form.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/text.h"
#include "scripted_service.h"
#include "support/http_relay.h"
#include "support/jpeg_builder.h"
#include "support/service_account.h"
#include "support/staged_trip.h"
#include "trip/pages/track_pages.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The form for an open photo trip, whose first photo is 64 by 48 pixels.
struct Form {
  // The settings for test are made from the service's address text, so service has to be declared
  // before test, and test before the form that uses its workspace.
  explicit Form(std::chrono::seconds time_out = 60s)
      : test({}, service.SettingsText() + "[File]\nlogo1Path=/l.jpg\nlogo1url=l.test\n"),
        form(test.workspace, time_out) {
    service.AnswerLists();
    trip.pages.main_page = test.folder / "Trip.html";
    trip.photo_table = {{.count = 0, .copies = {test.folder.Write("it's.jpg", MakeJpeg())}}};
  }

  void Show(bool resume = false) { form.SetUp({15, "alice", "pw", 1}, resume); }

  // Queues one file for the dialogue and lets the form pick it; unreadable bytes make
  // ChooseThumbnail throw through here.
  void Pick(const std::string& name, std::string_view bytes) {
    test.prompts.chosen_files = {{test.folder.Write(name, bytes)}};
    form.ChooseThumbnail();
  }

  ScriptedService service;
  TestWorkspace test;
  Trip& trip = test.workspace.trip;
  UploadForm form;
};

TEST(UploadForm, ABrokenListReplyIsReportedOnceAndTheSetUpIsFinished) {
  for (const auto& [name, bytes] : BrokenReplies()) {
    for (const char* page : {"zoz_classify_01.php", "zoz_hot_name.php?name=Taipei"}) {
      // Where there are no bytes to send, the time-out is 2 seconds instead of 60, which keeps the
      // wait for a reply short.
      Form f(bytes ? 60s : 2s);
      f.service.Send(page, bytes);

      f.Show();

      // One message, yet the preview and the logos are filled: a broken list does not stop the
      // rest of the set-up.
      EXPECT_THAT(f.test.prompts.messages, SizeIs(1)) << name;
      EXPECT_EQ(f.form.preview().size(), QSize(64, 48));
      EXPECT_TRUE(f.form.entries.logos[0].IsFilled());
    }
  }
}

TEST(UploadForm, AnUnreadableFirstPhotoIsNamed) {
  Form f;
  // Overwrites the picture that the constructor staged, before the form has read it.
  f.test.folder.Write("it's.jpg", "no picture");

  f.Show();

  EXPECT_THAT(f.test.prompts.messages, ElementsAre(HasSubstr("it's.jpg")));
  EXPECT_TRUE(f.form.entries.logos[0].IsFilled());
}

TEST(UploadForm, OnlyAReadablePickIsTheThumbnailAndOnlyForThisShowing) {
  Form f;
  f.Show();

  f.Pick("big.jpg", MakeJpeg({.size = {400, 800}}));
  f.form.ChooseThumbnail();  // cancelled
  EXPECT_EQ(f.form.entries.thumbnail, f.test.folder / "big.jpg");
  // The preview keeps the proportions at a height of 150: 800 shrinks to 150, so 400 becomes 75.
  // The 64 by 48 photo is shown unscaled.
  EXPECT_EQ(f.form.preview().size(), QSize(75, 150));

  EXPECT_THROW(f.Pick("bad.jpg", "no picture"), Error);
  // A failed pick also discards the earlier good one, so the entry and the preview cannot
  // disagree.
  EXPECT_EQ(f.form.entries.thumbnail, "");
  EXPECT_TRUE(f.form.preview().isNull());

  f.Pick("big.jpg", MakeJpeg({.size = {400, 800}}));
  f.form.entries.headline = "Up the hill";
  f.form.Close();
  f.Show();
  EXPECT_EQ(f.form.entries.thumbnail, "");
  EXPECT_EQ(f.form.entries.headline, "");
  EXPECT_EQ(f.form.preview().size(), QSize(64, 48));
}

TEST(UploadForm, TheEntriesOfAFailedUploadAreKeptForOneMoreShowing) {
  const LocalService service;
  HttpRelay relay(service.port());
  // HTTP goes through the relay, where it can be made to fail, while FTP goes straight to the
  // service.
  TestWorkspace test(
      {}, fmt::format("[Service]\nServiceHost={}\nFtpPort={}\n", relay.Host(), service.ftp_port()));
  StageTrack(test, StagedPoints(5));
  test.workspace.trip.track->upload_text_file = test.folder.Write("up.txt", "points");
  WriteTrackPathPages(test.workspace);
  const ServiceLogin login = SignUp(service);
  UploadForm form(test.workspace, 60s);
  form.SetUp(login, false);
  form.entries.headline = "Up";
  form.entries.thumbnail = test.folder.Write("pick.jpg", MakeJpeg());

  relay.Strike(1, HttpFault::kServerError);
  UploadView view;
  // The form is to close although the upload failed, so its entries have to outlast the Close that
  // follows.
  EXPECT_TRUE(form.Upload(view).close_form);
  form.Close();
  form.SetUp(login, false);
  EXPECT_EQ(form.entries.headline, "Up");
  EXPECT_EQ(form.entries.thumbnail, test.folder / "pick.jpg");
  EXPECT_FALSE(form.preview().isNull());

  // The second Close, with no failed upload since the last SetUp, clears the entries.
  form.Close();
  EXPECT_EQ(form.entries.headline, "");
}

TEST(UploadForm, ResumingRestoresThePhotoTripAlthoughNoneIsOpen) {
  Form f;
  const Workspace& workspace = f.test.workspace;
  const ResumeRecords records{{.pages = f.trip.pages, .photos = f.trip.photo_table},
                              {.group_index = 1,
                               .keyword = "hill",
                               .headline = "Up",
                               .story = "a\nb",
                               .sharing = SharingMode::kPrivate,
                               .display_mode = DisplayMode::kPhotoOnly,
                               .city = {1}}};
  const std::filesystem::path& program = workspace.folders.program;
  SaveResumeRecords(program, records, workspace.formats);
  // Closes the trip after its records are saved, so what the form shows next has to come from
  // those records.
  f.trip = {};

  f.Show(/*resume=*/true);

  EXPECT_THAT(f.test.prompts.messages, IsEmpty());
  EXPECT_TRUE(f.form.is_resuming() && f.form.offers_display_mode() && f.form.can_upload());
  // The line break in the story comes back as \r\n, although it was saved from a plain \n.
  EXPECT_EQ(f.form.entries.story, "a\r\nb");
  EXPECT_EQ(f.form.entries.sharing, SharingMode::kPrivate);
  EXPECT_EQ(f.form.entries.display_mode, DisplayMode::kPhotoOnly);
  EXPECT_EQ(f.form.lists.groups.Choice().text, "Food");
  EXPECT_EQ(f.form.lists.scenic_spots.Choice().text, "Tamsui");
  EXPECT_FALSE(f.form.preview().isNull());

  f.form.Close();
  f.Show();
  // Resuming leaves no trip open in the workspace: an ordinary showing afterwards has nothing to
  // upload.
  EXPECT_FALSE(f.form.is_resuming() || f.form.is_photo_trip() || f.form.can_upload());

  // A damaged file is found before any entry is taken from the others.
  f.test.folder.Write(program / "Information2.csv", "too\r\nshort\r\n");
  f.Show(/*resume=*/true);
  // Saving again mends Information2.csv, so that the next showing meets damage in Information1.csv
  // alone, where a word replaces a number.
  SaveResumeRecords(program, records, workspace.formats);
  f.test.folder.Write(
      program / "Information1.csv",
      ReplaceFirst(ReadFile(program / "Information1.csv"), "\r\n1\r\n0\r\n", "\r\n1\r\nnone\r\n"));
  f.Show(/*resume=*/true);
  EXPECT_THAT(f.test.prompts.messages,
              ElementsAre(HasSubstr("Information2.csv"), HasSubstr("Information1.csv")));
  EXPECT_FALSE(f.form.is_resuming() || f.form.is_photo_trip());
  // The records hold the keyword "hill", but none of it reaches the form when another field is
  // unreadable.
  EXPECT_EQ(f.form.entries.keyword, "");
}

}  // namespace
}  // namespace velarion
