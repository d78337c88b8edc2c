/*
 * Tests what opening a track does to the whole workspace. A file from the logger is copied into
 * the stored folder, split into one file a day if it covers several, entered in the history and
 * offered in a chooser; what is picked there is loaded, and its text and page are written to the
 * program folder. An intake of kAsItIs skips the import, and kImport does it without the chooser.
 * Many tests compare folders and history before and after, because a failed or cancelled open must
 * not leave half a job behind. The last tests cover the thinning of points by layout and the
 * command-line program.
 */
#include "trip/tracks/open_track_file.h"

#include <gmock/gmock.h>

#include <deque>
#include <map>
#include <random>

#include "base/file_replacement.h"
#include "base/files.h"
#include "support/file_faults.h"
#include "support/run_program.h"
#include "support/source_tree.h"
#include "support/staged_trip.h"
#include "support/test_workspace.h"
#include "support/track_builder.h"
#include "trip/cutter/track_cutter.h"
#include "trip/tracks/history_commands.h"
#include "trip/tracks/load_track.h"

namespace velarion {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

// From 1 May on, each with ten points.
std::string TrackOfDays(int days) {
  // One day loads as 11 points, since a break point comes before the ten; three days load as 33.
  TrackBuilder track;
  for (int day = 1; day <= days; ++day) track.Start({2024, 5, day, 8, 0, 0}).Walk(9);
  return track.bytes();
}

// Matches a history record by its file name alone, whatever its other fields hold.
auto Named(const char* name) { return Field(&HistoryRecord::file_name, name); }

// Joins the test fixture with a workspace in a temporary folder, so that tests use folder, prompts
// and view directly. The members below are initialized after that base, whose folders they need.
struct OpenTrackFileTest : testing::Test, TestWorkspace {
  fs::path OnLogger(const std::string& name, const std::string& bytes) const {
    return folder.Write("logger/" + name, bytes);
  }
  // Leaves the intake at its default, which decides for itself whether the file needs importing
  // and the chooser showing.
  bool Open(const fs::path& file) { return OpenTrackFile(workspace, {file}); }

  const fs::path program = workspace.folders.program;
  const fs::path stored = workspace.folders.imported_tracks();
  // A reference, so it shows whichever track is open at the time of the check.
  const std::optional<OpenTrack>& track = workspace.trip.track;
};

TEST_F(OpenTrackFileTest, OpensATrackOfOneDayFromTheDialog) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(1));
  // Left over from an earlier upload; opening another track must remove it.
  folder.Write("program/Information2.csv", "an upload to resume");
  prompts.chosen_files = {{file}};
  ASSERT_TRUE(OpenTrackFile(workspace));

  EXPECT_THAT(view.offered_tracks, IsEmpty());
  // The logger's file itself is the open track, although a copy of it has been stored.
  EXPECT_EQ(track->file, file);
  EXPECT_EQ(track->points.size(), 11U);
  EXPECT_TRUE(track->points.front().break_point);
  EXPECT_EQ(track->statistics.distance_total, 1001);
  // The track's 08:00 UTC is 16:00 on the fake clock's zone, eight hours east. The text file below
  // stays in UTC, while the history shows local time.
  EXPECT_EQ(workspace.trip.period->start, MakeDateTime({2024, 5, 1, 16, 0, 0}));

  EXPECT_THAT(ReadFile(program / "trip.txt"),
              testing::StartsWith("2024/05/01,08:00:00,25.000000,121.500000,100,10,0\r\n"));
  EXPECT_EQ(ReadFile(program / "tripup.txt"), ReadFile(program / "trip.txt"));
  EXPECT_TRUE(FileExists(program / "parvelle.csv"));
  EXPECT_FALSE(FileExists(program / "Information2.csv"));
  EXPECT_EQ(ReadFile(stored / "trip.pvx"), TrackOfDays(1));
  EXPECT_THAT(workspace.history.rows(),
              ElementsAre(HistoryRecord{"1", "trip.pvx", "2024/05/01 15:59:28",
                                        "2024/05/01 16:01:30", "", "trip_path.html", true}));
  EXPECT_THAT(prompts.questions, ElementsAre("Loading photos now?"));
  EXPECT_EQ(view.maps.back(), program / "path_html/trip_path_small.html");

  // The one chosen file was used up by the first call, so the dialog now returns nothing. The open
  // track must survive that.
  EXPECT_FALSE(OpenTrackFile(workspace));  // cancelled
  EXPECT_EQ(prompts.file_choices.back().start, file);
  EXPECT_EQ(track->file, file);
}

TEST_F(OpenTrackFileTest, OpensWhatIsTickedInTheChooser) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(3));
  // Row 0 is the whole file and rows 1 to 3 are the days, the latest first. Ticking row 0 or every
  // day opens the stored copy of the whole, a single day opens its own file, and days with a gap
  // are joined into a new file.
  const std::pair<std::vector<size_t>, fs::path> choices[] = {
      {{0, 2}, stored / "trip.pvx"},
      {{1, 2, 3}, stored / "trip.pvx"},
      {{1}, stored / "trip_20240503.PVX"},
      {{1, 3}, folder / "logger/Combine.pvx"},
  };
  for (const auto& [ticked, opened] : choices) {
    view.ticked_tracks = ticked;
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(track->file, opened);
  }
  EXPECT_THAT(view.offered_tracks,
              ElementsAre(Named("trip.pvx"), Named("trip_20240503.PVX"), Named("trip_20240502.PVX"),
                          Named("trip_20240501.PVX")));
  // The days are joined in order of time, 1 May before 3 May, although the later one stands higher
  // in the chooser. The 16 bytes cut off are the second file's header, which may occur only once.
  EXPECT_EQ(ReadFile(track->file), ReadFile(stored / "trip_20240501.PVX") +
                                       ReadFile(stored / "trip_20240503.PVX").substr(16));
  // The whole file and its three days; opening the same file four times adds no further rows.
  EXPECT_EQ(workspace.history.rows().size(), 4U);
  EXPECT_FALSE(FileExists(program / "trip.txt"));  // it went with its track

  view.offered_tracks.clear();
  ASSERT_TRUE(Open(stored / "trip_20240502.PVX"));  // a known day: no import, no chooser
  EXPECT_THAT(view.offered_tracks, IsEmpty());
  EXPECT_EQ(workspace.history.rows().size(), 4U);
}

// What opening the logger's file again does to the stored files: a cut that was saved, or another
// change, is replaced only when the user says so; what the import stored is replaced unasked.
struct Reopening {
  // Describes the case in the output of a failed test.
  const char* what;
  std::vector<std::string> cut;    // stored files cut and saved in the cutter, in this order
  // The test works out what to expect from the first answer, and takes a case without answers as
  // Yes.
  std::deque<Answer> answers;      // to the question about them
  std::vector<std::string> named;  // by that question; none: it is not asked
  bool grown = false;              // the logger records another day before the file opens again
  bool by_hand = false;            // the stored copy is written over by someone else
  // Needs a name in cut, since the first one there is the row that is opened.
  bool from_history = false;       // the cut day opens again from the history page
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Reopening; without it a failure would print the raw bytes of the struct.
void PrintTo(const Reopening& reopening, std::ostream* out) { *out << reopening.what; }

// Adds to the fixture the steps of one reopening: making a cut as the user would, working out what
// an untouched import stores, and picking out the questions that concern stored files.
struct ReopeningTest : OpenTrackFileTest, testing::WithParamInterface<Reopening> {
  // Takes the middle of the stretch out, as a user would in the cutter.
  std::string CutAndSave(const std::string& name) {
    const std::string before = ReadFile(stored / name);
    // As it is, because an import at this point could replace the very files that are to be cut.
    EXPECT_TRUE(OpenTrackFile(workspace, {stored / name, TrackIntake::kAsItIs}));
    TrackCutter cutter(workspace);
    EXPECT_TRUE(cutter.Run({CutMode::kDeleteStretch, {{25.002, 121.5}, {25.006, 121.5}}}));
    // Agrees to the question that Save asks about writing over the stored file.
    prompts.answers = {true};
    cutter.Save();
    cutter.Close();
    // Guards the test itself: a cut that removed nothing would make the later comparisons pass
    // without proving anything.
    EXPECT_NE(ReadFile(stored / name), before);
    return ReadFile(stored / name);
  }

  // Imports the bytes in a workspace of its own and returns the stored files by name. The file
  // must be called trip.pvx here too, because the stored names are derived from it.
  static std::map<std::string, std::string> StoredByAFirstImport(const std::string& bytes) {
    TestWorkspace fresh;
    const fs::path file = fresh.folder.Write("logger/trip.pvx", bytes);
    EXPECT_TRUE(OpenTrackFile(fresh.workspace, {file, TrackIntake::kImport}));
    return FolderContents(fresh.workspace.folders.imported_tracks());
  }

  std::vector<std::string> QuestionsAboutStoredFiles() const {
    std::vector<std::string> asked = prompts.questions;
    // This question follows an open as a matter of course and says nothing about stored files.
    std::erase(asked, "Loading photos now?");
    return asked;
  }

  // Gives the index of the row, or the number of rows if the name is not there.
  size_t RowOf(const std::string& name) const {
    const std::vector<HistoryRecord>& rows = workspace.history.rows();
    return std::ranges::find(rows, name, &HistoryRecord::file_name) - rows.begin();
  }
};

TEST_P(ReopeningTest, KeepsEveryCutUnlessTheUserSaysOtherwise) {
  const Reopening& reopening = GetParam();
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(2));
  ASSERT_TRUE(Open(file));
  std::map<std::string, std::string> cuts;
  for (const std::string& name : reopening.cut) cuts[name] = CutAndSave(name);
  // Keeps the first 96 bytes: the header and some of the records, so the copy differs from what
  // the import stored.
  if (reopening.by_hand) ReplaceFile(stored / "trip.pvx", TrackOfDays(2).substr(0, 6 * 16));
  workspace.history.SetComment(0, "the whole trip");
  // Taken after the cuts and the change by hand, so keeping the files means keeping these too.
  const std::map<std::string, std::string> before = FolderContents(stored);
  const std::vector<HistoryRecord> history = workspace.history.rows();
  // Changes the logger's file and not the stored ones. This alone is no reason to ask, as nothing
  // of the user's would be lost.
  if (reopening.grown) ReplaceFile(file, TrackOfDays(3));
  // The first open and the cuts have asked questions of their own.
  prompts.questions.clear();
  prompts.three_way_answers = reopening.answers;

  bool opened = true;
  if (reopening.from_history) {
    OpenHistoryTrack(workspace, RowOf(reopening.cut.front()));
  } else {
    opened = Open(file);
  }

  std::string named;
  for (const std::string& name : reopening.named) named += (named.empty() ? "" : ", ") + name;
  std::vector<std::string> asked;
  if (!named.empty()) {
    asked.push_back(
        "Of the files stored from trip.pvx, these hold a cut that was saved, or "
        "another change: " +
        named +
        ". Replace them with this file? If not, every stored file stays as it is, "
        "and the stored copy of the whole file opens.");
  }
  EXPECT_EQ(QuestionsAboutStoredFiles(), asked);
  const Answer answer = reopening.answers.empty() ? Answer::kYes : reopening.answers.front();
  // The history page does not import, so it keeps the files whatever the answer; otherwise only
  // Yes replaces them. A case without a question counts as Yes, since its files are replaced
  // unasked.
  const bool keeps = reopening.from_history || answer != Answer::kYes;
  // Reads the logger's file as it is now, so a file that has grown is compared with an import of
  // all three days.
  EXPECT_EQ(FolderContents(stored), keeps ? before : StoredByAFirstImport(ReadFile(file)));
  if (keeps) {
    for (const auto& [name, cut] : cuts) EXPECT_EQ(ReadFile(stored / name), cut) << name;
  }

  // Cancel calls off the open as a whole, while No still opens the stored copy.
  if (answer == Answer::kCancel) {
    EXPECT_FALSE(opened);
    EXPECT_EQ(workspace.history.rows(), history);
    return;
  }
  ASSERT_TRUE(opened);
  const fs::path expected = stored / (reopening.from_history ? reopening.cut.front() : "trip.pvx");
  EXPECT_EQ(track->file, expected);
  // A new import replaces the rows, yet the comment has to be carried over to the new one.
  EXPECT_EQ(workspace.history.rows().front().comment, "the whole trip");
  if (reopening.grown) {
    EXPECT_EQ(ReadFile(stored / "trip.pvx"), TrackOfDays(3));
    EXPECT_EQ(track->points.size(), 33U);
    // The whole file and three days, all under one job.
    EXPECT_THAT(workspace.history.JobOf("trip.pvx"), testing::SizeIs(4));
  }
}

// The tests are named by index because the descriptions hold blanks and commas, which test names
// may not. In the fourth case the day is cut first, yet the question names trip.pvx first: its
// order does not follow that of the cuts.
INSTANTIATE_TEST_SUITE_P(
    OpenTrackFile, ReopeningTest,
    testing::Values(Reopening{.what = "a cut day, then Cancel",
                              .cut = {"trip_20240502.PVX"},
                              .answers = {Answer::kCancel},
                              .named = {"trip_20240502.PVX"}},
                    Reopening{.what = "a cut day, then No",
                              .cut = {"trip_20240502.PVX"},
                              .answers = {Answer::kNo},
                              .named = {"trip_20240502.PVX"}},
                    Reopening{.what = "a cut day, then Yes",
                              .cut = {"trip_20240502.PVX"},
                              .answers = {Answer::kYes},
                              .named = {"trip_20240502.PVX"}},
                    Reopening{.what = "a cut day and a cut copy, then No",
                              .cut = {"trip_20240502.PVX", "trip.pvx"},
                              .answers = {Answer::kNo},
                              .named = {"trip.pvx", "trip_20240502.PVX"}},
                    Reopening{.what = "a copy changed by hand, then Yes",
                              .answers = {Answer::kYes},
                              .named = {"trip.pvx"},
                              .by_hand = true},
                    Reopening{.what = "a file that the logger added to", .grown = true},
                    Reopening{.what = "an unchanged file"},
                    Reopening{.what = "a cut day from the history page",
                              .cut = {"trip_20240502.PVX"},
                              .from_history = true}),
    [](const testing::TestParamInfo<Reopening>& info) { return std::to_string(info.index); });

TEST_F(OpenTrackFileTest, CombiningNeverWritesOverTheSourceAndNeedsNoWritableLogger) {
  // Rows 1 and 3 are days that do not adjoin, which forces a join in both halves of the test.
  view.ticked_tracks = {1, 3};
  ASSERT_TRUE(Open(OnLogger("Combine.pvx", TrackOfDays(3))));
  // Next to the logger's file the name Combine.pvx is taken by the source, and in the stored
  // folder by its copy, so the joined file gets a number.
  EXPECT_EQ(track->file, stored / "Combine_2.pvx");
  EXPECT_EQ(ReadFile(folder / "logger/Combine.pvx"), TrackOfDays(3));
  EXPECT_EQ(ReadFile(stored / "Combine.pvx"), TrackOfDays(3));

  const fs::path file = OnLogger("trip.dat", TrackOfDays(3));
  // Set up after trip.dat has been written, since the fault would refuse that as well. The join
  // falls back to the stored folder, where Combine.dat is still free, and says nothing of it.
  const FileFaults faults(folder / "logger", FileFaults::ReadOnly());
  ASSERT_TRUE(Open(file));
  EXPECT_EQ(track->file, stored / "Combine.dat");
  EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_F(OpenTrackFileTest, AFailedJoinOpensTheChosenFile) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(3));
  view.ticked_tracks = {1, 3};
  // Fails only the opening for reading: the import can still write the day's file, and the join is
  // the first step to miss it.
  const FileFaults faults(stored / "trip_20240503.PVX",
                          [](FileCall call) { return call == FileCall::kOpenToRead ? ENOENT : 0; });
  ASSERT_TRUE(Open(file));
  EXPECT_EQ(track->file, file);
  EXPECT_THAT(prompts.messages, ElementsAre("No file to transfer"));
  EXPECT_EQ(view.status_bar, "File error");
  // The join must not leave a file holding just some of the days.
  EXPECT_FALSE(FileExists(folder / "logger/Combine.pvx"));

  // Gone once a command has done its work.
  ASSERT_TRUE(OpenTrackFile(workspace, {file, TrackIntake::kAsItIs}));
  EXPECT_EQ(view.status_bar, "");
}

TEST_F(OpenTrackFileTest, OnlyANewTrackEmptiesThePhotoList) {
  const fs::path first = OnLogger("first.pvx", TrackOfDays(1));
  ASSERT_TRUE(Open(first));
  StagePhoto(*this, "a.jpg", 3);

  // Nothing ticked stands for a chooser that was closed without a choice.
  view.ticked_tracks = {};
  EXPECT_FALSE(Open(OnLogger("second.pvx", TrackOfDays(2))));
  EXPECT_EQ(track->file, first);
  // One row for the first file and three for the second with its two days: the import stays
  // although nothing of it was opened.
  EXPECT_EQ(workspace.history.rows().size(), 4U);

  // Loading the open track again keeps its photos, while opening the same file as a new choice
  // empties the list.
  ASSERT_TRUE(ReopenTrack(workspace));
  EXPECT_EQ(workspace.trip.photos.size(), 1U);
  ASSERT_TRUE(Open(first));
  EXPECT_THAT(workspace.trip.photos, IsEmpty());
}

TEST_F(OpenTrackFileTest, ABadFileGivesOneMessageAndChangesNothing) {
  ASSERT_TRUE(Open(OnLogger("trip.pvx", TrackOfDays(1))));
  const auto files = FolderContents(program);
  const std::vector<HistoryRecord> history = workspace.history.rows();

  std::string noise(100'000, 0);
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::ranges::generate(noise, std::mt19937(7));
  const std::string wrong = "Wrong log file, Please select the correct file !";
  const std::string none = "No file to transfer";
  const std::string no_data = "No log data file, Please select the correct file !";
  // Six points, at seconds 0 to 50, each marked as not written: the file has a sound header and
  // records, but nothing to show.
  TrackBuilder hidden("ParvelleV1.01000");
  for (int second = 0; second < 60; second += 10) {
    hidden.Add({.utc = {2024, 5, 1, 8, 0, second}, .position = {25, 121}, .not_written = true});
  }
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"", none},
      {TrackOfDays(1).substr(0, 9), none},
      {TrackOfDays(1).substr(0, 25), none},
      {std::string(64, '\0'), none},
      {std::string(64, '\xFF'), wrong},
      {noise, wrong},
      {"<?xml version='1.0'?><gpx></gpx>", wrong},
      {TrackBuilder().AddBlank().bytes(), none},
      {TrackBuilder().Add({{2024, 5, 1, 8, 0, 0}, {25, 121}}).AddBlank().bytes(), no_data},
      {hidden.bytes(), no_data},
      {std::nullopt, none},
  };
  // Each case uses the name of the open track's file, so that a trace of the failed open in the
  // history or in the program folder would show up as a difference.
  for (const auto& [bytes, message] : cases) {
    // Must go first, because the last case writes nothing and tests a file that is missing.
    fs::remove(folder / "logger/trip.pvx");
    if (bytes) OnLogger("trip.pvx", *bytes);
    prompts.messages.clear();
    EXPECT_FALSE(Open(folder / "logger/trip.pvx"));
    EXPECT_THAT(prompts.messages, ElementsAre(message));
    EXPECT_EQ(track->points.size(), 11U);
    EXPECT_EQ(workspace.history.rows(), history);
    // Compared inside EXPECT_TRUE, so a failure does not print the contents of every file.
    EXPECT_TRUE(FolderContents(program) == files);
  }
}

TEST_F(OpenTrackFileTest, AnImportThatFailsAnywhereLeavesNoTrace) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(2));
  // Exists beforehand, so the failing calls are those for the files inside it.
  fs::create_directory(stored);
  // Fails the first file call in the stored folder, then the second, and so on. The loop ends when
  // the number is beyond the last call an import makes and the open succeeds, so each step has had
  // its turn to fail.
  for (int call = 1;; ++call) {
    prompts.messages.clear();
    const FileFaults faults(stored, FileFaults::FailCall(call, ENOSPC));
    if (OpenTrackFile(workspace, {file, TrackIntake::kImport})) break;
    // Only the cause: the file itself is fine.
    EXPECT_THAT(
        prompts.messages,
        ElementsAre(testing::MatchesRegex("Cannot [a-z ]+ .*/PVX/.*: No space left on device")));
    EXPECT_EQ(view.status_bar, "");
    EXPECT_THAT(FolderContents(stored), IsEmpty());
    ASSERT_THAT(workspace.history.rows(), IsEmpty());
  }
  // The whole file and its two days.
  EXPECT_EQ(FolderContents(stored).size(), 3U);
}

// The earlier job goes only when the new one has been stored, and hands on what the user wrote.
TEST_F(OpenTrackFileTest, ImportingAFileAgainKeepsItsCommentsAndLosesNothingOnFailure) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(2));
  ASSERT_TRUE(OpenTrackFile(workspace, {file, TrackIntake::kImport}));
  workspace.history.SetComment(0, "the whole trip");
  workspace.history.SetComment(2, "the second day");
  const std::vector<HistoryRecord> history = workspace.history.rows();
  {
    // A full disk in the middle of the second import: the rows of the first, with their comments,
    // must still be there.
    const FileFaults faults(program, FileFaults::FullDisk());
    EXPECT_FALSE(OpenTrackFile(workspace, {file, TrackIntake::kImport}));
  }
  EXPECT_EQ(workspace.history.rows(), history);

  ASSERT_TRUE(OpenTrackFile(workspace, {file, TrackIntake::kImport}));
  EXPECT_THAT(workspace.history.rows(),
              ElementsAre(Field(&HistoryRecord::comment, "the whole trip"),
                          Field(&HistoryRecord::comment, ""),
                          Field(&HistoryRecord::comment, "the second day")));
  // The new import gets a number of its own and does not take over that of the job it replaces.
  EXPECT_EQ(workspace.history.rows().front().job, "2");
}

// A program that is killed after an open must not lose the import or its page from the history.
TEST_F(OpenTrackFileTest, TheHistoryIsStoredAsSoonAsATrackIsImportedAndShown) {
  const fs::path history_file = program / "PhotoRecord.csv";
  // Parses the file on each call, so a check sees the disk and not the rows in memory.
  const auto stored_history = [&] { return History(ReadFile(history_file)).rows(); };
  ASSERT_TRUE(Open(OnLogger("trip.pvx", TrackOfDays(2))));
  EXPECT_EQ(stored_history(), workspace.history.rows());
  // The page is entered only when its track has been shown; the second day, row 2, gets its page
  // with the next open.
  EXPECT_EQ(stored_history().at(0).page_name, "trip_path.html");

  ASSERT_TRUE(OpenTrackFile(workspace, {stored / "trip_20240502.PVX", TrackIntake::kAsItIs}));
  EXPECT_EQ(stored_history().at(2).page_name, "trip_20240502_path.html");

  // A history that cannot be stored is told of once, and the tracks open all the same.
  fs::remove(history_file);
  // A folder of that name makes each save of the history fail until it is removed again.
  fs::create_directory(history_file);
  prompts.messages.clear();
  ASSERT_TRUE(Open(OnLogger("other.pvx", TrackOfDays(1))));
  ASSERT_TRUE(Open(OnLogger("third.pvx", TrackOfDays(1))));
  EXPECT_THAT(prompts.messages, ElementsAre(HasSubstr("PhotoRecord.csv")));
  EXPECT_THAT(workspace.history.rows().back(), Named("third.pvx"));

  fs::remove(history_file);
  // Any later open stores the whole history, including the rows that could not be saved before.
  ASSERT_TRUE(OpenTrackFile(workspace, {stored / "other.pvx", TrackIntake::kAsItIs}));
  EXPECT_EQ(stored_history(), workspace.history.rows());
}

TEST_F(OpenTrackFileTest, AnOutputThatCannotBeWrittenIsAnError) {
  // Refused before anything is stored, whether the file or one of its days would be opened.
  for (const int days : {1, 2}) {
    // A track called trip.txt in the program folder lies just where its own text file would be
    // written.
    const fs::path inside = folder.Write("program/trip.txt", TrackOfDays(days));
    view.ticked_tracks = {0};
    EXPECT_THAT([&] { Open(inside); }, testing::ThrowsMessage<Error>(HasSubstr("overwritten")));
    EXPECT_EQ(ReadFile(inside), TrackOfDays(days));
    EXPECT_THAT(FolderContents(stored), IsEmpty());
    EXPECT_THAT(workspace.history.rows(), IsEmpty());
  }

  const fs::path file = OnLogger("other.pvx", TrackOfDays(1));
  // A plain file where the folder should be. This works only because the refused opens above have
  // not created the folder.
  folder.Write("program/PVX", "in the way");
  EXPECT_THAT([&] { Open(file); }, testing::ThrowsMessage<Error>(HasSubstr("PVX directory")));

  const FileFaults faults(program, FileFaults::FullDisk());
  // Without an import, the first thing to fail is the output in the program folder. A track whose
  // files could not be written must not count as open.
  EXPECT_THROW(OpenTrackFile(workspace, {file, TrackIntake::kAsItIs}), FileError);
  EXPECT_FALSE(track);
}

TEST_F(OpenTrackFileTest, OfflineOnlyTheOpenTrackOpensAgain) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(1));
  ASSERT_TRUE(Open(file));
  workspace.online = false;
  // The file is the one already open, but offline even that cannot be opened as a new choice. No
  // message comes of it, as the list checked further down shows.
  EXPECT_FALSE(Open(file));

  view.maps.clear();
  EXPECT_TRUE(ReopenTrack(workspace, /*quiet_regenerate=*/true));
  EXPECT_THAT(view.maps, IsEmpty());
  // The one question dates from the first open; the quiet reload neither asks again nor shows a
  // map.
  EXPECT_EQ(prompts.questions.size(), 1U);

  fs::remove(file);
  EXPECT_FALSE(ReopenTrack(workspace));
  EXPECT_THAT(prompts.messages, ElementsAre("No File to Transfer !"));

  ClearTrack(workspace);
  EXPECT_FALSE(track || FileExists(program / "trip.txt"));
}

TEST_F(OpenTrackFileTest, TimesAreShownInTheChosenZoneOnlyWhenThatIsTicked) {
  const fs::path file = OnLogger("trip.pvx", TrackOfDays(1));
  // The expected shifts fit the bias of the chosen row plus the second value here: -5h + 1h = -4h,
  // and further down 8h 45min + 0.
  clock.zone = {1h, 1h};
  workspace.options.photo_zone_row = FindPcZoneRow(-5h);
  EXPECT_EQ(LoadTrack(workspace, file).time_shift, 0h);
  workspace.options.use_photo_time_zone = true;
  EXPECT_EQ(LoadTrack(workspace, file).time_shift, -4h);

  clock.zone = {8h + 45min, 0min};
  workspace.options.photo_zone_row = FindPcZoneRow(clock.zone.standard);
  EXPECT_EQ(LoadTrack(workspace, file).time_shift, 8h + 45min);
}

TEST(LoadTrack, EachLayoutThinsItsOwnWay) {
  struct Rows {
    LayoutMode layout;
    size_t ordinary;
    size_t with_photo;
  };
  // The walk has 4000 points, and fast loading keeps about one in four. The photo layout thins at
  // once, the other two only when the track is reloaded.
  for (const Rows& rows :
       {Rows{LayoutMode::kPhotos, 1002, 1003}, Rows{LayoutMode::kMapOnly, 4000, 1001},
        Rows{LayoutMode::kTrackOnly, 4000, 1001}}) {
    TestWorkspace test({.layout_mode = rows.layout});
    // Must be set before the track opens, since the points are thinned while it loads.
    test.workspace.options.loading_speed = LoadingSpeed::kFast;
    TrackBuilder builder = TrackBuilder().Start().Walk(3999, 1, {0.0001, 0});
    ASSERT_TRUE(OpenTrackFile(test.workspace, {test.folder.Write("a.pvx", builder.bytes())}));
    const std::optional<OpenTrack>& track = test.workspace.trip.track;
    EXPECT_EQ(track->points.size(), rows.ordinary);
    EXPECT_EQ(EveryTrackPoint(test.workspace).size(), 4000U);
    EXPECT_EQ(track->statistics.distance_total, 44505);  // every layout measures the whole walk
    // Asks for row 5 to be kept for a photo. In the photo layout it is one more point, 1003
    // instead of 1002.
    ReloadTrackKeeping(test.workspace, {5});
    EXPECT_EQ(track->points.size(), rows.with_photo);
  }
}

TEST(LoadTrack, TheTrackOnlyLayoutImportsAFileOnce) {
  TestWorkspace test({.layout_mode = LayoutMode::kTrackOnly});
  const fs::path file = test.folder.Write("trip.pvx", TrackOfDays(2));
  ASSERT_TRUE(OpenTrackFile(test.workspace, {file}));
  test.view.offered_tracks.clear();
  ASSERT_TRUE(OpenTrackFile(test.workspace, {file}));
  // Still the first job: the second open shows the chooser from what is stored, without another
  // import. The three entries are the whole file and its two days.
  EXPECT_EQ(test.workspace.history.rows().front().job, "1");
  EXPECT_EQ(test.view.offered_tracks.size(), 3U);
  EXPECT_THAT(test.prompts.questions, IsEmpty());
}

TEST(VelarionBench, OpensTheSampleAndFailsOnABadFile) {
  const TempFolder data;
  const auto open = [&](const fs::path& file) {
    // Runs the program through env, which points its data folder into the temporary one, so the
    // user's own history is not touched.
    return RunProgram("env", {"XDG_DATA_HOME=" + data.path().native(),
                              Folders::OfUser().shipped / "velarion-bench", "open", file});
  };
  EXPECT_EQ(open(SourceTree() / "samples/north-coast.pvx").exit_code, 0);
  EXPECT_THAT(ReadFile(data / "velarion-ap/PhotoRecord.csv"),
              HasSubstr("north-coast_20240505.PVX"));

  // A bad file has to show in the exit code and on the error stream, since no window can tell of
  // it here.
  const ProgramResult failed = open(data.Write("empty.pvx", ""));
  EXPECT_EQ(failed.exit_code, 1);
  EXPECT_THAT(failed.errors, HasSubstr("No file to transfer"));
}

}  // namespace
}  // namespace velarion
