#pragma once

#include <string>

namespace velarion {

// One stored track file. The cells are texts because a row that we cannot read, such as one
// written under another date format, must still be kept as it is.
struct HistoryRecord {
  std::string job;        // a number, the same in all rows of one import
  std::string file_name;  // like `page_name` it comes from a file: check it before use
  std::string start;
  std::string end;
  std::string comment;
  std::string page_name;  // of the page last made from the file
  bool head = false;      // the first row of its job

  bool operator==(const HistoryRecord&) const = default;
};

}  // namespace velarion
