/*
 * Signs accounts up at a local service, logs in to them and requests the lists the upload form
 * offers. The real request functions are used, so encoding and reply parsing are tested along the
 * way.
 */
#include "support/service_account.h"

#include <gmock/gmock.h>

#include "net/http.h"
#include "upload/account/service_lists.h"

namespace velarion {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(ServiceAccounts, SignUpThenLogInWithAnyPasswordWhichIsNeverStored) {
  const LocalService service;
  const ServicePages pages{service.Address(), std::chrono::minutes(1)};
  // Holds characters with a meaning of their own in a web address or in a reply split at commas
  // and quotes.
  const std::string password = "a b,\"c\"&d=é";

  EXPECT_EQ(SignUp(service, {"Alice", password}), (ServiceLogin{1, "Alice", password, 1}));

  // The ID is matched without regard to case, and the answer gives the spelling used at sign-up.
  EXPECT_EQ(RequestLogin(pages, {"alice", password}).login.value().user_id, "Alice");
  const LoginAnswer wrong = RequestLogin(pages, {"Alice", "wrong"});
  EXPECT_FALSE(wrong.login);
  // A wrong password is a regular answer, distinct from a request that failed, and it still
  // carries the expected version.
  EXPECT_FALSE(wrong.request_failed);
  EXPECT_EQ(wrong.expected_version, ProgramVersion());
  for (const auto& [name, bytes] : FolderContents(service.data())) {
    EXPECT_THAT(bytes, Not(HasSubstr(password))) << name;
  }

  // "ALICE" differs from the existing account by case alone. The password is long enough, so the
  // refusal is due to the ID.
  for (const char* id : {"ALICE", "images", "downloadfiles", "..", "a/b", "timer.html", ""}) {
    EXPECT_THROW(SignUp(service, {id, "long enough"}), NetworkError) << id;
  }
  EXPECT_THROW(SignUp(service, {"bob", "short"}), NetworkError);
}

TEST(ServiceAccounts, TheListsKeepNamesWithBlanksWhole) {
  const LocalService service;
  const ServicePages pages{service.Address(), std::chrono::minutes(1)};

  // Reply items are split at blanks outside quotes, so a name such as this one could fall apart in
  // two.
  EXPECT_THAT(RequestList(pages, ServiceList::kCities, ""), Contains("New Taipei"));
  EXPECT_THAT(RequestList(pages, ServiceList::kScenicSpots, "New Taipei"), Contains("Jiufen"));
  EXPECT_THAT(RequestList(pages, ServiceList::kScenicSpots, "Atlantis"), IsEmpty());
  EXPECT_EQ(RequestGroups(pages, true).back().name, "DEMO");
  // The flag adds a single group, DEMO, at the end of the list.
  EXPECT_EQ(RequestGroups(pages, false).size(), RequestGroups(pages, true).size() - 1);
}

}  // namespace
}  // namespace velarion
