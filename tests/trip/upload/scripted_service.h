#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/scripted_server.h"

namespace velarion {

// A service whose pages say what the test wants. A page that has no answer is not found.
class ScriptedService {
 public:
  // `target` is a page with its query, or a page alone for every query.
  void Answer(const std::string& target, std::string_view body) {
    Send(target, ScriptedServer::Reply(body));
  }

  void AnswerLists() {
    Answer("zoz_classify_01.php", "12,Travel<br>\r\n3,DEMO<br>\r\n7,Food<br>\r\n");
    Answer("zoz_new_homepage_big1.php", "Sport,Art,");
    Answer("zoz_new_homepage_big1_small1.php?name=Sport", "Run,Ride,");
    Answer("zoz_new_homepage_big1_small1.php?name=Art", "Film,Dance,");
    Answer("zoz_small_name.php?name=Sport", "Swim,Sail,");
    Answer("zoz_city_tw.php", "Taipei,\"New Taipei\",");
    Answer("zoz_hot_name.php?name=Taipei", "101,Beitou,");
    Answer("zoz_hot_name.php?name=New%20Taipei", "Jiufen,Tamsui,");
    Answer("zoz_hot_name.php?name=", "");
    Answer("zoz_world_name.php", "Asia,Europe,");
    Answer("zoz_country_name.php?name=Asia", "Japan,Laos,");
    Answer("zoz_country_name.php?name=Europe", "Italy,Spain,");
  }

  // Raw bytes, or nothing at all.
  void Send(const std::string& target, std::optional<std::string> bytes) {
    const std::lock_guard lock(mutex_);
    replies_[target] = std::move(bytes);
  }

  // A [Service] section that names this service; further lines can be appended.
  std::string SettingsText() const { return "[Service]\nServiceHost=" + server_.Host() + "\n"; }
  std::string Address(const std::string& page = {}) const { return server_.Address(page); }

  // The pages asked for so far, with their queries.
  std::vector<std::string> Asked() const {
    std::vector<std::string> targets;
    for (const std::string& request : server_.Requests()) {
      if (!request.empty()) targets.push_back(TargetOf(request));  // else it was the echo test
    }
    return targets;
  }

 private:
  // Empty for anything but a POST without a body.
  static std::string TargetOf(const std::string& request) {
    constexpr std::string_view kStart = "POST /";
    if (!request.starts_with(kStart) || !request.ends_with("\r\n\r\n")) return {};
    return request.substr(kStart.size(), request.find(" HTTP/") - kStart.size());
  }

  std::optional<std::string> ReplyTo(const std::string& target) {
    const std::lock_guard lock(mutex_);
    for (const std::string& key : {target, target.substr(0, target.find('?'))}) {
      if (replies_.contains(key)) return replies_[key];
    }
    return ScriptedServer::Reply("Not Found", 404);
  }

  std::mutex mutex_;
  std::map<std::string, std::optional<std::string>> replies_;
  ScriptedServer server_{[this](const std::string& request) { return ReplyTo(TargetOf(request)); }};
};

// Replies that no request may accept.
inline std::map<std::string, std::optional<std::string>> BrokenReplies() {
  return {
      {"silent", std::nullopt},
      {"closed at once", ""},
      {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 500\r\n\r\n15,alice,pw,1,"},
      {"server error", ScriptedServer::Reply("15,alice,pw,1,", 500)},
      {"sent elsewhere", ScriptedServer::Reply("", 302, "Location: http://127.0.0.1:1/\r\n")},
      {"endless", ScriptedServer::Reply(std::string(1 << 20, ','))},
      {"no HTTP", std::string("\0\xFF\x01 garbage", 11)},
  };
}

}  // namespace velarion
