#pragma once
// The activity layer: holds one object of every registered rule and runs a rule on request in
// its three steps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/activity/src/activity_classes/activity_rule.h"
#include "engine/button.h"
#include "engine/layout.h"

namespace activity {

class activity_module;

class activity_layer {
 public:
  static constexpr float kWidth = 800;
  static constexpr float kHeight = 400;

  // Makes every registered rule object, then starts the server context and reads the data.
  explicit activity_layer(activity_module& module);
  ~activity_layer();

  void addContent(const std::string& key);
  void runRule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4);
  void destroy() {}

  activity_rule* find_rule(const std::string& key) const;

  std::vector<std::unique_ptr<activity_rule>> _content_list;
  // The layer's own widget, a plain layout that the host's layer owns once it is added there.
  engine::LayoutPtr node;
  engine::ButtonPtr _btn_draw;

 private:
  void init();
  activity_module& module_;
};

}  // namespace activity
