#include "upload/job/form_record.h"

#include <fmt/core.h>

#include "base/text.h"

namespace velarion {

std::string EncodeForm(const FormRecord& record) {
  std::string form;
  for (const auto& [key, value] : record) {
    form += fmt::format("{}{}={}", form.empty() ? "" : "&", key, PercentEncode(value));
  }
  return form;
}

std::string RecordTime(DateTime time, const RegionalFormats& formats) {
  const bool midnight = time == std::chrono::floor<std::chrono::days>(time);
  return midnight ? formats.Date(time) : formats.DateAndTime(time);
}

std::string StoryToHtml(std::string_view story) {
  std::string html;
  while (!story.empty()) {
    for (const std::string_view line_end : {"\r\n", "\n"}) {
      for (; story.starts_with(line_end); story.remove_prefix(line_end.size())) html += "<br>";
    }
    if (story.empty()) break;
    html += story.front();
    story.remove_prefix(1);
  }
  return html;
}

}  // namespace velarion
