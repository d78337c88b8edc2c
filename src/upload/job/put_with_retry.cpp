#include "upload/job/put_with_retry.h"

namespace velarion {
namespace {

constexpr int kMostSilentStores = 3;

enum class Attempt { kSent, kStalled, kFailed };

Attempt StoreUntilConfirmed(const Transfer& transfer, ServiceFtp& ftp) {
  try {
    for (int stores = 0; stores < kMostSilentStores; ++stores) {
      ftp.Store(transfer);
      if (ftp.Confirms(transfer)) return Attempt::kSent;
    }
    return Attempt::kFailed;
  } catch (const FtpStall&) {
    return Attempt::kStalled;
  } catch (const NetworkError&) {
    return Attempt::kFailed;
  }
}

// Takes what it has sent off the front of `rest`.
Attempt SendUntilFailure(std::span<const Transfer>& rest, ServiceFtp& ftp, UploadView& view) {
  for (; !rest.empty(); rest = rest.subspan(1)) {
    const Transfer& transfer = rest.front();
    if (transfer.percent_before) view.ShowProgress(*transfer.percent_before);
    if (!transfer.retry) {
      ftp.Store(transfer);
    } else if (const Attempt attempt = StoreUntilConfirmed(transfer, ftp);
               attempt != Attempt::kSent) {
      return attempt;
    }
    if (transfer.percent_after) view.ShowProgress(*transfer.percent_after);
  }
  return Attempt::kSent;
}

}  // namespace

void PutWithRetry(std::span<const Transfer> transfers, ServiceFtp& ftp, JobRunner& jobs,
                  UploadDialogue& dialogue, UploadView& view) {
  while (true) {
    const Attempt attempt =
        jobs.Run([&](Progress&) { return SendUntilFailure(transfers, ftp, view); });
    if (attempt == Attempt::kSent) return;

    const bool stalled = attempt == Attempt::kStalled;
    if (!dialogue.AskToWait()) {
      dialogue.ShowDiscontinued();
      throw UploadStopped{{.transfer_failed = stalled}};
    }
    const ReconnectAccounts accounts = *transfers.front().retry;
    try {
      jobs.Run(
          [&](Progress&) { ftp.Connect(stalled ? accounts.after_stall : accounts.after_error); });
    } catch (const NetworkError&) {
      dialogue.ShowReconnectFailed();
      throw UploadStopped{};
    }
  }
}

}  // namespace velarion
