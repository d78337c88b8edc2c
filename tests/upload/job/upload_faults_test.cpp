/*
 * Runs whole uploads against the local service while a relay breaks one chosen FTP command or HTTP
 * request, then checks what the user was asked and told, which commands were sent and whether the
 * trip was published. A rule or strike is set before Run, whose argument holds the user's answers
 * in order. Files of the trip and the registration requests are guarded by a question: yes repeats
 * the failed step, no ends the job. Creating folders, listing and storing logos have a single
 * attempt and end in a message. The later fixtures repeat this for an upload resumed from its
 * records and for a machine without a network.
 */
#include <fmt/core.h>

#include <atomic>

#include "base/file_replacement.h"
#include "base/files.h"
#include "job_fixture.h"
#include "upload/job/resume_records.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// 1 + 5 + 2 * 3 + 1. The loops below break each of these in turn, so a new file in the upload has
// to be counted here.
constexpr int kGuardedTransfers = 13;  // track text, five pages, two photos thrice, thumbnail
// The two logos with a link, in slots 1 and 3, are stored outside the guard.
constexpr int kAllTransfers = kGuardedTransfers + 2;
constexpr int kRegistrationRequests = 7;  // three lookups, the map record, its id, two stories
constexpr const char* kDiscontinued = "Transaction discontinued !!";
// The FTP user names, in the order in which an upload turns to them; a resume uses the second from
// its first login on.
constexpr const char* kFirst = "upload";
constexpr const char* kSecond = "fnaqvjjcyt";

FtpFault Reply(const char* line) { return {FtpFault::kReply, line}; }

using UploadFaults = JobFixture;

TEST_F(UploadFaults, YesAfterADroppedConnectionGoesOnWithTheSameFile) {
  for (int n = 1; n <= kGuardedTransfers; ++n) {
    SCOPED_TRACE(n);
    ftp.SetRule(FtpRelay::At("STOR", {FtpFault::kHangUp}, n));
    ExpectPublished(Run({true}));
    EXPECT_THAT(test.prompts.questions, ElementsAre(HasSubstr("The server may be too busy.")));
    // The broken file is sent twice and the others once: 15 + 1.
    EXPECT_THAT(ftp.Arguments("STOR"), SizeIs(kAllTransfers + 1));
    // The account of the login after the break depends on the file: after transfers 1, 2 and 13 it
    // is the second one, after 3 to 12 the first one again.
    const bool second = n <= 2 || n == kGuardedTransfers;
    EXPECT_THAT(ftp.Arguments("USER"), ElementsAre(kFirst, second ? kSecond : kFirst));
  }
}

TEST_F(UploadFaults, NoAfterADroppedConnectionRegistersNothing) {
  for (int n = 1; n <= kGuardedTransfers; ++n) {
    ftp.SetRule(FtpRelay::At("STOR", {FtpFault::kHangUp}, n));
    const UploadResult result = Run();
    ExpectStopped(result, {kDiscontinued});
    // Here the form stays open, unlike after a failed request, which closes it.
    EXPECT_FALSE(result.transfer_failed || result.close_form);
    // Nothing is stored after the broken transfer, the logos included.
    EXPECT_THAT(ftp.Arguments("STOR"), SizeIs(n));
  }
  EXPECT_THAT(http.Posts(), IsEmpty());
}

TEST_F(UploadFaults, AStallIsCutAndAskedAbout) {
  // Off the whole seconds on which libcurl reports progress while it waits for the server to
  // confirm a transfer.
  stall_limit = 2500ms;
  // Set by the rule while the job runs and read once the job has ended.
  std::atomic<std::chrono::steady_clock::time_point> stalled;
  ftp.SetRule([&, stall = FtpRelay::At("STOR", {FtpFault::kEndlessData})](
                  const std::string& command) mutable {
    const FtpFault fault = stall(command);
    // The rule sees each command, but only the struck one sets the time.
    if (fault.kind != FtpFault::kNone) stalled = std::chrono::steady_clock::now();
    return fault;
  });
  ExpectPublished(Run({true}));
  // After a stall the first account is kept, although a hang-up in the same transfer leads to the
  // second.
  EXPECT_THAT(ftp.Arguments("USER"), ElementsAre(kFirst, kFirst));
  ASSERT_THAT(test.prompts.asked_at, SizeIs(1));
  const auto waited = test.prompts.asked_at.front() - stalled.load();
  EXPECT_GE(waited, stall_limit);
  // The question must come between 2500 and 2750 ms after the stall began: not before the limit,
  // and soon after it.
  EXPECT_LT(waited, stall_limit + 250ms);

  ftp.SetRule(FtpRelay::At("STOR", {FtpFault::kSilence}));
  const UploadResult result = Run();
  ExpectStopped(result, {kDiscontinued});
  // A stall counts as a failed transfer, while a dropped connection that is answered with no does
  // not.
  EXPECT_TRUE(result.transfer_failed);
}

TEST_F(UploadFaults, ASlowButLiveTransferIsNeverCut) {
  struct Case {
    FtpFault::Kind slow;
    int stores;  // from the first on
    size_t track_text;
    std::chrono::milliseconds limit;
  };
  // Blocks of 16 KB a tenth of a second apart, under a limit of ten times that pause, so that a
  // busy machine does not cut them either; and 1 KiB a second for a track text that the kernel
  // takes at once, under a limit above the time in which the relay passes on what it holds.
  for (const auto& [slow, stores, size, limit] :
       {Case{FtpFault::kSlowData, kAllTransfers, 600'000, 1s},
        {FtpFault::kTrickle, 1, 12 << 10, 3s}}) {
    SCOPED_TRACE(slow);
    stall_limit = limit;
    ReplaceFile(upload.trip.track_text, std::string(size, '1'));
    ftp.SetRule(FtpRelay::At("STOR", {slow}, 1, stores));
    const auto start = std::chrono::steady_clock::now();
    ExpectPublished(Run());
    // Proves that the run was slow enough to matter: a limit on the whole time, instead of on the
    // time without progress, would have cut it.
    EXPECT_GT(std::chrono::steady_clock::now() - start, 3 * stall_limit);
    EXPECT_THAT(test.prompts.questions, IsEmpty());
    EXPECT_THAT(ftp.Arguments("STOR"), SizeIs(kAllTransfers));
  }
}

TEST_F(UploadFaults, AnUnconfirmedFileIsStoredThriceBeforeTheQuestion) {
  struct Case {
    const char* command;
    FtpFault fault;
  };
  // Ways in which the stored size goes unconfirmed: refused, zero, not a number, no reply at all,
  // and a file that arrived short.
  for (const auto& [command, fault] : {Case{"SIZE 2.JPG", Reply("550 No such file")},
                                       {"SIZE 2.JPG", Reply("213 0")},
                                       {"SIZE 2.JPG", Reply("213 many")},
                                       {"SIZE 2.JPG", {FtpFault::kHangUp}},
                                       {"STOR 2.JPG", {FtpFault::kShortData}}}) {
    // Three stores make a round, and a failed round ends in the question. Two failures are mended
    // without asking; five give one question after the third, then two more failures before the
    // sixth store holds; six give two questions.
    for (const int times : {2, 5, 6}) {
      SCOPED_TRACE(fmt::format("{} {} {}", command, fault.reply, times));
      ftp.SetRule(FtpRelay::At(command, fault, 1, times));
      ExpectPublished(Run({true, true}));
      EXPECT_THAT(test.prompts.questions, SizeIs(times / 3));
      // Each failure costs one more store, whether or not it led to a question.
      EXPECT_THAT(ftp.Arguments("STOR"), SizeIs(kAllTransfers + times));
    }
  }
}

TEST_F(UploadFaults, ARefusedFolderIsAFailedAttempt) {
  for (const char* change : {"CWD www//alice/2024", "CWD www//alice/../images"}) {
    // Refused twice, so two questions. The folder is changed before the file is sent, which is why
    // no store is added.
    ftp.SetRule(FtpRelay::At(change, Reply("550 Not yours"), 1, 2));
    ExpectPublished(Run({true, true}));
    EXPECT_THAT(test.prompts.questions, SizeIs(2));
    EXPECT_THAT(ftp.Arguments("STOR"), SizeIs(kAllTransfers));
  }
}

TEST_F(UploadFaults, ARefusedLoginEndsTheJob) {
  ftp.SetRule(FtpRelay::At("PASS", Reply("530 No")));
  // The yes is there to be ignored: a refused login asks nothing.
  ExpectStopped(Run({true}), {"Please link again!!"});

  // Drops the connection at the first photo and refuses the second login, the one that follows the
  // yes. The message differs from that of a refused first login, and the second yes is not used.
  ftp.SetRule([refuse = FtpRelay::At("PASS", Reply("530 No"), 2)](const std::string& command) {
    return command == "STOR 1.JPG" ? FtpFault{FtpFault::kHangUp} : refuse(command);
  });
  ExpectStopped(Run({true, true}),
                {"Error to link again!! Please find a place with better internet signal."});
  EXPECT_THAT(test.prompts.questions, SizeIs(1));
}

TEST_F(UploadFaults, FoldersTheListingAndLogosHaveOneAttempt) {
  // The logo is 1.jpg in small letters; the photo 1.JPG does not match the rule.
  for (const char* command : {"CWD www//alice", "MKD 2024", "STOR 1.jpg"}) {
    SCOPED_TRACE(command);
    ftp.SetRule(FtpRelay::At(command, Reply("553 No")));
    const UploadResult result = Run({true});
    ASSERT_THAT(test.prompts.messages, ElementsAre(HasSubstr("www//alice")));
    // The full text depends on the server's reply, so only the folder in it is checked above, and
    // the messages are passed in as their own expectation.
    ExpectStopped(result, test.prompts.messages);
    EXPECT_THAT(test.prompts.questions, IsEmpty());
  }
  EXPECT_THAT(http.Posts(), IsEmpty());
}

// A refused listing cannot tell which numbers the logos of earlier trips have taken. The names
// alone do; without them the upload ends before it stores anything.
TEST_F(UploadFaults, NoRefusedListingHasTheLogoOfAnEarlierTripWrittenOver) {
  const std::filesystem::path logos = www / "alice/LOGO";
  EnsureFolder(logos);
  ReplaceFile(logos / "1.jpg", "earlier");
  ReplaceFile(logos / "2.jpg", "earlier");
  // The three ways of listing. The detailed ones leave NLST working, which gives the names alone.
  const std::vector<std::string> every = {"LIST *", "LIST", "NLST"};
  const std::vector<std::string> detailed = {"LIST *", "LIST"};
  struct Case {
    std::vector<std::string> refused;
    const char* reply;
  };
  for (const auto& [refused, reply] : {Case{every, "550 No such file"},
                                       {every, "450 No files found"},
                                       {detailed, "550 No such file"},
                                       {detailed, "450 No files found"},
                                       {detailed, "502 Command not implemented"}}) {
    SCOPED_TRACE(fmt::format("{} {}", refused.back(), reply));
    // Counted in each round, because a published one adds two logos: the folder holds 2, 2, 2, 4
    // and 6 before the five cases.
    const size_t earlier = FolderContents(logos).size();
    ftp.SetRule(FtpRelay::Each(refused, Reply(reply)));
    const UploadResult result = Run({true});
    if (refused == every) {
      ASSERT_THAT(test.prompts.messages,
                  ElementsAre(AllOf(HasSubstr("/www//alice/LOGO/: "), HasSubstr(reply))));
      ExpectStopped(result, test.prompts.messages);
      EXPECT_THAT(test.prompts.questions, IsEmpty());
      EXPECT_THAT(ftp.Arguments("STOR"), IsEmpty());
      EXPECT_THAT(http.Posts(), IsEmpty());
    } else {
      ExpectPublished(result);
      EXPECT_EQ(FolderContents(logos).size(), earlier + 2);
    }
    EXPECT_EQ(ReadFile(logos / "1.jpg"), "earlier");
    EXPECT_EQ(ReadFile(logos / "2.jpg"), "earlier");
  }
}

TEST_F(UploadFaults, YesAfterAFailedRequestRepeatsThatRequestAlone) {
  for (const HttpFault fault : {HttpFault::kServerError, HttpFault::kLostReply}) {
    for (int n = 1; n <= kRegistrationRequests; ++n) {
      SCOPED_TRACE(n);
      http.Strike(n, fault);
      // Even when only the reply was lost, the repeated request must leave one set of records.
      ExpectPublished(Run({true}));
      EXPECT_THAT(test.prompts.questions, SizeIs(1));
      const std::vector<HttpRelay::Post> posts = http.Posts();
      // The seven requests, the repeated one, and two more at the end: the second id and the feed.
      ASSERT_THAT(posts, SizeIs(kRegistrationRequests + 3));
      // The failed request and its repetition follow each other with the same body, so none of the
      // earlier requests is sent again.
      EXPECT_EQ(posts[n - 1].body, posts[n].body);
    }
  }
}

TEST_F(UploadFaults, NoAfterAFailedRequestClosesTheFormWithItsEntries) {
  // The silent fourth request ends only at this limit; the fixture's own is a minute.
  stall_limit = 2s;
  for (const auto& [n, fault] : {std::pair(2, HttpFault::kEmptyReply), {4, HttpFault::kSilence}}) {
    http.Strike(n, fault);
    const UploadResult result = Run();
    ExpectStopped(result, {"Transaction discontinued."});
    EXPECT_TRUE(result.transfer_failed && result.close_form);
  }
}

TEST_F(UploadFaults, TheSmallCategoryTheSecondIdAndTheFeedMayFail) {
  // The third lookup finds the small category. Without it the map record, the fourth request,
  // carries 0 in its place.
  http.Strike(3, HttpFault::kEmptyReply);
  // No answers are given, so the upload has to go through without a yes.
  ExpectPublished(Run());
  EXPECT_THAT(http.Posts()[3].body, HasSubstr("&small_class1=0&"));
  for (const int n : {kRegistrationRequests + 1, kRegistrationRequests + 2}) {
    http.Strike(n, HttpFault::kServerError);
    ExpectPublished(Run());
    // The page of the new trip is opened even so; its id equals the number of trips published so
    // far.
    EXPECT_THAT(test.launcher.opened,
                ElementsAre(HasSubstr(fmt::format("&mid={}&", trips_published))));
  }
}

TEST_F(UploadFaults, ClosingTheFormEndsTheJobWithoutAWord) {
  // Closes the form in the middle of the job and then goes silent. The job has to notice the
  // closing by itself, as no reply will wake it.
  ftp.SetRule([this](const std::string& command) {
    if (command == "STOR 2.JPG") view.closing = true;
    return FtpFault{view.closing ? FtpFault::kSilence : FtpFault::kNone};
  });
  ExpectStopped(Run({true}), {});
  EXPECT_THAT(test.prompts.questions, IsEmpty());
}

// A resume goes by the same rules, with the second account at every login.
struct ResumeFaults : JobFixture {
  // What each attempt that fails once leads to: the stores that it adds.
  struct Case {
    // Struck during a resume; apart from this rule the run meets no fault.
    FtpRelay::Rule rule;
    size_t extra_stores;
  };
  static std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (int n = 1; n <= kGuardedTransfers; ++n) {
      cases.push_back({FtpRelay::At("STOR", {FtpFault::kHangUp}, n), 1});
    }
    cases.push_back({FtpRelay::At("STOR 2-1.JPG", {FtpFault::kSilence}), 1});
    // Three empty sizes use up one round, so this too leads to a single question, after three more
    // stores.
    cases.push_back({FtpRelay::At("SIZE 1-2.JPG", Reply("213 0"), 1, 3), 3});
    // Refused before a file is sent, hence no more stores.
    cases.push_back({FtpRelay::At("CWD www//alice/2024", Reply("550 Not yours")), 0});
    return cases;
  }

  // From the records of an upload that was broken off.
  UploadResult Resume(std::deque<bool> answers = {}) {
    // The order matters: the files and records must exist before the form takes the trip from
    // them, and the run comes last. Repeating it in each call gives the cases in a loop the same
    // start.
    WriteSampleFiles(upload);
    SaveResumeRecords(program, {upload.trip, upload.entries}, test.workspace.formats);
    UseResumeRecords();
    return Run(std::move(answers));
  }

  ResumeFaults() { stall_limit = 4s; }  // well above a busy machine's pauses
};

TEST_F(ResumeFaults, YesAfterAFailedAttemptEndsInOneTrip) {
  for (const auto& [rule, extra_stores] : Cases()) {
    SCOPED_TRACE(trips_published);
    ftp.SetRule(rule);
    ExpectPublished(Resume({true}));
    EXPECT_THAT(test.prompts.questions, ElementsAre(HasSubstr("The server may be too busy.")));
    EXPECT_THAT(ftp.Arguments("STOR"), SizeIs(kAllTransfers + extra_stores));
    // Both the first login and the one after the failure use the second account, whichever
    // transfer was struck.
    EXPECT_THAT(ftp.Arguments("USER"), ElementsAre(kSecond, kSecond));
  }
}

TEST_F(ResumeFaults, NoAfterAFailedAttemptKeepsTheRecordsAndGivesTheFormBack) {
  for (const auto& [rule, extra_stores] : Cases()) {
    ftp.SetRule(rule);
    const UploadResult result = Resume();
    ExpectStopped(result, {kDiscontinued});
    // The user gets the form back and can try again, as after a dropped connection in a first
    // upload.
    EXPECT_FALSE(result.close_form);
  }
  EXPECT_THAT(http.Posts(), IsEmpty());
}

TEST_F(ResumeFaults, AFailedRequestIsRepeatedAloneOrGivenUp) {
  for (int n = 1; n <= kRegistrationRequests; ++n) {
    SCOPED_TRACE(n);
    http.Strike(n, HttpFault::kServerError);
    ExpectPublished(Resume({true}));
    const std::vector<HttpRelay::Post> posts = http.Posts();
    // One less than twice over: seven requests and the repeated one. The second id and the feed of
    // a first upload are not asked for here.
    ASSERT_THAT(posts, SizeIs(kRegistrationRequests + 1));
    EXPECT_EQ(posts[n - 1].body, posts[n].body);
  }
  // The fourth request is the map record; a no closes the form just as in a first upload.
  http.Strike(4, HttpFault::kLostReply);
  const UploadResult result = Resume();
  ExpectStopped(result, {"Transaction discontinued."});
  EXPECT_TRUE(result.transfer_failed && result.close_form);
}

struct UploadWithoutNetwork : JobFixture {
  // The setting goes through the base constructor because it must be known before the service
  // member is built.
  UploadWithoutNetwork() : JobFixture(fmt::format("EchoPort={}\n", kRefusingPort)) {}
};

TEST_F(UploadWithoutNetwork, SaysSoAndAsksNothing) {
  ftp.SetRule(FtpRelay::At("PASS", Reply("530 No")));
  // The same refusal reads "Please link again!!" when the network is there.
  ExpectStopped(Run({true}), {"No internet"});
  http.Strike(1, HttpFault::kServerError);
  // A failed request is not asked about either: two messages appear, the second in the wording of
  // a stopped transfer.
  ExpectStopped(Run({true}), {"No internet", kDiscontinued});
}

}  // namespace
}  // namespace velarion
