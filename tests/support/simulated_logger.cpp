/*
 * Plays the logger's end of a serial line on the master side of a pseudo-terminal, while the
 * program under test opens the slave side by its path. One background thread reads bytes, gathers
 * them into frames, records each complete frame and answers it, so replies go out on the thread
 * that reads. The fault given at construction decides where that path goes silent, refuses,
 * corrupts or hangs up. `stopping_` ends the loops of that thread, and `mutex_` guards the command
 * list that a test reads meanwhile.
 */
#include "support/simulated_logger.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "base/errors.h"

namespace velarion {
namespace {

using namespace std::chrono_literals;
using namespace std::string_view_literals;

constexpr char kEscape = 0x10;
constexpr size_t kRecordSize = 19;

// `body` is a frame without its ends and its doubled bytes: length, payload, sum.
std::string NameOf(std::string_view body) {
  // Without this check an empty body would make substr throw, and front() and back() need at least
  // one byte.
  if (body.size() < 3) return "damaged";
  const std::string_view payload = body.substr(1, body.size() - 2);
  int sum = 0;
  for (const char byte : payload) sum += static_cast<unsigned char>(byte);
  // The length counts itself and the sum: the status query has 8 payload bytes, so it says 10. The
  // sum is taken modulo 256: the download query adds up to 129 + 18 + 3 + 128 = 278, which is sent
  // as 22.
  if (static_cast<unsigned char>(body.front()) != payload.size() + 2 ||
      static_cast<unsigned char>(body.back()) != sum % 256) {
    return "damaged";
  }
  // The sv suffix keeps the zero bytes; a plain literal would end at the first of them.
  if (payload == "\x81\x13\0\0\0\0\0\0"sv) return "status";
  if (payload == "\x81\x11\0\0\0\0\0\0"sv) return "erase";
  if (payload == "\x81\x12\x03\x80\0\0\0\0"sv) return "download";
  return "unknown";
}

std::string StatusOf(size_t points) {
  std::string status(21, '\0');
  status.replace(0, 3, "\x20\xD2\x04");  // 12.34 % in use
  // Low byte first: 300 points become 2C 01. A count above 65535 loses its higher bits.
  status[11] = static_cast<char>(points);
  status[12] = static_cast<char>(points >> 8);
  return status;
}

// Gives up after 10 ms, so that the loops around it soon notice `stopping_`. A hang-up or an error
// also counts as true, hence callers still check what read or write returns.
bool WaitFor(int descriptor, short event) {
  pollfd wanted{.fd = descriptor, .events = event};
  return ::poll(&wanted, 1, 10) > 0;
}

}  // namespace

SimulatedLogger::SimulatedLogger(std::string memory, LoggerFault fault)
    : memory_(std::move(memory)),
      fault_(fault),
      master_(::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {
  if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) {
    throw Error("No pseudo-terminal for the simulated logger");
  }
  device_ = ::ptsname(master_);
  slave_ = ::open(device_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  // Raw mode keeps the terminal from echoing the bytes or treating some, such as 03, as control
  // characters.
  termios line{};
  ::tcgetattr(slave_, &line);
  ::cfmakeraw(&line);
  ::tcsetattr(slave_, TCSANOW, &line);
  // Started last, because Serve uses both descriptors at once.
  thread_ = std::thread([this] { Serve(); });
}

SimulatedLogger::~SimulatedLogger() {
  // The flag comes before the join, which would otherwise wait forever, and the descriptors are
  // closed after it, when the thread no longer uses them.
  stopping_ = true;
  thread_.join();
  ::close(slave_);
  if (master_ >= 0) ::close(master_);
}

SerialDevices SimulatedLogger::AsOnlyDevice() const {
  // The path is captured by copy, so the function does not refer back to this object.
  return [device = device_] { return std::vector{device}; };
}

std::vector<std::string> SimulatedLogger::Commands() const {
  const std::lock_guard lock(mutex_);
  return commands_;
}

LinkTimes SimulatedLogger::TimesFor(LoggerFault fault) {
  // These two faults leave the program waiting for records, so that limit is cut to 1.5 s; kMute
  // cuts the one for the first reply instead.
  const bool falls_silent =
      fault == LoggerFault::kIgnoresDownload || fault == LoggerFault::kStopsEarly;
  return {.tick = 1ms,
          .after_opening = 5ms,
          .first_reply = fault == LoggerFault::kMute ? 300ms : 30s,
          .between_records = falls_silent ? 1500ms : 30s,
          .after_download = 1ms,
          .before_erasing = 1ms,
          .before_automatic_download = 1ms};
}

// A frame starts at 10 02 and ends at the next 10 03; between the two, 10 10 stands for one 10.
// Any other pair drops what came since the start.
void SimulatedLogger::Serve() {
  std::string body;
  bool inside = false;
  bool after_escape = false;
  while (!stopping_) {
    char byte = 0;
    if (!WaitFor(master_, POLLIN) || ::read(master_, &byte, 1) != 1) continue;
    // Taking and clearing the flag in one step makes a pair use up both its bytes: in 10 10 02 the
    // second 10 is data, and so is the 02 after it.
    if (!std::exchange(after_escape, false)) {
      after_escape = byte == kEscape;
      if (inside && !after_escape) body += byte;
    } else if (byte == 0x02) {
      inside = true;
      body.clear();
    } else if (inside && byte == kEscape) {
      body += byte;
    } else {
      if (inside && byte == 0x03) Obey(body);
      inside = false;
    }
  }
}

void SimulatedLogger::Obey(std::string_view body) {
  // The frame is recorded before any reply, so a test that has seen the reply finds the command
  // too. The lock is released before sending, which may take long.
  const std::string name = NameOf(body);
  {
    const std::lock_guard lock(mutex_);
    commands_.push_back(name + ' ' + std::to_string(BaudRate()));
  }
  if (fault_ == LoggerFault::kMute || name == "damaged") return;
  if (name == "status") {
    Send(StatusOf(memory_.size() / kRecordSize));
  } else if (name == "erase") {
    memory_.clear();
    Send("\x38");
  } else if (name != "download" || fault_ == LoggerFault::kRefusesDownload) {
    Send("\x39");
  } else if (fault_ != LoggerFault::kIgnoresDownload) {
    Send("\x38");
    SendMemory();
  }
}

void SimulatedLogger::SendMemory() {
  // A listener at any other rate would hear nothing that it could use.
  while (BaudRate() != 57600 && !stopping_) std::this_thread::sleep_for(1ms);

  // A trailing part of a record is left out: 40 bytes hold 2 records.
  const size_t count = memory_.size() / kRecordSize;
  for (size_t i = 0; i < count; ++i) {
    // The fault strikes one record in the middle: of 5 records, 0 and 1 go out soundly and record
    // 2 is hit. With no records it does not strike.
    const LoggerFault fault = i == count / 2 ? fault_ : LoggerFault::kNone;
    // Unplug sets `stopping_`, so the next line returns before anything is written to the closed
    // master.
    if (fault == LoggerFault::kUnplugged) Unplug();
    if (fault == LoggerFault::kStopsEarly || stopping_) return;
    if (fault == LoggerFault::kSkipsRecord) continue;
    Send(memory_.substr(i * kRecordSize, kRecordSize), fault == LoggerFault::kDamagesFrame ? 1 : 0);
  }
  // The end marker is as long as a record.
  Send('\x22' + std::string(kRecordSize - 1, '\0'));
}

void SimulatedLogger::Send(std::string_view payload, int sum_error) {
  std::string frame =
      fault_ == LoggerFault::kNoise ? "$GPGGA,\x03\xFF\x10\x55\x10\x02" : "\x10\x02";
  // Doubles a 10 anywhere between the frame's ends, the length and the sum included. The cast
  // keeps the low byte, so a sum needs no modulo, and bytes that are negative as char still add up
  // rightly. The payload 38 travels as 10 02 03 38 38 10 03.
  const auto add = [&](int value) {
    frame += static_cast<char>(value);
    if (frame.back() == 0x10) frame += '\x10';
  };
  int sum = sum_error;
  add(static_cast<int>(payload.size()) + 2);
  for (const char byte : payload) {
    add(byte);
    sum += byte;
  }
  add(sum);
  Put(frame + "\x10\x03");
}

void SimulatedLogger::Put(std::string_view bytes) {
  const bool singly = fault_ == LoggerFault::kByteByByte;
  while (!bytes.empty() && !stopping_) {
    if (!WaitFor(master_, POLLOUT)) continue;
    // The master does not block, so a write may take a part or fail; what is left is tried again.
    const ssize_t written = ::write(master_, bytes.data(), singly ? 1 : bytes.size());
    if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    if (singly) std::this_thread::sleep_for(1ms);
  }
}

// A hang-up discards what has not been read, so the records that were sent get their time first.
void SimulatedLogger::Unplug() {
  // Polls the slave side, whose input queue the program shares, until nothing is left unread.
  for (int waiting = 1; waiting > 0 && !stopping_;) {
    std::this_thread::sleep_for(20ms);
    if (WaitFor(slave_, POLLIN)) continue;
    ::ioctl(slave_, FIONREAD, &waiting);
  }
  ::close(std::exchange(master_, -1));
  // Ends Serve as well, since there is no master left to read.
  stopping_ = true;
}

// The rate belongs to the terminal, not to a descriptor, so `slave_` shows what the program set
// through its own. Any other rate gives 0.
int SimulatedLogger::BaudRate() const {
  termios line{};
  ::tcgetattr(slave_, &line);
  const speed_t speed = ::cfgetospeed(&line);
  return speed == B4800 ? 4800 : speed == B9600 ? 9600 : speed == B57600 ? 57600 : 0;
}

}  // namespace velarion
