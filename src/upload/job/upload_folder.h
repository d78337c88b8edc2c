#pragma once

#include <string>

#include "base/date_time.h"

namespace velarion {

// What makes one upload's files unique on the service.
struct UploadFolder {
  std::string name;   // date, address and time in digits: "20151211192168120090503"
  std::string stamp;  // date and time alone: "20151211090503"
  std::string ip;     // "192.168.1.20"
};

UploadFolder MakeUploadFolderName(DateTime local_time, std::string ip);

// The first IPv4 address of the computer's host name; empty when it has none. May block.
std::string GetLocalIpAddress();

}  // namespace velarion
