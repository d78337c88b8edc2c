#include "job_fixture.h"

#include <fmt/core.h>

#include "base/files.h"
#include "base/text.h"
#include "support/run_program.h"
#include "support/service_account.h"
#include "upload/job/resume_records.h"
#include "upload/job/upload_job.h"

namespace velarion {

using testing::ElementsAre;
using testing::IsEmpty;

JobFixture::JobFixture(const std::string& settings)
    : test({}, fmt::format("[Service]\n{}ServiceHost={}\nFtpPort={}\nDatabasePort={}\n", settings,
                           http.Host(), ftp.port(), kRefusingPort)),
      login(SignUp(service, {"alice", "p&ss word"})) {
  Use(SamplePhotoUpload(program));
}

// The login is set after the move, which would otherwise overwrite it with that of the sample.
void JobFixture::Use(Upload sample) {
  upload = std::move(sample);
  upload.login = login;
  WriteSampleFiles(upload);
}

// Takes just the trip from the records and keeps the rest of the upload. Without records, value()
// throws.
void JobFixture::UseResumeRecords() {
  upload.trip = ReadResumeRecords(program, test.workspace.formats).value().trip;
  upload.resumed = true;
}

UploadResult JobFixture::Run(std::deque<bool> answers) {
  // The folder name depends on the time, so each run is moved on by a second to get a name of its
  // own.
  test.clock.now += std::chrono::seconds(1);
  test.prompts = {};
  test.prompts.answers = std::move(answers);
  test.launcher.opened.clear();
  const Workspace& workspace = test.workspace;
  UploadDialogue dialogue(test.prompts, workspace.language, view);
  return RunUploadJob(upload, {workspace.service, workspace.folders, workspace.formats, test.clock,
                               test.jobs, test.launcher, dialogue, view, stall_limit});
}

// A failed message check returns at once, before the trip is counted.
void JobFixture::ExpectPublished(const UploadResult& result) {
  ASSERT_THAT(test.prompts.messages, ElementsAre("Upload success"));
  EXPECT_TRUE(result.published);
  EXPECT_FALSE(result.transfer_failed);
  EXPECT_EQ(result.close_form, upload.resumed);
  EXPECT_FALSE(HasResumeRecords(program));

  const std::string name = FolderName();
  const PhotoTable photos = upload.trip.NumberedPhotos();
  std::map<std::string, std::string> sent;
  for (int number = 1; const PagePhoto& photo : photos) {
    // Photos in a web album are not sent, so the remote folder is expected to be empty.
    if (!upload.trip.web_album_photos.empty()) break;
    sent[fmt::format("{}.JPG", number)] = ReadFile(photo.copies.reduced);
    sent[fmt::format("{}-1.JPG", number)] = ReadFile(photo.copies.small);
    sent[fmt::format("{}-2.JPG", number++)] = ReadFile(photo.copies.pda);
  }
  // Comparing the whole folder also reveals files that should not be there. Two photos make six:
  // 1.JPG, 1-1.JPG, 1-2.JPG and the same for 2.
  EXPECT_EQ(FolderContents(www / "alice" / name), sent);
  EXPECT_EQ(ReadFile(www / "alice" / (name + ".txt")), ReadFile(upload.trip.track_text));
  for (const char* page : {".html", "blog.html"}) {
    EXPECT_THAT(ReadFile(www / "alice" / (name + page)), testing::EndsWith("</html>"));
  }
  EXPECT_EQ(FileExists(www / "images" / (name + ".jpeg")), !photos.empty());

  ++trips_published;
  // Proves that the newest row is this trip's and that the table has one row for each trip
  // published so far, so no run left a duplicate.
  EXPECT_EQ(Query("SELECT MAX(MID), COUNT(*) FROM map_01"),
            Query(fmt::format("SELECT MID, {} FROM map_01 WHERE urladdress = '{}.html'",
                              trips_published, name)));
  EXPECT_EQ(Query("SELECT COUNT(*) FROM map_story WHERE MID = (SELECT MAX(MID) FROM map_01)"),
            std::to_string(photos.size()));
}

void JobFixture::ExpectStopped(const UploadResult& result,
                               const std::vector<std::string>& messages) {
  EXPECT_FALSE(result.published);
  EXPECT_EQ(test.prompts.messages, messages);
  EXPECT_THAT(test.launcher.opened, IsEmpty());
  EXPECT_TRUE(HasResumeRecords(program));
}

// Valid until the next Run, which moves the clock.
std::string JobFixture::FolderName() const {
  return MakeUploadFolderName(test.clock.LocalNow(), GetLocalIpAddress()).name;
}

// Gives the first row with its columns separated by blanks. A query that finds no row makes the
// script fail, which shows up in the errors.
std::string JobFixture::Query(const std::string& sql) const {
  const std::string script =
      "import sqlite3, sys; print(*sqlite3.connect(sys.argv[1]).execute(sys.argv[2]).fetchone())";
  const ProgramResult result =
      RunProgram("/usr/bin/python3", {"-S", "-c", script, service.data() / "service.sqlite", sql});
  EXPECT_EQ(result.errors, "");
  return std::string(Trim(result.output));
}

}  // namespace velarion
