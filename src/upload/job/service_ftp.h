#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "net/ftp.h"
#include "net/service_settings.h"
#include "upload/account/logo_slots.h"
#include "upload/job/transfer_plan.h"

namespace velarion {

// An upload's session with the service's FTP server. All users share its two accounts, so each
// keeps to a home folder. Every call blocks, and throws NetworkError.
class ServiceFtp {
 public:
  // Throws an Error when `user_id` is unfit to name a folder.
  ServiceFtp(const ServiceSettings& service, std::string user_id,
             std::chrono::milliseconds stall_limit, std::function<bool()> is_cancelled = {});

  void Connect(FtpAccount account);
  void Disconnect() { client_.Disconnect(); }

  void EnsureHomeFolder();
  void MakeTripFolder(std::string_view name);  // fails when it exists

  // The number from which these logos are named: the lines of the logo folder's listing, or more
  // where a gap in the earlier numbers would have one of them overwrite a logo. A server that
  // refuses every listing would leave the numbers of earlier trips' logos unknown: that throws.
  int CountLogoFolder(const LogoSlots& logos);

  void Store(const Transfer& transfer);

  // True when the server reports the very size that was sent. Does not throw.
  bool Confirms(const Transfer& transfer);

 private:
  std::string PathOf(std::string_view below_home = {}) const;

  const ServiceSettings& service_;
  std::string user_id_;
  FtpClient client_;
};

}  // namespace velarion
