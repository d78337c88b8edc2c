/*
 * Runs MeasureWebTime against a local scripted server and a fake clock, so that the replies and
 * the computer's time are fixed. The table test hands each measurement its own list of replies;
 * the second test looks at how a measurement ends when the server stays silent or a stop is
 * requested. A failure is expected as std::nullopt, not as an exception.
 */
#include "trip/photos/web_time.h"

#include <gmock/gmock.h>

#include <atomic>

#include "support/fakes.h"
#include "support/scripted_server.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;

struct WebTimeCase {
  const char* name;
  std::vector<std::optional<std::string>> replies;  // one for each request; the last repeats
  std::optional<std::chrono::seconds> difference;
};

std::string Page(std::string_view body, int status = 200) {
  return ScriptedServer::Reply(body, status);
}

// The computer's clock shows 20:00:00 in a zone eight hours east, so the page's 12:00:30 UTC lies
// half a minute ahead of it.
TEST(WebTime, CountsOnlyATimeThatMovesAndFailsSilently) {
  // The page's 12:00:30 less the clock's 20:00:00 is 30s - 8h, or -28770 seconds. The expected
  // value belongs to the first time read, not to the :40 or :41 that shows it moving.
  const WebTimeCase cases[] = {
      {"lines ending in CR LF",
       {Page("GT=2024.06.01.12.00.30\r\n"), Page("GT=2024.06.01.12.00.40\r\n")},
       30s - 8h},
      {"a failed first try",
       {Page("", 500), Page("x GT=2024.6.1.12.0.30\n"), Page("GT=2024.6.1.12.0.41\n")},
       30s - 8h},
      {"the same time twice", {Page("GT=2024.06.01.12.00.30\n")}, std::nullopt},
      {"no time", {Page("<html>Not found on this server</html>")}, std::nullopt},
      {"an impossible date", {Page("GT=2024.02.30.12.00.30\n")}, std::nullopt},
      {"a field that is no number", {Page("GT=2024.06.01.12.x.30\n")}, std::nullopt},
      {"a field without its end", {Page("GT=2024.06.01.12.00.30")}, std::nullopt},
      {"a refusal", {Page("", 404)}, std::nullopt},
      {"a dropped connection", {std::string()}, std::nullopt},
  };
  FakeClock clock;
  clock.zone = {.standard = 480min};
  for (const auto& [name, replies, difference] : cases) {
    // Declared before the server, whose handler refers to it, so that it outlives the server. With
    // two replies the index runs 0, 1, 1 and so on; a single reply repeats, and its time stands
    // still.
    std::atomic<size_t> asked = 0;
    const ScriptedServer server([&, &replies = replies](const std::string&) {
      return replies[std::min<size_t>(asked++, replies.size() - 1)];
    });
    const ServiceSettings service{.service_base_url = server.Address()};
    EXPECT_EQ(MeasureWebTime(service, clock, {}, 0ms), difference) << name;
  }
}

TEST(WebTime, ASilentServiceOrAStopEndsTheMeasurementSoon) {
  const FakeClock clock;
  const ScriptedServer silent(ScriptedServer::Always(std::nullopt));
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(MeasureWebTime({.service_base_url = silent.Address()}, clock, {}, 0ms), std::nullopt);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 15s);

  const ScriptedServer answering(ScriptedServer::Always(Page("GT=2024.06.01.12.00.30\n")));
  std::stop_source stop;
  // Holds a value at first, so that the std::nullopt checked below must have come from the
  // measurement.
  std::optional<std::chrono::seconds> measured = 1s;
  std::jthread measuring([&] {
    measured =
        MeasureWebTime({.service_base_url = answering.Address()}, clock, stop.get_token(), 1h);
  });
  while (answering.Requests().empty()) std::this_thread::sleep_for(10ms);
  // A request has arrived by now, so the stop meets a measurement under way. The join has to come
  // before measured is read, since the other thread writes it.
  stop.request_stop();
  measuring.join();
  EXPECT_EQ(measured, std::nullopt);
  EXPECT_EQ(answering.Requests().size(), 1u);
}

}  // namespace
}  // namespace velarion
