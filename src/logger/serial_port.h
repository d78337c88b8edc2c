#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSerialPort;

namespace velarion {

// The serial devices that "COM1", "COM2" and so on stand for.
using SerialDevices = std::function<std::vector<std::filesystem::path>()>;

// This computer's, in name order.
std::vector<std::filesystem::path> ListSerialDevices();

// A serial port at 8 data bits, no parity, one stop bit and no flow control. Nothing throws: an
// operation that fails, as after the cable was pulled, leaves the port closed.
class SerialPort {
 public:
  explicit SerialPort(SerialDevices devices);
  ~SerialPort();

  // `index` is 0 for "COM1".
  [[nodiscard]] bool Open(int index, int baud_rate);
  void Close();
  bool IsOpen() const;

  void SetBaudRate(int baud_rate);

  // What is waiting; never blocks.
  std::string Read();

  // Everything, or false.
  [[nodiscard]] bool Write(std::string_view bytes);

 private:
  SerialDevices devices_;
  std::unique_ptr<QSerialPort> port_;
  bool broken_ = false;
};

}  // namespace velarion
