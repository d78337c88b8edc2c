#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velarion {

// What happens to one command on its way to the server.
struct FtpFault {
  enum Kind {
    kNone,
    kHangUp,       // both connections are cut
    kSilence,      // the command is swallowed
    kReply,        // the relay answers with `reply` in the server's place
    kSlowData,     // for a store: its bytes trickle, 16 KB in a tenth of a second
    kShortData,    // for a store: the server gets one byte of it, and takes that for the file
    kEndlessData,  // for a store: the server gets its bytes but never their end, so never answers
    kTrickle,      // for a store: its bytes are taken 1 KiB a second, as over a slow line
    kStopsTaking,  // for a store: as kTrickle for 2 KiB, and then nothing more, so no answer
    kReset,        // for a store: both sides of its data connection are reset at its first bytes
  };

  Kind kind = kNone;
  std::string reply;
};

// Stands between FTP clients and a real server on loopback, on a thread of its own.
class FtpRelay {
 public:
  // Sees each command without its line end, on the relay's thread.
  using Rule = std::function<FtpFault(const std::string& command)>;

  // Strikes `times` commands that start with `prefix`, from the n-th on (counted from 1).
  static Rule At(std::string prefix, FtpFault fault, int n = 1, int times = 1);
  // Strikes every command that is one of `commands`.
  static Rule Each(std::vector<std::string> commands, FtpFault fault);

  explicit FtpRelay(int server_port);
  ~FtpRelay();

  int port() const;
  void SetRule(Rule rule);

  // What followed `verb` and a blank in each such command since the rule was set.
  std::vector<std::string> Arguments(const std::string& verb) const;

  // When the relay last took bytes that a client sends over a data connection; none yet: the
  // clock's epoch.
  std::chrono::steady_clock::time_point LastTaken() const;

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace velarion
