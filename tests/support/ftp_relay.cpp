#include "support/ftp_relay.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>

namespace velarion {
namespace {

constexpr int kSlowBlock = 16 << 10;
constexpr int kTrickleBlock = 1 << 10;  // a second
constexpr int kTakenBeforeStopping = 2 * kTrickleBlock;

bool Trickles(FtpFault::Kind fault) {
  return fault == FtpFault::kTrickle || fault == FtpFault::kStopsTaking;
}

// As a server that refuses a file part-way: the peer's next look at the connection fails.
void Reset(QTcpSocket* socket) {
  const linger at_once{.l_onoff = 1, .l_linger = 0};
  ::setsockopt(static_cast<int>(socket->socketDescriptor()), SOL_SOCKET, SO_LINGER, &at_once,
               sizeof at_once);
  socket->abort();
}

QTcpSocket* ConnectTo(int port, QObject* parent) {
  auto* socket = new QTcpSocket(parent);
  socket->connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  socket->waitForConnected();
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  return socket;
}

// One client's control connection, and the data connections that it asks for.
class Session : public QObject {
 public:
  Session(QTcpSocket* client, int server_port, FtpRelay::Rule rule, std::function<void()> took)
      : QObject(client),
        client_(client),
        server_(ConnectTo(server_port, this)),
        rule_(std::move(rule)),
        took_(std::move(took)) {
    client_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(client_, &QTcpSocket::readyRead, this, [this] { PassCommands(); });
    connect(server_, &QTcpSocket::readyRead, this, [this] { PassReplies(); });
    connect(server_, &QTcpSocket::disconnected, client_, &QTcpSocket::disconnectFromHost);
    connect(client_, &QTcpSocket::disconnected, client_, &QObject::deleteLater);
  }

  // The data connections call back into this session when they close, so they go while it is
  // still whole.
  ~Session() override {
    const QObjectList connections = children();
    qDeleteAll(connections);
  }

 private:
  void PassCommands() {
    while (client_->canReadLine()) {
      const QByteArray line = client_->readLine();
      const FtpFault fault = rule_(line.trimmed().toStdString());
      fault_ = fault.kind;
      if (fault_ == FtpFault::kHangUp) return client_->abort();
      if (fault_ == FtpFault::kReply) {
        client_->write((fault.reply + "\r\n").c_str());
      } else if (fault_ != FtpFault::kSilence) {
        server_->write(line);
      }
    }
  }

  void PassReplies() {
    static const QRegularExpression kPassive(R"(^229 .*\|(\d+)\|)");
    while (server_->canReadLine()) {
      QString line = server_->readLine();
      if (const auto match = kPassive.match(line); match.hasMatch()) {
        line = QString("229 (|||%1|)\r\n").arg(RelayData(match.captured(1).toInt()));
      }
      client_->write(line.toUtf8());
    }
  }

  // Returns the port that takes the place of the server's.
  int RelayData(int server_port) {
    auto* listener = new QTcpServer(this);
    listener->listen(QHostAddress::LocalHost);
    // A large buffer on this side would hide a slow reader from the client, and so would the
    // segments of loopback, which are larger than a slow reader's buffer.
    const int listener_socket = static_cast<int>(listener->socketDescriptor());
    ::setsockopt(listener_socket, SOL_SOCKET, SO_RCVBUF, &kTrickleBlock, sizeof kTrickleBlock);
    ::setsockopt(listener_socket, IPPROTO_TCP, TCP_MAXSEG, &kTrickleBlock, sizeof kTrickleBlock);
    connect(listener, &QTcpServer::newConnection, this, [=, this] {
      Couple(listener->nextPendingConnection(), ConnectTo(server_port, listener));
      listener->close();
    });
    return listener->serverPort();
  }

  void Couple(QTcpSocket* client, QTcpSocket* server) {
    client->setReadBufferSize(kSlowBlock);
    connect(server, &QTcpSocket::readyRead, client, [=] { client->write(server->readAll()); });
    connect(server, &QTcpSocket::disconnected, client, [=, this] {
      if (fault_ != FtpFault::kShortData) client->disconnectFromHost();
    });
    const auto pass_on = [=, this] {
      if (!client->isReadable()) return;
      const QByteArray bytes = client->readAll();
      if (!bytes.isEmpty()) took_();
      if (server->state() != QAbstractSocket::ConnectedState) return;
      server->write(fault_ == FtpFault::kShortData ? bytes.left(1) : bytes);
      if (fault_ == FtpFault::kShortData) server->disconnectFromHost();
    };
    // Once a second, the next block, and the end when the client has sent it.
    auto* trickle = new QTimer(server);
    trickle->setInterval(1000);
    connect(trickle, &QTimer::timeout, server, [=, this, taken = 0]() mutable {
      if (fault_ == FtpFault::kStopsTaking && taken >= kTakenBeforeStopping) return trickle->stop();
      const QByteArray bytes = client->read(kTrickleBlock);
      if (!bytes.isEmpty()) took_();
      taken += static_cast<int>(bytes.size());
      server->write(bytes);
      if (client->state() != QAbstractSocket::ConnectedState && client->bytesAvailable() == 0) {
        trickle->stop();
        server->disconnectFromHost();
      }
    });
    // One pass at a time, however many pieces have come in meanwhile.
    auto* next_pass = new QTimer(server);
    next_pass->setSingleShot(true);
    next_pass->setTimerType(Qt::PreciseTimer);
    connect(next_pass, &QTimer::timeout, server, pass_on);
    connect(client, &QTcpSocket::readyRead, server, [=, this] {
      if (fault_ == FtpFault::kReset) {
        took_();
        Reset(server);
        Reset(client);
      } else if (Trickles(fault_)) {
        client->setReadBufferSize(kTrickleBlock);
        if (!trickle->isActive()) trickle->start();
      } else if (!next_pass->isActive()) {
        next_pass->start(fault_ == FtpFault::kSlowData ? 100 : 0);
      }
    });
    connect(client, &QTcpSocket::disconnected, server, [=, this] {
      if (Trickles(fault_)) return;
      pass_on();
      if (fault_ != FtpFault::kEndlessData) server->disconnectFromHost();
    });
  }

  QTcpSocket* client_;
  QTcpSocket* server_;
  FtpRelay::Rule rule_;
  std::function<void()> took_;
  FtpFault::Kind fault_ = FtpFault::kNone;  // that of the latest command
};

}  // namespace

class FtpRelay::Worker : public QThread {
 public:
  explicit Worker(int server_port) : server_port_(server_port) {
    start();
    port = listening_.get_future().get();
  }

  ~Worker() override {
    quit();
    wait();
  }

  int port = 0;
  std::mutex mutex;
  Rule rule;
  std::vector<std::string> commands;
  std::atomic<std::chrono::steady_clock::time_point> last_taken{};

 private:
  void run() override {
    QTcpServer listener;
    listener.listen(QHostAddress::LocalHost);
    connect(&listener, &QTcpServer::newConnection, &listener, [&] {
      new Session(
          listener.nextPendingConnection(), server_port_,
          [this](const std::string& line) {
            const std::lock_guard lock(mutex);
            commands.push_back(line);
            return rule ? rule(line) : FtpFault{};
          },
          [this] { last_taken = std::chrono::steady_clock::now(); });
    });
    listening_.set_value(listener.serverPort());
    exec();
  }

  int server_port_;
  std::promise<int> listening_;
};

FtpRelay::Rule FtpRelay::At(std::string prefix, FtpFault fault, int n, int times) {
  return [=, seen = 0](const std::string& command) mutable {
    return command.starts_with(prefix) && ++seen >= n && seen - n < times ? fault : FtpFault{};
  };
}

FtpRelay::Rule FtpRelay::Each(std::vector<std::string> commands, FtpFault fault) {
  return [=](const std::string& command) {
    return std::ranges::find(commands, command) != commands.end() ? fault : FtpFault{};
  };
}

FtpRelay::FtpRelay(int server_port) : worker_(std::make_unique<Worker>(server_port)) {}

FtpRelay::~FtpRelay() = default;

int FtpRelay::port() const { return worker_->port; }

void FtpRelay::SetRule(Rule rule) {
  const std::lock_guard lock(worker_->mutex);
  worker_->rule = std::move(rule);
  worker_->commands.clear();
}

std::chrono::steady_clock::time_point FtpRelay::LastTaken() const { return worker_->last_taken; }

std::vector<std::string> FtpRelay::Arguments(const std::string& verb) const {
  const std::lock_guard lock(worker_->mutex);
  std::vector<std::string> arguments;
  for (const std::string& command : worker_->commands) {
    if (command.starts_with(verb + ' ')) arguments.push_back(command.substr(verb.size() + 1));
  }
  return arguments;
}

}  // namespace velarion
