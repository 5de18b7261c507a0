// A module with the client's entry callbacks, used to test the simulated host before the client
// exists. It reports what it receives through the host's online log ("got <callback> <args>") and
// carries out the actions a game message asks of it in its payload: {"do": [action, ...]} where an
// action is "pause", "restore", "throw", "close" (the host's close_game), {"send": id, "data": value},
// {"probe": function}, {"hint": text}, {"set": [key, value]}, {"config": [key, default]}, {"http":
// address template} (filled by the host's make_url), {"box": content}, {"sysbox": content}, {"call": a table
// request without arguments (send_ready_data, re_sit_down, stand_up, G_request_user_data)}, or {"restore_in": seconds} (a
// timer on the host's layer that ends the hold, as the end of an animation does in the client). The
// back key ends a hold at once. Touches anywhere on the host's layer are reported with their place; a
// node named "target" covers 100..150 by 200..240, and a label named "caption" reads "ready".
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/director.h"
#include "engine/json.h"
#include "engine/label.h"
#include "engine/node.h"
#include "engine/touch.h"
#include "host/entry.h"
#include "host/host.h"
#include "host/module.h"

namespace {

using engine::Json;

// The nickname's bytes in a record text. The hall writes it in GBK inside the JSON text, which a
// strict JSON reader refuses, so the test module picks it out by hand.
std::string nickname_bytes(const std::string& record) {
  const std::string key = "\"nickname\":\"";
  auto pos = record.find(key);
  if (pos == std::string::npos) return "";
  std::string out;
  for (pos += key.size(); pos < record.size() && record[pos] != '"'; ++pos) {
    if (record[pos] == '\\' && pos + 1 < record.size()) ++pos;
    out += record[pos];
  }
  return out;
}

// The module object: made at load, dropped at unload, so a module loaded again starts fresh.
struct TestModule {
  host::Host* host = nullptr;
  host::ClientCallbacks client;
  int received = 0;
  host::Layer layer;
  engine::TouchListenerPtr touches;

  void report(const std::string& line) {
    if (host->write_online_logs) host->write_online_logs(line);
  }

  void act(const Json& action) {
    auto& h = *host;
    if (action == "pause") return h.pause_message();
    if (action == "restore") return h.restore_message();
    if (action == "throw") throw std::runtime_error("asked to throw");
    if (action == "close") return h.close_game();
    if (!action.is_object()) return;
    if (action.contains("send")) {
      h.send_data(static_cast<int>(engine::json::get_int(action, "send")), action.value("data", Json("")).dump());
    } else if (action.contains("probe")) {
      std::string name = engine::json::get_string(action, "probe");
      report("offers " + name + " " + (h.offers(name) ? "yes" : "no"));
    } else if (action.contains("hint")) {
      h.show_hinting(engine::json::get_string(action, "hint"));
    } else if (action.contains("set")) {
      const Json& kv = action["set"];
      bool ok = h.set_config_value(kv.at(0).get<std::string>(), kv.at(1).get<std::string>());
      report(std::string("set ") + (ok ? "ok" : "failed"));
    } else if (action.contains("config")) {
      const Json& kv = action["config"];
      report("config " + h.get_config_value(kv.at(0).get<std::string>(), kv.at(1).get<std::string>()));
    } else if (action.contains("http")) {
      h.http_request_get(1, h.make_url(engine::json::get_string(action, "http")),
                         [this](const std::string& first, const std::string& second, const std::string& body) {
                           report("http " + first + " " + second + " " + body);
                         });
    } else if (action.contains("call")) {
      std::string name = engine::json::get_string(action, "call");
      if (name == "send_ready_data") h.send_ready_data();
      if (name == "re_sit_down") h.re_sit_down(std::nullopt);
      if (name == "stand_up") h.stand_up();
      if (name == "G_request_user_data") h.G_request_user_data();
    } else if (action.contains("restore_in")) {
      if (layer) layer->schedule_once([this](double) { host->restore_message(); }, "restore", action["restore_in"].get<double>());
    } else if (action.contains("box") || action.contains("sysbox")) {
      bool system = action.contains("sysbox");
      host::MessageBox box;
      box.content = engine::json::get_string(action, system ? "sysbox" : "box");
      box.type = 1;
      box.param1 = 7;
      box.on_ok = [this](const Json& p1, const Json&) { report("box ok " + p1.dump()); };
      box.on_cancel = [this](const Json& p1, const Json&) { report("box cancel " + p1.dump()); };
      system ? h.show_sysmessage_box(box) : h.show_message_box(box);
    }
  }

  explicit TestModule(host::Host* h) : host(h) {
    client.init = [this](host::Layer l) {
      report("got init");
      layer = l;
      if (!layer) return;
      touches = engine::TouchListener::create();
      auto at = [](const engine::Touch& t) {
        return std::to_string(static_cast<int>(t.location.x)) + " " + std::to_string(static_cast<int>(t.location.y));
      };
      touches->on_began = [this, at](const engine::Touch& t) {
        report("touch began " + at(t));
        return true;
      };
      touches->on_moved = [this, at](const engine::Touch& t) { report("touch moved " + at(t)); };
      touches->on_ended = [this, at](const engine::Touch& t) { report("touch ended " + at(t)); };
      engine::director().touch_dispatcher().add_listener(touches, layer.get());
      auto target = engine::Node::create();
      target->set_name("target");
      target->set_position(100, 200);
      target->set_content_size(50, 40);
      layer->add_child(target);
      auto caption = engine::Label::create();
      caption->set_name("caption");
      caption->set_string("ready");
      caption->set_position(300, 200);
      layer->add_child(caption);
    };
    client.destroy = [this] {
      report("got destroy");
      if (touches) engine::director().touch_dispatcher().remove_listener(touches);
      if (layer) layer->unschedule_all();
      touches.reset();
      layer.reset();
    };
    client.on_game_message = [this](int id, const std::string& text) {
      ++received;
      report("got on_game_message " + std::to_string(id) + " #" + std::to_string(received));
      // A payload with GBK texts in it is read after converting them, as the client does.
      auto payload = engine::json::try_parse(text);
      if (!payload) payload = engine::json::try_parse(host->gbk_to_utf8(text));
      if (!payload) payload = engine::json::parse(text, "message payload");
      if (payload->is_object() && payload->contains("do") && (*payload)["do"].is_array()) {
        for (const auto& a : (*payload)["do"]) act(a);
      }
    };
    client.on_game_user_enter = [this](int64_t uid, int chair, bool) {
      report("got on_game_user_enter " + std::to_string(uid) + " " + std::to_string(chair) + " " +
             host->gbk_to_utf8(nickname_bytes(host->get_user_data(chair))));
    };
    client.on_game_user_left = [this](int64_t uid, int chair, bool) {
      report("got on_game_user_left " + std::to_string(uid) + " " + std::to_string(chair));
    };
    client.on_game_user_status = [this](int64_t uid, int chair, bool, bool offline) {
      report("got on_game_user_status " + std::to_string(uid) + " " + std::to_string(chair) + " " +
             std::to_string(offline));
    };
    client.on_game_user_data = [this](int64_t uid, int chair, bool) {
      report("got on_game_user_data " + std::to_string(uid) + " " + std::to_string(chair));
    };
    client.on_game_user_score = [this](int64_t uid, int chair, bool) {
      report("got on_game_user_score " + std::to_string(uid) + " " + std::to_string(chair));
    };
    client.on_push_data = [this](int id, const std::string& data) {
      report("got on_push_data " + std::to_string(id) + (id == 1009 ? " " + data : ""));
    };
    client.on_click_back = [this] {
      report("got on_click_back");
      host->restore_message();
    };
    client.on_game_user_chat = [this](int64_t uid, int chair, const std::string& gbk) {
      report("got on_game_user_chat " + std::to_string(uid) + " " + std::to_string(chair) + " " + host->gbk_to_utf8(gbk));
    };
    client.on_system_message = [this](int kind, const std::string& gbk) {
      report("got on_system_message " + std::to_string(kind) + " " + host->gbk_to_utf8(gbk));
    };
  }
};

std::unique_ptr<TestModule> g_module;

}  // namespace

extern "C" int tc_module_abi() { return host::kModuleAbi; }

extern "C" void* tc_module_load(host::Host* h, const char* table) {
  if (!h || !table || std::string(table) != host::kClientTable) return nullptr;
  if (!g_module) g_module = std::make_unique<TestModule>(h);
  return &g_module->client;
}

extern "C" void tc_module_unload() { g_module.reset(); }
