/*
 * Loads an activity module against a simulated host, drives its callbacks and reads what it did
 * from the host's call log. Set the host's data first, then construct the scene, call init and
 * send clicks or rule requests. Callback failures collect in errors_ instead of reaching the
 * caller. The demo at the end runs this path once and prints the outcome.
 */
#include "sim/activity_host.h"

#include <ctime>
#include <ostream>

#include "engine/log.h"

namespace sim {

Json prop_entry(int64_t id, int64_t value, int64_t starttime, int64_t endtime) {
  return {{"id", id}, {"value", value}, {"starttime", starttime}, {"endtime", endtime}};
}

// Seats the own player at chair 0 and stores both prop lists as JSON text, not as JSON arrays.
void set_activity_data(SimHost& host, const ActivityData& data) {
  host.seat(0, data.self);
  host.set_self_chair(0);
  host.set_value("get_user_prop_data", engine::json::dump(data.user_props));
  host.set_value("get_sys_prop_data", engine::json::dump(data.sys_props));
}

ActivityScene::ActivityScene(SimHost& host, const std::string& module_name) : host_(host) {
  scene_ = engine::Scene::create();
  auto layer = engine::Layer::create();
  scene_->add_child(layer);
  layer_ = layer;
  module_ = std::make_unique<Module>(module_name, &host_.host(), host_.options().module_folder);
  callbacks_ = &module_->activity();
  // Taken after the module has loaded, so calls it makes while loading lie before this scene's
  // start.
  log_start_ = host_.log().size();
  host_.log().keep("show_hinting", log_start_);  // the toasts of this scene, however long it runs
}

// destroy must run while the module is loaded, because callbacks_ points into it.
ActivityScene::~ActivityScene() {
  if (started_) destroy();
  callbacks_ = nullptr;
  module_.reset();
}

// Runs one callback; a missing one or a std::exception becomes an entry in errors_, so callers
// carry on as if it had returned.
template <class F>
void ActivityScene::call(const char* name, F&& body) {
  if (!callbacks_ || !callbacks_->has(name)) {
    errors_.push_back(std::string(name) + ": not defined by the module");
    return;
  }
  try {
    body();
  } catch (const std::exception& e) {
    errors_.push_back(std::string(name) + ": " + e.what());
  }
}

void ActivityScene::init(const std::string& param_string) {
  call("init", [&] { callbacks_->init(layer_, param_string); });
  // Set even when init failed, so the destructor still calls destroy.
  started_ = true;
}

// Returns the answer the module gives during the callback itself, or null when it gives none. The
// count is compared because the log's last answer may belong to an earlier request. Text that is
// not JSON fails outside call, so that error is not collected in errors_.
Json ActivityScene::url_rule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4) {
  size_t before = host_.log().count("call_back_server_back");
  call("on_url_rule", [&] { callbacks_->on_url_rule(prop_id, type, int3, int4); });
  const Call* answer = host_.log().last("call_back_server_back");
  if (host_.log().count("call_back_server_back") == before || !answer) return nullptr;
  const Json& args = answer->args;
  if (!args.is_array() || args.size() < 2 || !args[1].is_string()) return nullptr;
  return engine::json::parse(args[1].get<std::string>(), "activity answer");
}

void ActivityScene::click_back() {
  call("on_click_back", [&] { callbacks_->on_click_back(); });
}

void ActivityScene::click_menu() {
  call("on_click_menu", [&] { callbacks_->on_click_menu(); });
}

void ActivityScene::destroy() {
  call("destroy", [&] { callbacks_->destroy(); });
  started_ = false;
}

std::vector<std::string> ActivityScene::toasts() const {
  std::vector<std::string> out;
  for (const Call& c : host_.log().calls()) {
    if (c.seq >= log_start_ && c.direction == Call::Direction::to_host && c.name == "show_hinting" && c.args.is_array() &&
        !c.args.empty() && c.args[0].is_string()) {
      out.push_back(c.args[0].get<std::string>());
    }
  }
  return out;
}

int activity_demo(std::ostream& out, int64_t prop_id, int64_t type, int64_t int3, int64_t int4) {
  SimHost host;
  int64_t now = static_cast<int64_t>(std::time(nullptr));
  ActivityData data;
  data.self = {{"user_id", 88001}, {"sex", 1}, {"nickname", "玩家"}, {"face_id", 3}, {"exp", 120},
               {"vipexperience", 60}};
  // The entry for 101007 ends in an hour; the last one carries an instant a day ahead as its
  // value.
  data.user_props = Json::array({prop_entry(200011, 5), prop_entry(220002, 5), prop_entry(220003, 3),
                                 prop_entry(101007, 1, 0, now + 3600), prop_entry(kNoblePropId, now + 86400)});
  set_activity_data(host, data);

  engine::log::Capture printed;
  ActivityScene scene(host);
  scene.init();
  out << "activity: on_url_rule(" << prop_id << ", " << type << ", " << int3 << ", " << int4 << ")\n";
  Json answer = scene.url_rule(prop_id, type, int3, int4);
  for (const auto& t : scene.toasts()) out << "toast: " << t << "\n";
  for (const auto& line : printed.lines()) out << "print: " << line << "\n";
  for (const auto& e : scene.errors()) out << "error: " << e << "\n";
  if (answer.is_null()) {
    out << "no answer\n";
  } else {
    const Call* c = host.log().last("call_back_server_back");
    // A non-null answer means url_rule found a text in args[1].
    out << "call_back_server_back(1, " << c->args[1].get<std::string>() << ")\n";
  }
  scene.click_back();
  return answer.is_null() ? 1 : 0;
}

// Returns 2 for bad arguments, otherwise the demo's result: 0 with an answer, 1 without.
int activity_demo_command(std::ostream& out, const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 4) {
    out << "usage: activity PROP_ID [TYPE INT3 INT4]\n";
    return 2;
  }
  // Arguments left out stay 0: "200011 2" gives 200011, 2, 0, 0.
  int64_t v[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < args.size(); ++i) {
    try {
      size_t used = 0;
      v[i] = std::stoll(args[i], &used);
      // stoll stops at the first character it cannot use: "12x" gives 12 with used 2 of 3, and is
      // refused.
      if (used != args[i].size()) throw std::invalid_argument(args[i]);
    } catch (const std::exception&) {
      out << "not a whole number: " << args[i] << "\n";
      return 2;
    }
  }
  return activity_demo(out, v[0], v[1], v[2], v[3]);
}

}  // namespace sim
