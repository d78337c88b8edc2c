#include "net/ftp.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <charconv>
#include <thread>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "net/curl_handle.h"
#include "net/socket_guard.h"

namespace velarion {
namespace {

constexpr int kBlockSize = 16 << 10;
constexpr int kTickMilliseconds = 100;
constexpr std::chrono::microseconds kFirstDrainLook{10};
constexpr size_t kLargestListing = 16 << 20;

struct Reply {
  int code = 0;
  std::string text;  // of its first line, after the code and the separator
};

// The state of one operation, as libcurl's callbacks see it.
struct Operation {
  const FtpServer& server;
  SocketGuard& guard;
  std::string_view to_send;
  StallWatch watch{server.patience};
  std::string received;
  curl_off_t lines_answered = 0;
  Reply reply;  // the latest
  bool reply_continues = false;
  bool draining = false;    // every byte is handed over, and the end held back until they arrive
  bool broken_off = false;  // the server reset a connection before it had every byte
  bool stalled = false;     // and cut by the guard

  // Puts the guard's deadline off whenever something has moved. A byte handed to the kernel has
  // moved only once the server has acknowledged it: a slow line takes many seconds for what the
  // kernel holds.
  void Observe(curl_off_t bytes_handed) {
    watch.Note(bytes_handed - guard.Unacknowledged() + lines_answered);
    guard.Arm(watch.deadline());
  }

  bool IsCancelled() const { return server.is_cancelled && server.is_cancelled(); }

  // What still drains after a cut never arrives, since the sockets are shut.
  bool IsOver() const { return guard.HasCut() || IsCancelled(); }
};

// The end of the bytes is told only once the server has acknowledged all of them. libcurl then
// closes the data connection and waits for the closing reply, blind to what still drains, so that
// wait is left to the server alone.
size_t GiveBytes(char* buffer, size_t /*one*/, size_t room, void* context) {
  auto& operation = *static_cast<Operation*>(context);
  if (operation.IsOver() || operation.broken_off) return CURL_READFUNC_ABORT;
  std::string_view& rest = operation.to_send;
  if (rest.empty() && operation.guard.Unacknowledged() > 0) {
    operation.draining = true;
    return CURL_READFUNC_PAUSE;
  }
  const size_t count = rest.copy(buffer, room);
  rest.remove_prefix(count);
  return count;
}

size_t TakeListing(char* bytes, size_t /*one*/, size_t count, void* context) {
  std::string& received = static_cast<Operation*>(context)->received;
  received.append(bytes, count);
  return received.size() > kLargestListing ? 0 : count;
}

size_t TakeReplyLine(char* bytes, size_t /*one*/, size_t count, void* context) {
  auto& operation = *static_cast<Operation*>(context);
  ++operation.lines_answered;
  const std::string_view line(bytes, count);
  const std::optional<int> code = ParseInteger(line.substr(0, 3));
  if (!code || line.size() < 4 || !IsDigit(line[0])) return count;
  if (!operation.reply_continues) {
    const std::string_view text = line.substr(4);
    operation.reply = {*code, std::string(text.substr(0, text.find_first_of("\r\n")))};
  }
  if (*code == operation.reply.code) operation.reply_continues = line[3] == '-';
  return count;
}

int WatchProgress(void* context, curl_off_t /*announced*/, curl_off_t received,
                  curl_off_t /*to_send*/, curl_off_t sent) {
  auto& operation = *static_cast<Operation*>(context);
  operation.Observe(received + sent);
  return operation.IsCancelled() ? 1 : 0;
}

// The server refuses the listing command itself, once in the folder: with 450, which libcurl
// takes for an empty listing, or with another reply of 400 and up, as 550 for a pattern that it
// does not expand or 502 for a command that it does not know.
bool IsRefused(CURLcode code, const Operation& operation) {
  if (operation.stalled || operation.reply.code < 400) return false;
  return code == CURLE_OK || code == CURLE_FTP_COULDNT_RETR_FILE ||
         code == CURLE_REMOTE_FILE_NOT_FOUND;
}

// Left alone, the kernel takes a whole photo at once, and the end of a store then waits for all
// of it to drain.
int KeepSendQueueShort(void* /*context*/, curl_socket_t socket, curlsocktype /*purpose*/) {
  ::setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kBlockSize, sizeof kBlockSize);
  return CURL_SOCKOPT_OK;
}

void RefuseControlCharacters(std::string_view argument) {
  if (std::ranges::any_of(argument, IsControl)) {
    throw NetworkError("An FTP name must not hold a control character");
  }
}

}  // namespace

// libcurl keeps the control connection between operations, and changes folders only when the
// address names another one. It logs in again by itself when the server has hung up meanwhile,
// or when the guard, on its own thread, has cut the connection of a stalled operation.
class FtpClient::Connection {
 public:
  Connection(const FtpServer& server, Account account)
      : server_(server), account_(std::move(account)) {
    RefuseControlCharacters(account_.user + account_.password);
  }

  // Returns the server's reply, a refusal too.
  Reply Command(std::string_view folder, std::string_view command) {
    RefuseControlCharacters(command);
    std::string tolerated = fmt::format("*{}", command);
    curl_slist commands{.data = tolerated.data()};
    Operation operation{.server = server_, .guard = guard_};
    Prepare(operation, folder, {});
    curl_.Set(CURLOPT_NOBODY, 1L);
    curl_.Set(CURLOPT_POSTQUOTE, &commands);
    Check(Perform(operation), operation, folder);
    return operation.reply;
  }

  // A server that does not expand patterns refuses "*" however full the folder is, and some
  // list only names. A refused listing cannot tell a full folder from an empty one, so the next
  // is asked, and a refusal of all of them is an error.
  std::string List(std::string_view folder) {
    std::string refusals;
    for (const char* command : {"LIST *", "LIST", "NLST"}) {
      Operation operation{.server = server_, .guard = guard_};
      Prepare(operation, folder, {});
      curl_.Set(CURLOPT_CUSTOMREQUEST, command);
      const CURLcode code = Perform(operation);
      if (!IsRefused(code, operation)) {
        Check(code, operation, folder, {}, command);
        return std::move(operation.received);
      }
      refusals += fmt::format("{}{}: {} {}", refusals.empty() ? "" : "; ", command,
                              operation.reply.code, operation.reply.text);
    }
    throw NetworkError(fmt::format("{}: The server refuses to list the folder ({})",
                                   Address(folder, {}), refusals));
  }

  void Store(std::string_view folder, std::string_view name, std::string_view bytes) {
    Operation operation{.server = server_, .guard = guard_, .to_send = bytes};
    Prepare(operation, folder, name);
    curl_.Set(CURLOPT_UPLOAD, 1L);  // of no size given, so that libcurl asks for the end
    curl_.Set(CURLOPT_UPLOAD_BUFFERSIZE, long{kBlockSize});
    Check(Perform(operation), operation, folder, name);
  }

 private:
  std::string Address(std::string_view folder, std::string_view name) const {
    return fmt::format("ftp://{}:{}/{}{}{}", server_.host, server_.port, PercentEncode(folder, "/"),
                       folder.empty() ? "" : "/", PercentEncode(name));
  }

  void Prepare(Operation& operation, std::string_view folder, std::string_view name) {
    RefuseControlCharacters(folder);
    RefuseControlCharacters(name);
    curl_.Set(CURLOPT_URL, Address(folder, name).c_str());
    curl_.Set(CURLOPT_PATH_AS_IS, 1L);
    curl_.Set(CURLOPT_FTP_FILEMETHOD, long{CURLFTPMETHOD_SINGLECWD});
    curl_.Set(CURLOPT_USERNAME, account_.user.c_str());
    curl_.Set(CURLOPT_PASSWORD, account_.password.c_str());
    curl_.Set(CURLOPT_PROXY, "");
    curl_.Set(CURLOPT_NOSIGNAL, 1L);
    curl_.Set(CURLOPT_SOCKOPTFUNCTION, KeepSendQueueShort);
    guard_.Install(curl_);
    // The stall watch comes first. This limit is for the QUIT, which nobody watches, and for the
    // closing reply of a store, which is asked for once the server has every byte.
    const auto reply_limit = std::chrono::ceil<std::chrono::seconds>(server_.patience).count() + 2;
    curl_.Set(CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(reply_limit));
    curl_.Set(CURLOPT_READFUNCTION, GiveBytes);
    curl_.Set(CURLOPT_WRITEFUNCTION, TakeListing);
    curl_.Set(CURLOPT_HEADERFUNCTION, TakeReplyLine);
    curl_.Set(CURLOPT_XFERINFOFUNCTION, WatchProgress);
    curl_.Set(CURLOPT_NOPROGRESS, 0L);
    for (const CURLoption context :
         {CURLOPT_READDATA, CURLOPT_WRITEDATA, CURLOPT_HEADERDATA, CURLOPT_XFERINFODATA}) {
      curl_.Set(context, &operation);
    }
  }

  // Left to itself, libcurl sleeps for up to a second between a quick reply and the data
  // connection that it calls for. So after each reply it gets another turn at once.
  // A stall is not decided here, since libcurl holds this thread while it waits for the reply
  // that ends a transfer. The guard cuts it, at a deadline that each turn puts off as long as
  // something moves.
  CURLcode Perform(Operation& operation) {
    CURLM* engine = engine_.get();
    curl_multi_add_handle(engine, curl_.get());
    guard_.Arm(operation.watch.deadline());
    curl_off_t lines_seen = 0;
    std::chrono::microseconds drain_look = kFirstDrainLook;
    for (int running = 0; curl_multi_perform(engine, &running) == CURLM_OK && running > 0;) {
      operation.Observe(BytesHanded());
      if (operation.draining) {
        // Some servers answer a file that they broke off as complete; it is not.
        operation.broken_off = guard_.HasLostBytes();
        if (guard_.Unacknowledged() == 0 || operation.broken_off || operation.IsOver()) {
          operation.draining = false;
          drain_look = kFirstDrainLook;
          curl_easy_pause(curl_.get(), CURLPAUSE_CONT);
        } else {
          // Nothing tells of an acknowledgement. Over loopback it comes within microseconds, on
          // a slow line after seconds, so the looks come quickly at first and then less often.
          std::this_thread::sleep_for(drain_look);
          drain_look = std::min<std::chrono::microseconds>(
              2 * drain_look, std::chrono::milliseconds(kTickMilliseconds));
        }
        continue;
      }
      const bool idle =
          std::exchange(lines_seen, operation.lines_answered) == operation.lines_answered;
      if (idle) curl_multi_poll(engine, nullptr, 0, kTickMilliseconds, nullptr);
    }
    operation.stalled = guard_.Disarm();
    int further = 0;
    const CURLMsg* outcome = curl_multi_info_read(engine, &further);
    const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
    curl_multi_remove_handle(engine, curl_.get());
    curl_easy_reset(curl_.get());  // drops every pointer into the finished operation
    return code;
  }

  // Of the data, either way: to the kernel, and from the server.
  curl_off_t BytesHanded() const {
    curl_off_t sent = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(curl_.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    return sent + received;
  }

  // `command` names the one that the operation is for, where that is not clear from the address.
  void Check(CURLcode code, const Operation& operation, std::string_view folder,
             std::string_view name = {}, std::string_view command = {}) const {
    if (code == CURLE_OK) return;
    const std::string address = Address(folder, name);
    const std::string what = fmt::format("{}: {}{}", address, command, command.empty() ? "" : ": ");
    if (operation.stalled) throw FtpStall(what + "The server does not answer");
    if (operation.broken_off)
      throw NetworkError(what + "The server broke the transfer off before the end");
    throw NetworkError(what + curl_easy_strerror(code));
  }

  const FtpServer& server_;
  const Account account_;
  SocketGuard guard_;  // before the handle and the engine, whose connections use it
  CurlHandle curl_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> engine_{curl_multi_init(),
                                                                curl_multi_cleanup};
};

FtpClient::FtpClient(FtpServer server) : server_(std::move(server)) {}

FtpClient::~FtpClient() = default;

void FtpClient::Connect(const Account& account) {
  Disconnect();
  auto connection = std::make_unique<Connection>(server_, account);
  Reply system = connection->Command({}, "SYST");
  system_description_ = system.code / 100 == 2 ? std::move(system.text) : std::string();
  connection_ = std::move(connection);
}

void FtpClient::Disconnect() { connection_.reset(); }

bool FtpClient::MakeFolder(std::string_view folder, std::string_view name) {
  return connection().Command(folder, fmt::format("MKD {}", name)).code == 257;
}

std::vector<std::string> FtpClient::List(std::string_view folder) {
  const std::string listing = connection().List(folder);
  const std::vector<std::string_view> lines = SplitLines(listing);
  return {lines.begin(), lines.end()};
}

void FtpClient::Store(std::string_view folder, std::string_view name, std::string_view bytes) {
  connection().Store(folder, name, bytes);
}

std::optional<uint64_t> FtpClient::Size(std::string_view folder, std::string_view name) {
  const Reply reply = connection().Command(folder, fmt::format("SIZE {}", name));
  const std::string_view digits = Trim(reply.text);
  uint64_t size = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
  if (reply.code != 213 || error != std::errc()) return std::nullopt;
  return size;
}

FtpClient::Connection& FtpClient::connection() {
  if (!connection_) throw NetworkError(fmt::format("ftp://{}: Not connected", server_.host));
  return *connection_;
}

}  // namespace velarion
