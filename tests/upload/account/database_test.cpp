/*
 * Sends queries through QueryFirstColumn to a local database and checks the column it returns or
 * the NetworkError it throws.
 */
#include "upload/account/database.h"

#include <gmock/gmock.h>

#include "net/http.h"
#include "support/local_database.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

TEST(Database, BindsParametersAndReportsFailuresWithoutThePassword) {
  const LocalDatabase server(
      "CREATE TABLE place (name TEXT, land TEXT);\n"
      "INSERT INTO place VALUES ('台北', 'TW'), ('Cork', 'O''Land');");
  constexpr std::string_view kQuery = "SELECT name FROM place WHERE land = ?";

  EXPECT_THAT(QueryFirstColumn(server.settings(), kQuery, {"TW"}), ElementsAre("台北"));
  EXPECT_THAT(QueryFirstColumn(server.settings(), kQuery, {"O'Land"}), ElementsAre("Cork"));
  // Bound as a parameter, this is merely a land that no row has; pasted between quotes it would
  // make the condition true for every row.
  EXPECT_THAT(QueryFirstColumn(server.settings(), kQuery, {"' OR ''='"}), IsEmpty());
  // MAX over no rows still yields one row holding NULL, which is read as an empty string.
  EXPECT_THAT(QueryFirstColumn(server.settings(), "SELECT MAX(name) FROM place WHERE 0"),
              ElementsAre(""));
  EXPECT_THROW(QueryFirstColumn(server.settings(), "SELECT * FROM nowhere"), NetworkError);

  DatabaseSettings refused = server.settings();
  refused.account.password = "not-this-one";
  // Looking for just a part of the password also catches a message that quotes it whole.
  EXPECT_THAT([&] { QueryFirstColumn(refused, kQuery, {"TW"}); },
              ThrowsMessage<NetworkError>(AllOf(HasSubstr("denied"), Not(HasSubstr("this-one")))));
}

}  // namespace
}  // namespace velarion
