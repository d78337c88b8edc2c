#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/regional_formats.h"

namespace velarion {

// The fields of a record for the service, in the order of sending. A key may repeat.
using FormRecord = std::vector<std::pair<std::string, std::string>>;

std::string EncodeForm(const FormRecord& record);

// The regional date and time; at midnight the date alone.
std::string RecordTime(DateTime time, const RegionalFormats& formats);

// A story with its line ends as "<br>". A carriage return that ends no line stays.
std::string StoryToHtml(std::string_view story);

}  // namespace velarion
