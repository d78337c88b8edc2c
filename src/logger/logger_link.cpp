#include "logger/logger_link.h"

#include <cstdint>
#include <string>
#include <utility>

#include "base/little_endian.h"

namespace velarion {
namespace {

constexpr int kDownloadBaudRate = 57600;

bool IsEndMarker(std::string_view record) { return LittleEndian<uint16_t>(record, 1) == 0; }

}  // namespace

LoggerLink::LoggerLink(SerialDevices devices, LinkTimes times)
    : times_(times), port_(std::move(devices)) {}

void LoggerLink::Connect(int port_index, int baud_rate) {
  if (IsUp() || !port_.Open(port_index, baud_rate)) return;
  baud_rate_ = baud_rate;
  reader_ = {};
  downloaded_records_ = 0;
  Enter(State::kSettling, times_.after_opening);
}

void LoggerLink::Disconnect() {
  file_.reset();
  port_.Close();
  status_.reset();
  Enter(State::kDown);
}

void LoggerLink::Download(const std::filesystem::path& file) {
  if (!IsReady()) return;
  file_.emplace(file);
  reader_ = {};
  downloaded_records_ = 0;
  Send(LoggerCommand::kDownload);
  Enter(State::kDownloading, times_.between_records);
}

void LoggerLink::Erase() {
  if (IsReady()) Enter(State::kBeforeErasing, times_.before_erasing);
}

LinkNews LoggerLink::Tick() {
  LinkNews news;
  const std::string bytes = port_.Read();
  for (const char byte : bytes) {
    // What follows the end of a download or of the link belongs to neither.
    if (state_ == State::kSettling || news.download || news.refused) break;
    if (const auto payload = reader_.Take(byte)) Receive(*payload, news);
  }
  if (deadline_ && std::chrono::steady_clock::now() >= *deadline_) MeetDeadline(news);

  if (news.refused || !port_.IsOpen()) {
    if (IsDownloading()) news.download = EndDownload(false);
    Disconnect();
  }
  return news;
}

void LoggerLink::Enter(State state, std::optional<std::chrono::milliseconds> limit) {
  state_ = state;
  deadline_.reset();
  if (limit) deadline_ = std::chrono::steady_clock::now() + *limit;
}

// A failed write closes the port, which ends the link at the next look.
void LoggerLink::Send(LoggerCommand command) {
  port_.SetBaudRate(baud_rate_);
  std::ignore = port_.Write(BuildLoggerFrame(command));
}

void LoggerLink::Receive(std::string_view payload, LinkNews& news) {
  if (state_ == State::kQuerying) Enter(State::kIdle);
  switch (static_cast<LoggerReply>(payload.front())) {
    case LoggerReply::kStatus:
      status_ = {.buffer_usage = LittleEndian<uint16_t>(payload, 1),
                 .points = LittleEndian<uint16_t>(payload, 11)};
      break;
    case LoggerReply::kRecord:
      if (IsDownloading()) ReceiveRecord(payload, news);
      break;
    case LoggerReply::kAcknowledge:
      ReceiveAcknowledge(news);
      break;
    case LoggerReply::kRefusal:
      news.refused = true;
      break;
  }
}

void LoggerLink::ReceiveRecord(std::string_view record, LinkNews& news) {
  if (IsEndMarker(record)) {
    news.download = EndDownload(true);
    return;
  }
  file_->Append(record);
  ++downloaded_records_;
  Enter(State::kDownloading, times_.between_records);
}

void LoggerLink::ReceiveAcknowledge(LinkNews& news) {
  if (state_ == State::kDownloading) {
    port_.SetBaudRate(kDownloadBaudRate);
  } else if (state_ == State::kErasing) {
    status_ = LoggerStatus{};
    downloaded_records_ = 0;
    news.erased = true;
    Enter(State::kIdle);
  } else {
    news.acknowledged = true;
  }
}

void LoggerLink::MeetDeadline(LinkNews& news) {
  switch (state_) {
    case State::kSettling:
      Send(LoggerCommand::kStatusQuery);
      Enter(State::kQuerying, times_.first_reply);
      break;
    case State::kQuerying:
      if (reader_.damaged_frames() == 0) port_.Close();
      Enter(State::kIdle);
      break;
    case State::kDownloading:
      news.download = EndDownload(false);
      break;
    case State::kAfterDownload:
      port_.SetBaudRate(baud_rate_);
      Enter(State::kIdle);
      break;
    case State::kBeforeErasing:
      Send(LoggerCommand::kErase);
      Enter(State::kErasing);
      break;
    case State::kDown:
    case State::kIdle:
    case State::kErasing:
      break;
  }
}

DownloadOutcome LoggerLink::EndDownload(bool end_marker_came) {
  const bool stored = file_->Finish();
  file_.reset();
  Enter(State::kAfterDownload, times_.after_download);
  if (!stored) return DownloadOutcome::kNotStored;
  const bool whole = end_marker_came && reader_.damaged_frames() == 0 &&
                     downloaded_records_ >= status_.value_or(LoggerStatus{}).points;
  return whole ? DownloadOutcome::kWhole : DownloadOutcome::kPartial;
}

}  // namespace velarion
