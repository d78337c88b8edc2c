#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/launcher.h"
#include "base/prompts.h"

namespace velarion {

// Records what is said, and answers from its queues. With an empty queue the user says No, or
// cancels.
class FakePrompts final : public Prompts {
 public:
  void Show(const Message& message) override;
  bool AskYesNo(std::string_view question, std::string_view caption) override;
  Answer AskYesNoCancel(std::string_view question, std::string_view caption) override;
  std::optional<std::filesystem::path> ChooseFile(const FileChoice& choice) override;
  std::vector<std::filesystem::path> ChooseFiles(const FileChoice& choice) override;
  std::optional<std::filesystem::path> ChooseSaveFile(const FileChoice& choice) override;

  std::deque<bool> answers;
  std::deque<Answer> three_way_answers;  // for AskYesNoCancel, which cancels once it is empty
  std::deque<std::vector<std::filesystem::path>> chosen_files;

  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::vector<FileChoice> file_choices;
  std::vector<std::chrono::steady_clock::time_point> asked_at;  // one for each question
};

class FakeClock final : public Clock {
 public:
  DateTime UtcNow() const override { return now; }
  ZoneOffset ZoneAt(DateTime /*utc*/) const override { return zone; }

  DateTime now = *MakeDateTime({2024, 6, 1, 12, 0, 0});
  ZoneOffset zone;
};

class FakeLauncher final : public Launcher {
 public:
  void OpenAddress(std::string_view address) override { opened.emplace_back(address); }
  void OpenFile(const std::filesystem::path& file) override { opened.push_back(file); }
  bool StartProgram(const std::filesystem::path& program) override {
    started.push_back(program);
    return true;
  }

  std::vector<std::string> opened;
  std::vector<std::filesystem::path> started;
};

}  // namespace velarion
