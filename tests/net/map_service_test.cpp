/*
 * Starts the local service with its outside requests led to scripted servers and checks, from what
 * reaches them, what the service keeps, refuses and passes on. The answer and the recorded
 * requests are checked together, since a right answer alone does not show where it came from.
 */
#include <gmock/gmock.h>

#include "net/http.h"
#include "support/local_service.h"
#include "support/scripted_server.h"

namespace velarion {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

std::string Get(const LocalService& service, const std::string& path) {
  return Fetch({.address = service.Address(path), .patience = std::chrono::minutes(1)});
}

TEST(MapService, AsksForATileOnceAndNamesItself) {
  const ScriptedServer tiles(
      ScriptedServer::Always(ScriptedServer::Reply("tile", 200, "Content-Type: image/png\r\n")));
  const LocalService service({{"VELARION_STREETS_URL", tiles.Address("{z}/{x}/{y}.png")}});

  EXPECT_EQ(Get(service, "maps/tiles/streets/3/1/2"), "tile");
  EXPECT_EQ(Get(service, "maps/tiles/streets/3/1/2"), "tile");
  // At zoom 3 a side has 2^3 = 8 tiles, numbered 0 to 7, so column 8 does not exist. It must fail
  // without a request, as the single one expected below is for 3/1/2.
  EXPECT_THROW(Get(service, "maps/tiles/streets/3/8/2"), NetworkError);

  EXPECT_THAT(tiles.Requests(),
              ElementsAre(AllOf(HasSubstr("GET /3/1/2.png "), HasSubstr("User-Agent: Velarion"))));
  EXPECT_THAT(Get(service, "maps/api/js"),
              AllOf(HasSubstr("OpenStreetMap"), Not(HasSubstr("Esri"))));
}

TEST(MapService, KeepsNoBadAnswerAndLeavesAFailingServerAlone) {
  const ScriptedServer tiles([](const std::string& request) -> std::string {
    if (request.starts_with("GET /1"))
      return ScriptedServer::Reply("<p>Log in", 200, "Content-Type: text/html\r\n");
    if (request.starts_with("GET /2"))
      return "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 9\r\n\r\ncut";
    return ScriptedServer::Reply("", 503);
  });
  const LocalService service({{"VELARION_STREETS_URL", tiles.Address("{z}")}});

  for (const std::string zoom : {"1", "2", "3", "4"}) {
    EXPECT_EQ(Get(service, "maps/tiles/streets/" + zoom + "/0/0"), "") << zoom;
  }
  // Four tiles were asked for. The 503 for zoom 3 comes third, so the one left unasked is zoom 4.
  EXPECT_THAT(tiles.Requests(), SizeIs(3));
  EXPECT_FALSE(std::filesystem::exists(service.data() / "cache"));
}

TEST(MapService, AsksNoPublicServerWhenOffline) {
  // An outside https request would go through this proxy and be recorded, so an empty record shows
  // that none was tried.
  const ScriptedServer proxy(ScriptedServer::Always(ScriptedServer::Reply("", 502)));
  const LocalService service({{"https_proxy", proxy.Address()}});

  EXPECT_EQ(Get(service, "maps/tiles/imagery/0/0/0"), "");
  EXPECT_EQ(Get(service, "maps/geocode?address=Oslo"), "null\n");
  EXPECT_THAT(proxy.Requests(), IsEmpty());
}

}  // namespace
}  // namespace velarion
