#pragma once
// Base of every rule class, and the table of rule modules that the activity layer loads by path.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/image_view.h"

namespace activity {

// A rule object is held by the activity layer as a child: its widget is an empty image view of
// g_content_size that shows nothing. The scene graph owns the widget; the rule keeps a handle.
class activity_rule {
 public:
  activity_rule();
  virtual ~activity_rule() = default;
  // Step A checks time and custom parameters, B the props and the user, C makes the changes.
  // Each answers a rule code: 0 lets the run go on, any other code ends it.
  virtual int runRuleA() = 0;
  virtual int runRuleB() = 0;
  virtual int runRuleC() = 0;
  virtual void init() {}
  virtual void destroy() {}

  std::string _key;
  engine::ImageViewPtr view;
};

using RuleFactory = std::function<std::unique_ptr<activity_rule>()>;

// Adds a rule module under its module path (below the activity folder), e.g.
// "activity.src.activity_classes.rule_220002". Returns true so that it can seed a static.
bool register_rule_module(const std::string& path, RuleFactory factory);
void unregister_rule_module(const std::string& path);

// The module named `name`, loaded from "activity." followed by the name; nothing when no name
// is given or no such module exists.
const RuleFactory* G_1Require(std::string_view name);

}  // namespace activity
