#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "logger/logger_link.h"
#include "logger/serial_port.h"

namespace velarion {

// How the simulated logger behaves. All but kMute answer the status query soundly.
enum class LoggerFault {
  kNone,
  kNoise,       // stray bytes between the frames
  kByteByByte,  // every byte on its own
  kMute,
  kIgnoresDownload,
  kRefusesDownload,
  kDamagesFrame,
  kSkipsRecord,
  kStopsEarly,  // half the records, and no end marker
  kUnplugged,   // the port vanishes after half the records
};

// A serial logger on a pseudo-terminal. It shares no code with the program's side of the wire.
class SimulatedLogger {
 public:
  // `memory` holds 19-byte records.
  explicit SimulatedLogger(std::string memory, LoggerFault fault = LoggerFault::kNone);
  ~SimulatedLogger();

  // A machine on which this logger is "COM1".
  SerialDevices AsOnlyDevice() const;

  // The frames that it received, each with the rate of the line then: "status 4800", "download
  // 4800", "erase 4800", "unknown 4800" for any other sound frame (which it refuses) and "damaged
  // 4800" for one whose length or sum is wrong (which it ignores).
  std::vector<std::string> Commands() const;

  // Short pauses. The two limits stay long unless `fault` makes a test wait for one.
  static LinkTimes TimesFor(LoggerFault fault);

 private:
  void Serve();
  void Obey(std::string_view body);
  void SendMemory();
  void Send(std::string_view payload, int sum_error = 0);
  void Put(std::string_view bytes);
  void Unplug();
  int BaudRate() const;

  std::string memory_;
  LoggerFault fault_;
  int master_ = -1;
  int slave_ = -1;  // held open, so that the master sees no hang-up between two connections
  std::filesystem::path device_;
  mutable std::mutex mutex_;
  std::vector<std::string> commands_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace velarion
