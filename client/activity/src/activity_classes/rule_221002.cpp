// The inviter, when a player he invited has come in: one more invitation counted. p4 is the
// invited player.
#include "client/activity/activity_module.h"
#include "client/activity/src/activity_classes/activity_rule.h"
#include "client/activity/src/activity_classes/invitation_mail.h"

namespace activity {
namespace {

constexpr int64_t kInvitationCount = 220002;

class rule_221002 : public activity_rule {
 public:
  int runRuleA() override { return kCodeSuccess; }
  int runRuleB() override { return kCodeSuccess; }

  int runRuleC() override {
    server_ctx& c = ctx();
    c.prop.user.Increase(kInvitationCount, 1);
    send_invitation_mail(c, "您在限定夺宝的活动中成功邀请玩家【ID:" + std::to_string(c.param.p4) +
                                "】进入游戏，请前往限定夺宝领取奖励");
    return kCodeSuccess;
  }
};

const bool registered = register_rule_module("activity.src.activity_classes.rule_221002",
                                             [] { return std::make_unique<rule_221002>(); });

}  // namespace
}  // namespace activity
