#pragma once

#include <string_view>

#include "base/language.h"
#include "base/prompts.h"
#include "upload/job/upload_view.h"

namespace velarion {

struct UploadResult {
  bool published = false;
  bool transfer_failed = false;  // the form keeps its entries when it closes
  bool close_form = false;
};

// Thrown to end an upload early, when the user has been told why.
struct UploadStopped {
  UploadResult result;
};

Message NoInternetMessage(const Language& language);

// All that an upload says and asks. For the UI thread. Once the form is closing, nothing is
// shown any more and every question is answered with No.
class UploadDialogue {
 public:
  UploadDialogue(Prompts& prompts, const Language& language, const UploadView& view)
      : prompts_(prompts), language_(language), view_(view) {}

  bool AskToWait();

  void ShowSuccess();
  void ShowError(std::string_view text);
  void ShowNoGroup();
  void ShowNoInternet();
  void ShowNotConnected();
  void ShowReconnectFailed();
  void ShowDiscontinued();
  void ShowRegistrationGivenUp();

 private:
  void Show(const Message& message);

  Prompts& prompts_;
  const Language& language_;
  const UploadView& view_;
};

}  // namespace velarion
