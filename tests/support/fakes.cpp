#include "support/fakes.h"

namespace velarion {
namespace {

template <typename Answer>
Answer TakeNext(std::deque<Answer>& queue) {
  if (queue.empty()) return {};
  Answer answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

}  // namespace

void FakePrompts::Show(const Message& message) { messages.push_back(message.text); }

bool FakePrompts::AskYesNo(std::string_view question, std::string_view /*caption*/) {
  questions.emplace_back(question);
  asked_at.push_back(std::chrono::steady_clock::now());
  return TakeNext(answers);
}

Answer FakePrompts::AskYesNoCancel(std::string_view question, std::string_view /*caption*/) {
  questions.emplace_back(question);
  asked_at.push_back(std::chrono::steady_clock::now());
  return three_way_answers.empty() ? Answer::kCancel : TakeNext(three_way_answers);
}

std::optional<std::filesystem::path> FakePrompts::ChooseFile(const FileChoice& choice) {
  const std::vector<std::filesystem::path> files = ChooseFiles(choice);
  if (files.empty()) return std::nullopt;
  return files.front();
}

std::vector<std::filesystem::path> FakePrompts::ChooseFiles(const FileChoice& choice) {
  file_choices.push_back(choice);
  return TakeNext(chosen_files);
}

std::optional<std::filesystem::path> FakePrompts::ChooseSaveFile(const FileChoice& choice) {
  return ChooseFile(choice);
}

}  // namespace velarion
