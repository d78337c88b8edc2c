#include "net/ftp.h"

#include <gmock/gmock.h>

#include <atomic>

#include "base/files.h"
#include "support/ftp_relay.h"
#include "support/local_service.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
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

TEST_F(Ftp, ARefusedListingIsEmptyButARefusedFolderIsAnError) {
  for (const char* reply : {"450 No files found", "550 No such file"}) {
    relay.SetRule(FtpRelay::At("LIST", {FtpFault::kReply, reply}, 1, 2));  // with and without "*"
    EXPECT_THAT(client.List("www"), IsEmpty());
  }
  EXPECT_THROW(client.List("www/nobody"), NetworkError);
}

// A server that does not expand patterns refuses "LIST *" however full the folder is.
TEST_F(Ftp, ListsTheFolderItselfWhenThePatternIsRefused) {
  ASSERT_TRUE(client.MakeFolder("www", "LOGO"));
  ASSERT_TRUE(client.MakeFolder("www", "empty"));
  client.Store("www/LOGO", "1.jpg", "x");
  client.Store("www/LOGO", "2.jpg", "x");
  for (const char* reply : {"450 No files found", "550 No such file"}) {
    SCOPED_TRACE(reply);
    relay.SetRule([reply](const std::string& command) {
      return command == "LIST *" ? FtpFault{FtpFault::kReply, reply} : FtpFault{};
    });
    EXPECT_THAT(client.List("www/LOGO"),
                testing::UnorderedElementsAre(EndsWith(" 1.jpg"), EndsWith(" 2.jpg")));
    EXPECT_THAT(client.List("www/empty"), IsEmpty());
    EXPECT_THROW(client.List("www/nobody"), NetworkError);
  }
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

// Within a tenth of a second of the patience, also while libcurl waits for the reply that ends a
// transfer, where it reports progress only once a second.
TEST_F(Ftp, CutsAStallButNotASlowTransfer) {
  const auto patience = 2500ms;
  FtpClient impatient(Server(patience));
  impatient.Connect(account);
  const std::string large(800'000, 'x');  // takes twice the patience
  relay.SetRule(FtpRelay::At("STOR", {FtpFault::kSlowData}));
  impatient.Store("www", "slow", large);
  EXPECT_EQ(impatient.Size("www", "slow"), large.size());

  for (const FtpFault::Kind stall : {FtpFault::kSilence, FtpFault::kEndlessData}) {
    SCOPED_TRACE(stall);
    relay.SetRule(FtpRelay::At("STOR", {stall}));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(impatient.Store("www", "stalled", "x"), FtpStall);
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, patience);
    EXPECT_LT(waited, patience + 250ms);

    impatient.Store("www", "after", "x");  // over a new login, as the cut one is gone
    EXPECT_EQ(impatient.Size("www", "after"), 1);
    EXPECT_THAT(relay.Arguments("USER"), ElementsAre("upload"));
  }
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
