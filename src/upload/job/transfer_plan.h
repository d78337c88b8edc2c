#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "upload/copies/upload_pages.h"
#include "upload/job/upload.h"

namespace velarion {

enum class FtpAccount { kUpload, kSecond };

// Which account logs in again after a transfer has failed.
struct ReconnectAccounts {
  FtpAccount after_stall = FtpAccount::kUpload;
  FtpAccount after_error = FtpAccount::kUpload;
};

// One file on its way to the service.
struct Transfer {
  std::string bytes;
  std::string folder;  // relative to the account's home folder; empty for that one
  std::string name;

  // Empty: a single attempt, whose size is not checked and whose failure ends the upload.
  std::optional<ReconnectAccounts> retry = ReconnectAccounts{};

  // Positions of the progress bar.
  std::optional<int> percent_before;
  std::optional<int> percent_after;
};

using TransferPlan = std::vector<Transfer>;

inline constexpr std::string_view kLogoFolder = "LOGO";

// Every file of the upload, in the order of sending: track text, pages, photos in three sizes,
// thumbnail, logos. All are read here, so a file that is missing or a name that is unfit throws
// an Error before anything is sent, and nothing can change between two attempts.
TransferPlan PlanTransfers(const Upload& upload, const UploadCopyPaths& copies);

}  // namespace velarion
