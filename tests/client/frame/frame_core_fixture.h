#pragma once
// A small scripted host for the frame core's tests: records as texts per chair, every call that
// goes out kept in order, and a loaded client module around it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/src/module.h"
#include "host/host.h"

namespace client::testing {

struct ScriptedHost {
  host::Host host;
  std::string room = R"({"room_id":7,"game_id":228,"chair_count":4,"rule":""})";
  std::map<int, std::string> users;  // chair -> user record text
  std::vector<std::string> online_log;
  std::vector<std::pair<int, std::string>> sent;
  std::vector<std::string> toasts;
  std::vector<std::string> calls;
  std::vector<std::string> http_gets;  // addresses asked for; no reply comes

  ScriptedHost() {
    host.get_room_data = [this] { return room; };
    host.get_user_data = [this](int chair) {
      auto it = users.find(chair);
      return it == users.end() ? std::string() : it->second;
    };
    host.get_self_user_data = [] { return std::string(); };
    host.send_data = [this](int id, const std::string& json) { sent.emplace_back(id, json); };
    host.write_online_logs = [this](const std::string& line) { online_log.push_back(line); };
    // Any stable digest serves: the handler only compares digests.
    host.string_md5 = [](const std::string& text) { return std::to_string(std::hash<std::string>{}(text)); };
    host.gbk_to_utf8 = [](const std::string& text) { return "utf8(" + text + ")"; };
    host.show_hinting = [this](const std::string& text) { toasts.push_back(text); };
    host.get_config_value = [](const std::string&, const std::string& def) { return def; };
    // The host's 0-based views: own chair 2 at view 2, others around it.
    host.switch_to_view_id = [](int chair) { return chair; };
    host.close_game = [this] { calls.push_back("close_game"); };
    host.make_url = [](const std::string& url) { return url; };
    host.http_request_get = [this](int, const std::string& address, host::HttpReply) { http_gets.push_back(address); };
  }
};

// A loaded client around a scripted host; the wrapper started as the frame does at start-up.
struct LoadedClient {
  ScriptedHost scripted;
  std::unique_ptr<client_module> module;

  explicit LoadedClient(bool start_tools = true);
  ~LoadedClient();
};

}  // namespace client::testing
