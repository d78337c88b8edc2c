/*
 * Chooses the words for what an upload tells or asks the user, and hands them to the prompts.
 * Messages pass through Show and the one question through AskToWait, and both look at IsClosing
 * before they open anything. A text comes either from LangText, by section and key, or from
 * FixedText, as a Chinese and English pair.
 */
#include "upload/job/upload_dialogue.h"

namespace velarion {

Message NoInternetMessage(const Language& language) {
  return {.text = language.LangText("Google_Maps", "lang_90195", "No internet"),
          .caption = language.LangText("Google_Maps", "lang_90194", "Error message"),
          .kind = MessageKind::kError};
}

bool UploadDialogue::AskToWait() {
  const std::string question = language_.FixedText(
      "在用戶端無法連線到網路伺服器，伺服器可能在忙碌中。\r\n是否要繼續等待？",
      "The client could not connect to the Web Server, The server may be too busy.\r\n"
      "Do you want to wait for a moment? ");
  // The view is asked first, so a closing form gets no prompt. The false that comes back then
  // makes the upload job give up waiting.
  return !view_.IsClosing() && prompts_.AskYesNo(question, {});
}

void UploadDialogue::ShowSuccess() {
  Show({language_.LangText("Google_Maps", "lang_90147", "Upload success")});
}

void UploadDialogue::ShowError(std::string_view text) {
  Show({.text = std::string(text), .kind = MessageKind::kError});
}

void UploadDialogue::ShowNoGroup() {
  ShowError(language_.LangText("Messages", "lang_60101", "Please select a group."));
}

void UploadDialogue::ShowNoInternet() { Show(NoInternetMessage(language_)); }

void UploadDialogue::ShowNotConnected() {
  Show({language_.LangText("Google_Maps", "lang_90152", "Please link again!!")});
}

void UploadDialogue::ShowReconnectFailed() {
  Show({language_.FixedText(
      "再次連結FTP出錯!!請尋找網路強度較佳的地方上傳。",
      "Error to link again!! Please find a place with better internet signal.")});
}

void UploadDialogue::ShowDiscontinued() {
  Show({language_.FixedText("上傳已中止 !!", "Transaction discontinued !!")});
}

void UploadDialogue::ShowRegistrationGivenUp() {
  Show({language_.FixedText("上傳已中止。", "Transaction discontinued.")});
}

void UploadDialogue::Show(const Message& message) {
  if (!view_.IsClosing()) prompts_.Show(message);
}

}  // namespace velarion
