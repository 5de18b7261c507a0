// The invited player: marked for the rest of today and told who invited him. p4 is the inviter.
#include "client/activity/activity_module.h"
#include "client/activity/src/activity_classes/activity_rule.h"
#include "client/activity/src/activity_classes/invitation_mail.h"
#include "client/activity/src/tool_classes/game_tools.h"

namespace activity {
namespace {

constexpr int64_t kInvitedTodayMark = 101034;

class rule_220002 : public activity_rule {
 public:
  int runRuleA() override { return kCodeSuccess; }

  int runRuleB() override {
    PropRecord mark = ctx().prop.user.Get(kInvitedTodayMark);
    ctx().ShowMessage(TableToStr(mark.to_json()));
    // An active mark stops the run here, before runRuleC could send the mail again; the message
    // above is shown in either case.
    return mark.active ? kCodeFiltered : kCodeSuccess;
  }

  int runRuleC() override {
    server_ctx& c = ctx();
    // The mark is made to lapse at the day's end, which is what runRuleB tests on the next run.
    c.prop.user.ExpireAt(kInvitedTodayMark, c.time.day_end);
    send_invitation_mail(c, "您被玩家" + std::to_string(c.param.p4) +
                                "邀请进入游戏成功，他可成功领取奖励，您也可前往限定夺宝抢夺实物豪礼");
    return kCodeSuccess;
  }
};

// This path must equal "activity." plus the path in RuleClass(), or the layer cannot find the
// factory.
const bool registered = register_rule_module("activity.src.activity_classes.rule_220002",
                                             [] { return std::make_unique<rule_220002>(); });

}  // namespace
}  // namespace activity
