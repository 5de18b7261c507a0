/*
 * Builds the table from rule key to module path on the first call and shares that one mutable
 * instance with all callers afterwards.
 */
#include "client/activity/activity_config.h"

namespace activity {

RuleRegistry& RuleClass() {
  static RuleRegistry registry = {
      {"rule_200011", "src.activity_classes.rule_200011"},
      {"rule_220002", "src.activity_classes.rule_220002"},
      {"rule_220003", "src.activity_classes.rule_220003"},
      {"rule_221002", "src.activity_classes.rule_221002"},
  };
  return registry;
}

std::string rule_key(int64_t prop_id) { return "rule_" + std::to_string(prop_id); }

}  // namespace activity
