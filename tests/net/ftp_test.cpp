#include "net/ftp.h"

#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <tuple>

#include "base/files.h"
#include "support/ftp_relay.h"
#include "support/local_service.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

struct Ftp : testing::Test {
  Ftp() { client.Connect(account); }

  FtpServer Server(std::chrono::milliseconds patience) {
    return {"127.0.0.1", relay.port(), patience, [this] { return cancelled.load(); }};
  }

  LocalService service;
  const std::filesystem::path root = service.data() / "ftp";
  const Account account = service.Settings().upload_ftp;
  FtpRelay relay{service.ftp_port()};
  std::atomic<bool> cancelled = false;
  FtpClient client{Server(60s)};
};

TEST_F(Ftp, StoresBytesAsTheyAreInTheNamedFolderOverOneLogin) {
  const std::string bytes("a\r\nb\n\0\xff", 7);
  EXPECT_TRUE(client.MakeFolder("", "www//50% a;b"));
  EXPECT_FALSE(client.MakeFolder("www", "50% a;b"));
  EXPECT_THAT(client.List("www//50% a;b"), IsEmpty());
  client.Store("www//50% a;b", "x?#%41;type=a", bytes);
  client.Store("www//50% a;b/../images", "empty", "");

  EXPECT_EQ(FolderContents(root),
            (std::map<std::string, std::string>{{"www/50% a;b/x?#%41;type=a", bytes},
                                                {"www/images/empty", ""}}));
  EXPECT_EQ(client.Size("www//50% a;b", "x?#%41;type=a"), 7);
  EXPECT_EQ(client.Size("www/images", "empty"), 0);
  EXPECT_EQ(client.Size("www/images", "missing"), std::nullopt);
  EXPECT_THAT(client.List("www/images"), ElementsAre(EndsWith(" empty")));
  EXPECT_THAT(relay.Arguments("USER"), ElementsAre("upload"));
  EXPECT_THAT(relay.Arguments("CWD"), testing::Contains("www//50% a;b"));
}

TEST_F(Ftp, KeepsTheFirstLineOfTheSystemDescription) {
  for (const auto& [reply, description] : {std::pair("215  Windows_NT", " Windows_NT"),
                                           {"215-UNIX\r\n200 lines\r\n215 End", "UNIX"},
                                           {"500 What?", ""}}) {
    relay.SetRule(FtpRelay::At("SYST", {FtpFault::kReply, reply}));
    client.Connect(account);
    EXPECT_EQ(client.system_description(), description);
  }
}

// A server that does not expand patterns refuses "LIST *" however full the folder is, and some
// know no detailed listing at all. Neither may pass for an empty folder.
TEST_F(Ftp, ListsTheFolderItselfOrItsNamesWhenAListingIsRefused) {
  ASSERT_TRUE(client.MakeFolder("www", "LOGO"));
  ASSERT_TRUE(client.MakeFolder("www", "empty"));
  client.Store("www/LOGO", "1.jpg", "x");
  client.Store("www/LOGO", "2.jpg", "x");
  for (const auto& [refused, reply, names] :
       {std::tuple(std::vector<std::string>{"LIST *"}, "450 No files found", " 1.jpg"),
        {{"LIST *"}, "550 No such file", " 1.jpg"},
        {{"LIST *", "LIST"}, "450 No files found", "1.jpg"},
        {{"LIST *", "LIST"}, "550 No such file", "1.jpg"},
        {{"LIST *", "LIST"}, "502 Command not implemented", "1.jpg"}}) {
    SCOPED_TRACE(testing::PrintToString(refused) + reply);
    relay.SetRule(FtpRelay::Each(refused, {FtpFault::kReply, reply}));
    const std::vector<std::string> lines = client.List("www/LOGO");
    EXPECT_THAT(lines, testing::UnorderedElementsAre(EndsWith(names), EndsWith("2.jpg")));
    EXPECT_THAT(client.List("www/empty"), IsEmpty());
    EXPECT_THROW(client.List("www/nobody"), NetworkError);
  }
}

TEST_F(Ftp, ARefusalOfEveryListingIsAnErrorThatNamesTheFolderAndTheRefusal) {
  ASSERT_TRUE(client.MakeFolder("www", "LOGO"));
  for (const char* reply : {"450 No files found", "550 No such file"}) {
    relay.SetRule(FtpRelay::Each({"LIST *", "LIST", "NLST"}, {FtpFault::kReply, reply}));
    EXPECT_THAT([&] { client.List("www/LOGO"); },
                ThrowsMessage<NetworkError>(
                    AllOf(HasSubstr("/www/LOGO/: "), HasSubstr(fmt::format("NLST: {}", reply)))));
  }
  // A listing that fails in another way names its command too.
  relay.SetRule(FtpRelay::At("LIST *", {FtpFault::kReply, "226 Nothing to send"}));
  EXPECT_THAT([&] { client.List("www/LOGO"); },
              ThrowsMessage<NetworkError>(HasSubstr("/www/LOGO/: LIST *: ")));
}

TEST_F(Ftp, StoresNothingWhereItShouldNot) {
  EXPECT_THROW(client.Store("www/nobody", "a", "x"), NetworkError);
  EXPECT_THROW(client.Store("www/nobody", "a", "x"), NetworkError);
  client.Disconnect();
  EXPECT_THROW(client.Store("www", "a", "x"), NetworkError);
  EXPECT_THAT(relay.Arguments("STOR"), IsEmpty());
}

// A line break would end the command early and send the rest as another one.
TEST_F(Ftp, RefusesLineBreaksAndNulInEveryArgument) {
  for (const std::string& bad : {std::string("a\r\nMKD b"), std::string("a\nMKD b"),
                                 std::string("a\rMKD b"), std::string("a\0MKD b", 7)}) {
    SCOPED_TRACE(testing::PrintToString(bad));
    EXPECT_THROW(client.Store("www", bad, "x"), NetworkError);
    EXPECT_THROW(client.Store("www/" + bad, "a", "x"), NetworkError);
    EXPECT_THROW(std::ignore = client.MakeFolder("www", bad), NetworkError);
    EXPECT_THROW(client.List(bad), NetworkError);
    EXPECT_THROW(std::ignore = client.Size("www", bad), NetworkError);
    EXPECT_THROW(client.Connect({bad, account.password}), NetworkError);
    EXPECT_THROW(client.Connect({account.user, bad}), NetworkError);
    client.Connect(account);
  }
  EXPECT_THAT(relay.Arguments("STOR"), IsEmpty());
  EXPECT_THAT(relay.Arguments("MKD"), IsEmpty());
  EXPECT_THAT(relay.Arguments("SIZE"), IsEmpty());
  EXPECT_THAT(relay.Arguments("USER"), testing::Each("upload"));
}

TEST_F(Ftp, TheServiceChecksLoginsAndKeepsToItsTree) {
  client.Store("../..", "escaped", "x");
  EXPECT_TRUE(FileExists(root / "escaped"));
  for (const Account& wrong : {Account{"upload", "guessed"}, {"anonymous", "guessed"}}) {
    EXPECT_THAT([&] { client.Connect(wrong); },
                ThrowsMessage<NetworkError>(Not(HasSubstr("guessed"))));
    EXPECT_FALSE(client.IsConnected());
  }
}

// Progress is a byte that the server has taken, not one that the kernel holds for it. A stall is
// cut within a fifth of a second of the patience after the last such byte, also while libcurl
// waits for the reply that ends a transfer, where it reports progress only once a second.
TEST_F(Ftp, CutsAStallButNotASlowTransfer) {
  // Above the two seconds in which the relay passes on what it holds when the last byte of a
  // trickle is in.
  const auto patience = 3s;
  FtpClient impatient(Server(patience));
  impatient.Connect(account);
  // Each takes twice the patience. The kernel takes all of the small file at once.
  const std::string large(1'000'000, 'x');
  const std::string small(6 << 10, 'x');
  for (const auto& [slow, bytes] :
       {std::pair(FtpFault::kSlowData, large), {FtpFault::kTrickle, small}}) {
    SCOPED_TRACE(slow);
    relay.SetRule(FtpRelay::At("STOR", {slow}));
    EXPECT_NO_THROW(impatient.Store("www", "slow", bytes));
    EXPECT_EQ(impatient.Size("www", "slow"), bytes.size());
  }

  for (const FtpFault::Kind stall :
       {FtpFault::kSilence, FtpFault::kEndlessData, FtpFault::kStopsTaking}) {
    SCOPED_TRACE(stall);
    relay.SetRule(FtpRelay::At("STOR", {stall}));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(impatient.Store("www", "stalled", small), FtpStall);
    const auto waited = std::chrono::steady_clock::now() - std::max(start, relay.LastTaken());
    EXPECT_GE(waited, patience);
    EXPECT_LT(waited, patience + 200ms);

    impatient.Store("www", "after", "x");  // over a new login, as the cut one is gone
    EXPECT_EQ(impatient.Size("www", "after"), 1);
    EXPECT_THAT(relay.Arguments("USER"), ElementsAre("upload"));
  }

  // What a reset connection held never arrives, so it is an error at once, and no stall.
  relay.SetRule(FtpRelay::At("STOR", {FtpFault::kReset}));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THAT([&] { impatient.Store("www", "reset", small); },
              ThrowsMessage<NetworkError>(Not(HasSubstr("does not answer"))));
  EXPECT_LT(std::chrono::steady_clock::now() - start, patience);

  // A listing that stalls says which.
  relay.SetRule(FtpRelay::At("LIST", {FtpFault::kSilence}));
  EXPECT_THAT([&] { impatient.List("www"); },
              ThrowsMessage<FtpStall>(HasSubstr("/www/: LIST *: The server does not answer")));
}

TEST_F(Ftp, CanBeCancelledWhileItWaits) {
  relay.SetRule([this](const std::string& command) {
    if (command.starts_with("STOR")) cancelled = true;
    return FtpFault{cancelled ? FtpFault::kSilence : FtpFault::kNone};
  });
  EXPECT_THAT([&] { client.Store("www", "a", "x"); },
              ThrowsMessage<NetworkError>(HasSubstr("aborted")));
}

}  // namespace
}  // namespace velarion
