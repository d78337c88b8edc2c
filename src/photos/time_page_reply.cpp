/*
 * Scans a page for the time mark, parses the six numbers after it, and turns the last group found
 * into a checked time.
 */
#include "photos/time_page_reply.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "base/text.h"

namespace velarion {
namespace {

constexpr std::string_view kMark = "GT";
constexpr size_t kShortestGroup = 7;

[[noreturn]] void Refuse() { throw Error("The time page holds no valid time"); }

// A field has at least one character, so its first is never taken for its end.
int TakeField(std::string_view& rest, char terminator) {
  const size_t end = rest.find(terminator, 1);
  if (end == std::string_view::npos) Refuse();
  const std::optional<int> value = ParseInteger(TrimEnd(rest.substr(0, end)));
  if (!value) Refuse();
  rest.remove_prefix(end + 1);
  return *value;
}

}  // namespace

std::optional<DateTime> ParseTimePageReply(std::string_view body) {
  CivilTime time{.year = 0};
  // At least seven bytes are left inside the loop, so removing the mark and one character stays
  // within the text.
  while (body.size() >= kShortestGroup) {
    if (body.starts_with(kMark)) {
      body.remove_prefix(kMark.size() + 1);
      for (int* field : {&time.year, &time.month, &time.day, &time.hour, &time.minute}) {
        *field = TakeField(body, '.');
      }
      time.second = TakeField(body, '\n');
    } else {
      body.remove_prefix(1);
    }
  }
  // The year starts as 0, so a page without a mark ends here too, while a month of 13 goes on to
  // MakeDateTime and is refused.
  if (time.year == 0 || time.month == 0 || time.day == 0) return std::nullopt;
  const std::optional<DateTime> utc = MakeDateTime(time);
  if (!utc) Refuse();
  return utc;
}

}  // namespace velarion
