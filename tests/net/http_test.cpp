/*
 * Runs Fetch against scripted servers inside the test process and checks that a bad reply turns
 * into a NetworkError that names the page but not its query. It also checks that a redirect is
 * followed on the server first asked and nowhere else.
 */
#include "net/http.h"

#include <gmock/gmock.h>

#include "support/scripted_server.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(Http, EveryBadReplyIsAnErrorThatHidesTheQuery) {
  const std::optional<std::string> replies[] = {
      std::nullopt,
      "",
      "no HTTP at all",
      ScriptedServer::Reply("gone", 404),
      "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut off",
      ScriptedServer::Reply(std::string(2000, 'x')),
      ScriptedServer::Reply("", 302, "Location: /login.php?pwd=secret\r\n"),
  };
  // Two entries depend on the limits in the request: nullopt stands for silence and is ended by
  // the patience of 300 ms, and the 2000-byte body is over the largest_reply of 1000.
  for (const auto& reply : replies) {
    const ScriptedServer server(ScriptedServer::Always(reply));
    const HttpRequest request{.address = server.Address("login.php?pwd=secret"),
                              .patience = 300ms,
                              .largest_reply = 1000};
    EXPECT_THAT([&] { Fetch(request); }, ThrowsMessage<NetworkError>(AllOf(
                                             HasSubstr("login.php"), Not(HasSubstr("secret")))))
        << reply.value_or("silence");
  }
}

TEST(Http, FollowsRedirectsOnlyOnTheSameServer) {
  const ScriptedServer other(ScriptedServer::Always(ScriptedServer::Reply("elsewhere")));
  std::string location;
  // The handler holds the location by reference, so each assignment below changes where the next
  // redirect leads.
  const ScriptedServer server([&](const std::string& request) {
    if (request.starts_with("GET /moved")) return ScriptedServer::Reply("here");
    return ScriptedServer::Reply("", 302, "Location: " + location + "\r\n");
  });

  location = "/moved";
  EXPECT_EQ(Fetch({.address = server.Address("near"), .post_body = ""}), "here");

  const std::string other_host = other.Host();
  // In the third address the part before the @ is user information, so it leads to the other
  // server although it begins with the right one.
  for (const std::string& elsewhere :
       {other.Address(), "https://" + server.Host() + "/moved",
        "http://" + server.Host() + "@" + other_host + "/moved", "ftp://" + other_host + "/"}) {
    location = elsewhere;
    EXPECT_THROW(Fetch({.address = server.Address("far?pwd=x")}), NetworkError) << elsewhere;
  }
  EXPECT_THAT(other.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace velarion
