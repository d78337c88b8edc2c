/*
 * Wraps a QSerialPort whose failures can surface between calls: the error signal only sets a flag,
 * and the next Read or Write acts on it by closing the port. Each Open asks for the device list
 * anew, so an index counts the devices present at that moment.
 */
#include "logger/serial_port.h"

#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>
#include <utility>

namespace velarion {
namespace {

// Limits each wait and not the whole write, which may go on as long as some bytes leave within
// every second.
constexpr int kWriteLimitMs = 1000;

}  // namespace

std::vector<std::filesystem::path> ListSerialDevices() {
  std::vector<std::filesystem::path> devices;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts()) {
    devices.emplace_back(port.systemLocation().toStdString());
  }
  std::ranges::sort(devices);
  return devices;
}

SerialPort::SerialPort(SerialDevices devices) : devices_(std::move(devices)) {}

SerialPort::~SerialPort() { Close(); }

bool SerialPort::Open(int index, int baud_rate) {
  Close();
  const std::vector<std::filesystem::path> devices = devices_();
  if (index < 0 || index >= std::ssize(devices)) return false;

  auto port = std::make_unique<QSerialPort>(QString::fromStdString(devices[index]));
  if (!port->setBaudRate(baud_rate) || !port->open(QIODevice::ReadWrite)) return false;
  // A port without modem lines refuses these, and works all the same.
  port->setDataTerminalReady(false);
  port->setRequestToSend(false);

  // Qt also reads between our calls, so a failure must be caught when it happens.
  QObject::connect(port.get(), &QSerialPort::errorOccurred, [this](auto error) {
    // Closing the port here would destroy it inside its own signal. Timeouts are left out because
    // a wait of zero with nothing to read reports one.
    if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError) broken_ = true;
  });
  port_ = std::move(port);
  return true;
}

void SerialPort::Close() {
  port_.reset();
  broken_ = false;
}

bool SerialPort::IsOpen() const { return port_ != nullptr; }

void SerialPort::SetBaudRate(int baud_rate) {
  if (port_ && !port_->setBaudRate(baud_rate)) Close();
}

std::string SerialPort::Read() {
  if (!port_) return {};
  if (!broken_) port_->waitForReadyRead(0);
  // Bytes that came before a failure are still handed over, so the buffer is emptied before the
  // port closes.
  std::string bytes = port_->readAll().toStdString();
  if (broken_) Close();
  return bytes;
}

bool SerialPort::Write(std::string_view bytes) {
  if (!port_) return false;
  bool sound = !broken_ && port_->write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes);
  while (sound && port_->bytesToWrite() > 0) sound = port_->waitForBytesWritten(kWriteLimitMs);
  if (!sound) Close();
  return sound;
}

}  // namespace velarion
