/*
 * Builds one object per registry entry, puts its view under the layer's node, and later runs a
 * rule by its prop id. Construction loads the rules first, then starts the server context and
 * reads the data, so a rule's init() runs before either is ready. A run passes through up to three
 * steps, and its outcome goes to the context as a code or as a failure text.
 */
#include "client/activity/src/activity_classes/activity_layer.h"

#include "client/activity/activity_config.h"
#include "client/activity/activity_module.h"
#include "client/activity/src/tool_classes/control_tools.h"
#include "engine/error.h"

namespace activity {

activity_layer::activity_layer(activity_module& module) : node(engine::Layout::create()), module_(module) {
  node->set_content_size(engine::Size(kWidth, kHeight));
  init();
}

activity_layer::~activity_layer() = default;

void activity_layer::init() {
  for (const auto& entry : RuleClass()) addContent(entry.first);
  std::string image = std::string(kCommonResDir) + kDrawButtonImage;
  _btn_draw = control_tools::newBtn({image, image});
  engine::Size b = _btn_draw->content_size();
  _btn_draw->set_position(kWidth - b.width / 2, kHeight - b.height / 2);  // top right; the anchor is its centre
  _btn_draw->add_touch_event_listener([](engine::Widget*, engine::TouchEventType) {});
  node->add_child(_btn_draw);
  // The data store needs the time marks that the context sets.
  module_.ctx.init();
  module_.serverData.init(module_.host);
}

void activity_layer::addContent(const std::string& key) {
  auto it = RuleClass().find(key);
  // The registry only names a path; the factory must also have been registered under it. If not,
  // the throw here aborts construction of the whole layer.
  const RuleFactory* factory = it == RuleClass().end() ? nullptr : G_1Require(it->second);
  if (!factory) throw engine::RuntimeError("rule module for " + key + " cannot be loaded");
  std::unique_ptr<activity_rule> rule = (*factory)();
  if (!rule) throw engine::RuntimeError("rule module for " + key + " made no rule");
  rule->init();
  node->add_child(rule->view);
  // The key is set after init(), so a rule cannot read it there. find_rule returns the first
  // match, so a second rule added under the same key would never be run.
  rule->_key = key;
  _content_list.push_back(std::move(rule));
}

activity_rule* activity_layer::find_rule(const std::string& key) const {
  for (const auto& r : _content_list) {
    if (r->_key == key) return r.get();
  }
  return nullptr;
}

void activity_layer::runRule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4) {
  std::string key = rule_key(prop_id);
  activity_rule* rule = find_rule(key);
  if (!rule) {
    module_.show_hinting("Error:The rule(" + std::to_string(prop_id) + ") is not registered");
    return;
  }
  server_ctx& ctx = module_.ctx;
  try {
    ctx.startRule(prop_id, type, int3, int4);
    int code = rule->runRuleA();
    // The first code other than success skips the later steps and is the one reported: if step B
    // filters, step C changes nothing.
    if (code == kCodeSuccess) code = rule->runRuleB();
    if (code == kCodeSuccess) code = rule->runRuleC();
    ctx.endRule(code);
  } catch (const std::exception& e) {
    ctx.failRule(e.what());
    // Rethrown so that the module's guarded() logs it, after the context has recorded the failure.
    throw;
  }
}

}  // namespace activity
