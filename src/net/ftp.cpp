#include "net/ftp.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "net/curl_handle.h"

namespace velarion {
namespace {

constexpr int kBlockSize = 16 << 10;
constexpr int kTickMilliseconds = 100;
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
  bool stalled = false;  // and cut by the guard

  // Puts the guard's deadline off whenever something has moved.
  void Observe(curl_off_t bytes_moved) {
    watch.Note(bytes_moved + lines_answered);
    guard.Arm(watch.deadline());
  }
};

size_t GiveBytes(char* buffer, size_t /*one*/, size_t room, void* context) {
  std::string_view& rest = static_cast<Operation*>(context)->to_send;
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
  return operation.server.is_cancelled && operation.server.is_cancelled() ? 1 : 0;
}

// The server says that nothing matches: with 450, which libcurl takes for an empty listing, or
// with 550.
bool NothingMatches(CURLcode code, const Operation& operation) {
  if (operation.stalled) return false;
  switch (operation.reply.code) {
    case 450:
      return code == CURLE_OK;
    case 550:
      return code == CURLE_FTP_COULDNT_RETR_FILE || code == CURLE_REMOTE_FILE_NOT_FOUND;
    default:
      return false;
  }
}

// Left alone, the kernel takes a whole photo at once and drains it unseen, so that a slow line
// looks like a stalled one.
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

  // A server that does not expand patterns refuses "*" however full the folder is. Only the
  // listing without it can tell that folder from an empty one.
  std::string List(std::string_view folder) {
    for (const char* command : {"LIST *", "LIST"}) {
      Operation operation{.server = server_, .guard = guard_};
      Prepare(operation, folder, {});
      curl_.Set(CURLOPT_CUSTOMREQUEST, command);
      const CURLcode code = Perform(operation);
      if (!NothingMatches(code, operation)) {
        Check(code, operation, folder);
        return std::move(operation.received);
      }
    }
    return {};
  }

  void Store(std::string_view folder, std::string_view name, std::string_view bytes) {
    Operation operation{.server = server_, .guard = guard_, .to_send = bytes};
    Prepare(operation, folder, name);
    curl_.Set(CURLOPT_UPLOAD, 1L);
    curl_.Set(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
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
    // The stall watch comes first. This limit is for the QUIT, which nobody watches.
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
    for (int running = 0; curl_multi_perform(engine, &running) == CURLM_OK && running > 0;) {
      operation.Observe(BytesMoved());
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

  // Of the data, either way.
  curl_off_t BytesMoved() const {
    curl_off_t sent = 0;
    curl_off_t received = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_SIZE_UPLOAD_T, &sent);
    curl_easy_getinfo(curl_.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    return sent + received;
  }

  void Check(CURLcode code, const Operation& operation, std::string_view folder,
             std::string_view name = {}) const {
    if (code == CURLE_OK) return;
    const std::string address = Address(folder, name);
    if (operation.stalled) throw FtpStall(address + ": The server does not answer");
    throw NetworkError(fmt::format("{}: {}", address, curl_easy_strerror(code)));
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
