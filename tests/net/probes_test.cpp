/*
 * Checks the probes that tell whether the local service is up, against a real service started for
 * the test, and how its addresses are read from the settings. The service must be seen while it
 * runs and no longer after Stop, on the same port.
 */
#include "net/probes.h"

#include <gmock/gmock.h>

#include "net/http.h"

#include "base/settings_ini.h"
#include "support/local_service.h"
#include "support/run_program.h"
#include "support/scripted_server.h"
#include "support/source_tree.h"
#include "support/temp_folder.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

TEST(Probes, FindTheServiceOnlyWhileItRuns) {
  LocalService service;
  EXPECT_THAT(FetchTimePage(service.Settings(), 30s),
              testing::MatchesRegex("GT=20[0-9]{2}(\\.[0-9]{2}){5}\n"));
  EXPECT_TRUE(ProbeService(service.Settings(), 30s));
  EXPECT_TRUE(CanConnect("127.0.0.1", service.port(), 30s));
  EXPECT_FALSE(CanConnect("127.0.0.2", service.port(), 30s));

  service.Stop();
  EXPECT_FALSE(ProbeService(service.Settings(), 30s));
  EXPECT_FALSE(CanConnect("127.0.0.1", service.port(), 30s));
}

TEST(LocalService, AnswersWhereTheProgramsLinksLead) {
  const LocalService service;
  for (const char* path : {"webPage/support_FAQ.php", "apis/maps/signup.html"}) {
    EXPECT_THAT(Fetch({.address = service.Address(path), .patience = 30s}),
                testing::HasSubstr("</main>"))
        << path;
  }
}

// After the N come "ot" and nine digits, eleven characters, in the first text and only ten in the
// second. The third is long enough but has a small n.
TEST(Probes, NotCountsOnlyWithElevenCharactersAfterItsFirstLetter) {
  EXPECT_TRUE(IsRefusal("404 Not123456789"));
  EXPECT_FALSE(IsRefusal("404 Not12345678"));
  EXPECT_FALSE(IsRefusal("not found on this server"));
}

TEST(LocalService, NamesAPortThatIsTaken) {
  // The holder keeps its port until the test ends, so the started program cannot bind it. Port 0
  // for FTP lets the system choose a free one, so that only the port under test clashes.
  const ScriptedServer holder(ScriptedServer::Always(""));
  const TempFolder data;
  const std::string port = std::to_string(holder.port());
  const ProgramResult result = RunProgram(
      SourceTree() / "service/start", {"--port", port, "--ftp-port", "0", "--data", data.path()});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_THAT(result.errors, testing::StartsWith("The local service cannot use port " + port));
}

TEST(ServiceSettings, TheMapScriptComesOverHttpsUnlessItIsLocal) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "http://127.0.0.1:8640/"},
      {"ServiceHost=localhost:9", "http://localhost:9/"},
      {"ServiceHost=trips.example", "https://trips.example/"},
      {"MapApiBase=http://127.0.0.1.example", "https://127.0.0.1.example/"},
      {"MapApiBase=http://127.0.0.1:1@maps.example", "https://127.0.0.1:1@maps.example/"},
  };
  const TempFolder folder;
  for (const auto& [line, expected] : cases) {
    const SettingsIni settings(folder.Write("a.ini", "[Service]\n" + line));
    EXPECT_EQ(ServiceSettings::Read(settings).map_api_base, expected);
  }
}

}  // namespace
}  // namespace velarion
