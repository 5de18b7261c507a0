/*
 * Keeps the table of rule factories that rule files fill during static initialisation and the
 * activity layer reads by path.
 */
#include "client/activity/src/activity_classes/activity_rule.h"

#include <map>

#include "client/activity/activity_config.h"
#include "client/activity/src/tool_classes/control_tools.h"

namespace activity {

activity_rule::activity_rule() : view(control_tools::newImg({g_content_size})) {}

namespace {
// A function-local static exists from its first use, so registration works whatever order the
// files are initialised in.
std::map<std::string, RuleFactory, std::less<>>& modules() {
  static std::map<std::string, RuleFactory, std::less<>> table;
  return table;
}
}  // namespace

bool register_rule_module(const std::string& path, RuleFactory factory) {
  modules()[path] = std::move(factory);
  return true;
}

void unregister_rule_module(const std::string& path) { modules().erase(path); }

const RuleFactory* G_1Require(std::string_view name) {
  if (name.empty()) return nullptr;
  // "src.activity_classes.rule_220002" is looked up as
  // "activity.src.activity_classes.rule_220002".
  std::string path = std::string(kActivityFolder) + "." + std::string(name);
  auto it = modules().find(path);
  return it == modules().end() ? nullptr : &it->second;
}

}  // namespace activity
