// The sample rule: pays p3 of the used prop p1 for gold and a set of timed props.
#include "client/activity/activity_module.h"
#include "client/activity/src/activity_classes/activity_rule.h"

namespace activity {
namespace {

constexpr int64_t kDay = 86400;

class rule_200011 : public activity_rule {
 public:
  int runRuleA() override {
    ctx().SetCustomMessage("规则错误1");
    // A count of zero would pay nothing for the reward, a negative one would add props.
    return ctx().param.p3 >= 1 ? kCodeSuccess : kCodeFiltered;
  }

  int runRuleB() override {
    ctx().SetCustomMessage("规则错误2");
    return kCodeSuccess;
  }

  int runRuleC() override {
    server_ctx& c = ctx();
    const RuleParam& p = c.param;
    PropRecord paid = c.prop.user.Get(p.p1);
    // An expired prop is emptied by the first change, so its old count cannot pay.
    int64_t held = paid.expired ? 0 : paid.value;
    if (held < p.p3) {
      c.SetCustomMessage("道具数量不足:" + std::to_string(held) + "p1:" + std::to_string(p.p1) +
                         "p2:" + std::to_string(p.p2) + "p3:" + std::to_string(p.p3) +
                         "p4:" + std::to_string(p.p4));
      return kCodePropShort;
    }
    auto& props = c.prop.user;
    props.Reduce(p.p1, p.p3);
    props.Increase(kGoldPropId, 100);
    props.AddExpire(101007, kDay);
    props.ExpireAt(210011, kDay);  // a time long past: the prop is expired afterwards
    props.Increase(210012, 10);
    props.Increase(210013, 10);
    props.AddExpire(210013, kDay);
    props.AddExpire(210014, kDay);
    props.Increase(210014, 10);
    c.SetCustomMessage("success:" + std::to_string(p.p1));
    return kCodeSuccess;
  }
};

const bool registered = register_rule_module("activity.src.activity_classes.rule_200011",
                                             [] { return std::make_unique<rule_200011>(); });

}  // namespace
}  // namespace activity
