#pragma once
// The activity scene of the simulated host: the player's data that the activity module reads from
// the host (own user record, user props, system props, the noble prop among them), loading the
// module into a scene of its own and driving it only through its entry callbacks.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/scene.h"
#include "host/entry.h"
#include "sim/module.h"
#include "sim/sim_host.h"

namespace sim {

inline constexpr int64_t kNoblePropId = 101024;  // its value is the noble's end time

struct ActivityData {
  // The own user record in UTF-8 (the host hands its nickname out in GBK).
  Json self = Json::object();
  // Lists of {id, value, starttime, endtime}.
  Json user_props = Json::array();
  Json sys_props = Json::array();
};

// Makes `host` answer the activity's data functions from `data`; the own player sits at chair 0.
void set_activity_data(SimHost& host, const ActivityData& data);

// One prop entry of the host's lists.
Json prop_entry(int64_t id, int64_t value, int64_t starttime = 0, int64_t endtime = 0);

class ActivityScene {
 public:
  // Loads the module by name; throws engine::RuntimeError when it cannot.
  explicit ActivityScene(SimHost& host, const std::string& module_name = "activity_module");
  // Calls `destroy` when the scene was started, then unloads the module.
  ~ActivityScene();
  ActivityScene(const ActivityScene&) = delete;
  ActivityScene& operator=(const ActivityScene&) = delete;

  // `init` with the scene's own layer.
  void init(const std::string& param_string = "");
  // One rule run through `on_url_rule`: the answer the module handed to `call_back_server_back`
  // during the call, decoded, or null when it handed none.
  Json url_rule(int64_t prop_id, int64_t type = 0, int64_t int3 = 0, int64_t int4 = 0);
  void click_back();
  void click_menu();
  void destroy();

  // Toasts shown during the scene's life, in order.
  std::vector<std::string> toasts() const;
  // Callbacks that threw or that the module lacks.
  const std::vector<std::string>& errors() const { return errors_; }
  // The scene of its own that the module is loaded into, and the layer handed to `init`.
  engine::ScenePtr scene() const { return scene_; }
  host::Layer layer() const { return layer_; }

 private:
  template <class F>
  void call(const char* name, F&& body);

  SimHost& host_;
  std::unique_ptr<Module> module_;
  host::ActivityCallbacks* callbacks_ = nullptr;
  engine::ScenePtr scene_;
  host::Layer layer_;
  bool started_ = false;
  size_t log_start_ = 0;
  std::vector<std::string> errors_;
};

// The demo's activity part: loads the activity over sample data, runs the rule with the four
// values, prints every answer and toast, and answers the exit code.
int activity_demo(std::ostream& out, int64_t prop_id, int64_t type, int64_t int3, int64_t int4);
// The same from the demo's command words "PROP_ID [TYPE INT3 INT4]"; 2 for words that are not
// whole numbers.
int activity_demo_command(std::ostream& out, const std::vector<std::string>& args);

}  // namespace sim
