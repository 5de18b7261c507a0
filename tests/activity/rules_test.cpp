/*
 * Checks four rules by the answers they give, the mails they leave and the props they store. Held
 * props are written as JSON text and loaded into a simulated host; a rule is then run by its id,
 * and its whole answer is compared with one built by change and answer. Props carry end times, so
 * moving now forward can make a held prop lapse without a reload. Tables hold single runs; code
 * after some tables runs on with one module.
 */
#include "tests/activity/sim_fixture.h"

namespace activity_test {
namespace {

std::string prop(int64_t id, int64_t value, int64_t start, int64_t end) {
  return R"({"id":)" + std::to_string(id) + R"(,"value":)" + std::to_string(value) + R"(,"starttime":)" +
         std::to_string(start) + R"(,"endtime":)" + std::to_string(end) + "}";
}
// The size passes 1 once anything follows the bracket, so two entries give [a,b] and an empty list
// gives [].
std::string props(std::initializer_list<std::string> items) {
  std::string out = "[";
  for (const auto& i : items) out += (out.size() > 1 ? "," : "") + i;
  return out + "]";
}

struct Case {
  const char* name;
  std::string user_props;
  int64_t p2, p3, p4;
  Json expected;
  size_t mails;
};

// Every case runs through the simulated host's entry callbacks on a freshly loaded module.
class Rules : public SimActivityTest {
 protected:
  // Loads afresh for every row, so props and mails cannot carry over from one row to the next.
  void check(int64_t rule, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      load_with(c.user_props);
      EXPECT_EQ(scene->url_rule(rule, c.p2, c.p3, c.p4), c.expected);
      EXPECT_EQ(loaded().ctx.mails.size(), c.mails);
      EXPECT_TRUE(scene->errors().empty());
    }
  }
  void load_with(const std::string& props) { start(with_props(Json::parse(props))); }
  Json run(int64_t p1, int64_t p2 = 0, int64_t p3 = 0, int64_t p4 = 0) { return scene->url_rule(p1, p2, p3, p4); }
  // Tied to 30 December, so it does not follow now when a test moves the clock.
  int64_t day_end() { return local(2026, 12, 30, 23, 59, 59); }
};

// A live mark (prop 101034) answers 2. A lapsed one is treated as not held: its end time change
// starts at now, not at yesterday's end.
TEST_F(Rules, Rule220002MarksTheInvitedPlayerUntilTheEndOfToday) {
  int64_t yesterday_end = local(2026, 12, 29, 23, 59, 59);
  check(220002, {
      {"not marked", "[]", 0, 0, 5001,
       answer(0, "", {change(101034, 1, 0, 0), change(101034, 2, 0, 0), change(101034, 3, now, day_end())}), 1},
      {"marked today", props({prop(101034, 0, 0, day_end())}), 0, 0, 5001, answer(2, "", {}), 0},
      {"marked yesterday", props({prop(101034, 0, 0, yesterday_end)}), 0, 0, 5001,
       answer(0, "", {change(101034, 1, 0, 0), change(101034, 2, 0, 0), change(101034, 3, now, day_end())}), 1},
  });
  load_with("[]");
  run(220002, 0, 0, 5001);
  ASSERT_EQ(loaded().ctx.mails.size(), 1u);
  const activity::Mail& mail = loaded().ctx.mails[0];
  EXPECT_EQ(mail.title, "邀请有奖");
  EXPECT_EQ(mail.body, "您被玩家5001邀请进入游戏成功，他可成功领取奖励，您也可前往限定夺宝抢夺实物豪礼");
  EXPECT_EQ(mail.options, Json::parse(R"({"btn_name":"立即前往","btn_action":"open:27","expires":1641225600})"));
  EXPECT_TRUE(mail.awards.empty());

  // The same module after midnight: yesterday's mark has lapsed.
  EXPECT_EQ(run(220002, 0, 0, 5001), answer(2, "", {}));
  // Two seconds after day_end, so the mark that gave code 2 a moment ago no longer counts.
  now = local(2026, 12, 31, 0, 0, 1);
  EXPECT_EQ(run(220002, 0, 0, 5001)["resdata"]["code"], 0);
}

TEST_F(Rules, Rule221002CountsOneInvitationPerRun) {
  // A prop not held before is reported with changes of types 1, 2 and 3; one already held shows
  // only its value going from 4 to 5.
  check(221002, {
      {"first invitation", "[]", 0, 0, 7002,
       answer(0, "", {change(220002, 1, 0, 1), change(220002, 2, 0, 0), change(220002, 3, 0, 0)}), 1},
      {"more invitations", props({prop(220002, 4, 0, 0)}), 0, 0, 7002, answer(0, "", {change(220002, 1, 4, 5)}), 1},
  });
  load_with("[]");
  run(221002, 0, 0, 7002);
  EXPECT_EQ(loaded().ctx.mails.at(0).body, "您在限定夺宝的活动中成功邀请玩家【ID:7002】进入游戏，请前往限定夺宝领取奖励");
  run(221002, 0, 0, 7002);
  EXPECT_EQ(loaded().serverData.find_before(220002)->value, 2);
}

// Pays the value of 220002 less that of 220003: 5 less 3 gives 2 of prop 1061 and raises 220003 to
// 5. A lapsed 220003 counts as 0, so its old 9 does not block the 2 due.
TEST_F(Rules, Rule220003PaysOneRewardPerInvitationNotYetRewarded) {
  int64_t past = now - 10, soon = now + 30;
  check(220003, {
      {"two due", props({prop(220002, 5, 0, 0), prop(220003, 3, 0, 0)}), 0, 0, 0,
       answer(0, "", {change(220003, 1, 3, 5), change(1061, 1, 0, 2), change(1061, 2, 0, 0), change(1061, 3, 0, 0)}),
       0},
      {"all rewarded", props({prop(220002, 5, 0, 0), prop(220003, 5, 0, 0)}), 0, 0, 0, answer(16, "", {}), 0},
      {"nothing counted", "[]", 0, 0, 0, answer(16, "", {}), 0},
      {"count expired at the read", props({prop(220002, 5, 0, past), prop(220003, 0, 0, 0)}), 0, 0, 0,
       answer(16, "", {}), 0},
      {"rewards lapsed", props({prop(220002, 2, 0, 0), prop(220003, 9, 0, past)}), 0, 0, 0,
       answer(0, "", {change(220003, 1, 0, 2), change(220003, 2, 0, 0), change(220003, 3, now, 0),
                      change(1061, 1, 0, 2), change(1061, 2, 0, 0), change(1061, 3, 0, 0)}),
       0},
  });
  // A count that lapses while the module stays loaded is no longer paid for.
  load_with(props({prop(220002, 5, 0, soon)}));
  // Exactly the end time, not a second later: a prop whose end equals now has already lapsed.
  now = soon;
  EXPECT_EQ(run(220003), answer(16, "", {}));
}

TEST_F(Rules, Rule200011PaysTheUsedPropForGoldAndTimedProps) {
  int64_t live = now + 1000;
  // The pay is the same whether two or five are used. Prop 101007 is still live, so its 86400
  // seconds are added to the end it has, not to now.
  std::vector<Json> paid = {
      change(1, 1, 0, 100),        change(1, 2, 0, 0),          change(1, 3, 0, 0),
      change(101007, 3, live, live + 86400),
      change(210011, 1, 0, 0),     change(210011, 2, 0, 0),     change(210011, 3, now, 86400),
      change(210012, 1, 0, 10),    change(210012, 2, 0, 0),     change(210012, 3, 0, 0),
      change(210013, 1, 0, 10),    change(210013, 2, 0, 0),     change(210013, 3, now, now + 86400),
      change(210014, 1, 0, 10),    change(210014, 2, 0, 0),     change(210014, 3, now, now + 86400),
  };
  auto with = [&](std::vector<Json> first) {
    first.insert(first.end(), paid.begin(), paid.end());
    return first;
  };
  std::string held5 = props({prop(200011, 5, 0, 0), prop(101007, 1, 0, live)});
  // p3 is the number used: 5 held less 2 leaves 3. When too few are held, the message gives the
  // count found, then p1 to p4; expired props count as 0.
  check(200011, {
      {"pays two of five", held5, 7, 2, 9, answer(0, "success:200011", with({change(200011, 1, 5, 3)})), 0},
      {"pays all it holds", held5, 7, 5, 9, answer(0, "success:200011", with({change(200011, 1, 5, 0)})), 0},
      {"short", props({prop(200011, 1, 0, 0)}), 7, 2, 9, answer(16, "道具数量不足:1p1:200011p2:7p3:2p4:9", {}), 0},
      {"expired prop cannot pay", props({prop(200011, 5, 0, now - 1)}), 7, 2, 9,
       answer(16, "道具数量不足:0p1:200011p2:7p3:2p4:9", {}), 0},
      {"nothing to pay", held5, 7, 0, 9, answer(2, "规则错误1", {}), 0},
      {"negative count", held5, 7, -3, 9, answer(2, "规则错误1", {}), 0},
  });
}

}  // namespace
}  // namespace activity_test
