// The inviter claims one reward for every counted invitation not yet rewarded.
#include "client/activity/activity_module.h"
#include "client/activity/src/activity_classes/activity_rule.h"

namespace activity {
namespace {

constexpr int64_t kInvitationCount = 220002;
constexpr int64_t kRewardedCount = 220003;
constexpr int64_t kInvitationReward = 1061;

// A prop that is not active counts as zero, whatever value its record still holds.
int64_t live_value(int64_t prop_id) {
  PropRecord r = ctx().prop.user.Get(prop_id);
  return r.active ? r.value : 0;
}

class rule_220003 : public activity_rule {
 public:
  int runRuleA() override { return kCodeSuccess; }
  int runRuleB() override { return kCodeSuccess; }

  int runRuleC() override {
    int64_t invited = live_value(kInvitationCount);
    int64_t rewarded = live_value(kRewardedCount);
    // Equal counts mean that everything counted so far has been rewarded, so nothing is changed.
    if (invited <= rewarded) return kCodePropShort;
    // With 5 invited and 3 rewarded, 2 are due: the rewarded count rises to 5 and 2 rewards are
    // paid, so an immediate second claim ends with kCodePropShort.
    int64_t due = invited - rewarded;
    ctx().prop.user.Increase(kRewardedCount, due);
    ctx().prop.user.Increase(kInvitationReward, due);
    return kCodeSuccess;
  }
};

const bool registered = register_rule_module("activity.src.activity_classes.rule_220003",
                                             [] { return std::make_unique<rule_220003>(); });

}  // namespace
}  // namespace activity
