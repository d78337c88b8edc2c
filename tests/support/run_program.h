#pragma once

#include <string>
#include <vector>

namespace velarion {

struct ProgramResult {
  int exit_code = -1;  // -1: it could not be started, crashed or took over two minutes
  std::string output;
  std::string errors;
};

// Runs an outside judge, or one of our own programs, to its end. No shell is involved.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& input = {});

}  // namespace velarion
