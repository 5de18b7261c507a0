// The win-streak challenge: the open rule at the button, the tips and the progress window taking
// turns, the reward layouts, the time label, the reward animations, and the three messages.
#include <gtest/gtest.h>

#include <string>

#include "engine/button.h"
#include "engine/director.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/gift_play.h"
#include "client/src/overlays/winning_streak.h"
#include "tests/client/game/extras_fixture.h"

namespace client::testing {
namespace {

using engine::Vec2;

class WinStreak : public ExtrasTest {
 protected:
  winning_streak& panel() { return *state().layer_winning_streak; }
  engine::Button& button() { return *state().btn_win_streak; }
  std::string tip() { return panel().label_tip_lian_sheng()->string(); }
  bool tip_shown() { return panel().tip_lian_sheng_bg()->is_visible(); }
  bool window_shown() { return panel().window_lian_sheng()->is_visible(); }

  void progress(int64_t count, int64_t aim, int64_t award_count = 0, int64_t gold = 1000, int64_t ticket = 20) {
    message(MessageType::SUB_S_WIN_STREAK_COUNT,
            Json{{"count", count}, {"aim", aim}, {"award_count", award_count}, {"gold", gold}, {"ticket", ticket}});
  }
  void reached(int64_t id, int64_t award_count, int64_t gold = 1000, int64_t ticket = 20) {
    message(MessageType::SUB_S_WIN_STREAK,
            Json{{"id", id}, {"award_count", award_count}, {"gold", gold}, {"ticket", ticket}});
  }
  void hint(int64_t type) { message(MessageType::SUB_S_WIN_STREAK_HINT, Json{{"type", type}}); }
};

TEST_F(WinStreak, TheMessagesCountOnlyInAChallengeRoom) {
  // Before any room settings, and in a room without challenge days, all three are dropped.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) room_settings(0);
    progress(2, 5);
    reached(3, 1);
    hint(1);
    EXPECT_FALSE(button().is_visible());
    EXPECT_FALSE(panel().is_visible());
    EXPECT_FALSE(tip_shown());
    EXPECT_EQ(state().win_count, 0);
    EXPECT_FALSE(state().ws_award_count.has_value());
  }

  room_settings(0x1F, 9, 22, 3);
  progress(2, 5, 1, 3000, 0);
  EXPECT_EQ(state().win_count, 2);
  EXPECT_EQ(state().ws_award_count, 1);
  // The button and the panel appear in the row of top buttons, the panel hung on the button.
  ASSERT_TRUE(button().is_visible());
  EXPECT_TRUE(panel().is_visible());
  EXPECT_EQ(panel().btn_pos(), button().position());
  EXPECT_EQ(panel().start_time(), 9);
  EXPECT_EQ(panel().end_time(), 22);
  EXPECT_EQ(panel().label_lian_sheng()->string(), "连胜2/5");
  EXPECT_EQ(panel().label_lian_sheng_count()->string(), "挑战5连胜(2/5)");
  EXPECT_TRUE(panel().award_item(0)->is_visible());
  EXPECT_FALSE(panel().award_item(1)->is_visible());

  // A later count only updates the texts; the button stays where it is.
  const Vec2 at = button().position();
  progress(4, 5);
  EXPECT_EQ(panel().label_lian_sheng()->string(), "连胜4/5");
  EXPECT_EQ(button().position(), at);
}

TEST_F(WinStreak, TheButtonOpensTheWindowOnlyOnAChallengeDayBetweenTheHours) {
  // 2026-01-05 is a Monday (weekday 1); Sunday is 0.
  struct Case {
    int week, hour, minute;
    int64_t days, award_count;
    std::optional<int64_t> most;
    const char* expect;  // the tip's text, or "window"
  };
  const int64_t mon_wed_sun = 0x01 | 0x04 | 0x40;
  const Case cases[] = {
      {1, 8, 59, mon_wed_sun, 0, 3, "周一/三/日 9:00 开启挑战"},
      {1, 9, 0, mon_wed_sun, 0, 3, "window"},
      {1, 21, 59, mon_wed_sun, 0, 3, "window"},
      {1, 22, 0, mon_wed_sun, 0, 3, "周一/三/日 9:00 开启挑战"},  // the closing hour
      {2, 10, 0, mon_wed_sun, 0, 3, "周一/三/日 9:00 开启挑战"},  // Tuesday's bit is not set
      {0, 10, 0, mon_wed_sun, 0, 3, "window"},                    // Sunday
      {6, 10, 0, 0x1F, 0, 3, "周一/二/三/四/五 9:00 开启挑战"},
      {1, 10, 0, mon_wed_sun, 3, 3, "今日3次挑战奖励已领完"},      // the day's awards are taken
      {1, 10, 0, mon_wed_sun, 2, 3, "window"},
      {1, 10, 0, mon_wed_sun, 7, std::nullopt, "window"},  // no daily limit known
  };
  room_settings(mon_wed_sun);
  progress(1, 3);
  ASSERT_TRUE(button().is_visible());
  for (const Case& c : cases) {
    state().ws_day = c.days;
    state().ws_award_count = c.award_count;
    state().ws_max_award_count = c.most;
    set_clock(2026, 1, 4 + (c.week == 0 ? 7 : c.week), c.week, c.hour, c.minute);
    panel().show_windows(false);
    panel().tip_lian_sheng_bg()->set_visible(false);
    const int clicks = played(kClick);
    tap(button());
    EXPECT_EQ(played(kClick), clicks + 1);
    if (std::string(c.expect) == "window") {
      EXPECT_TRUE(window_shown()) << c.week << " " << c.hour << ":" << c.minute;
      EXPECT_EQ(panel().show_type(), winning_streak::SHOW_WINDOW);
    } else {
      EXPECT_TRUE(tip_shown()) << c.expect;
      EXPECT_EQ(tip(), c.expect);
      EXPECT_EQ(panel().show_type(), winning_streak::SHOW_TIP);
    }
    advance(0.2);
  }
  // In a room without challenge days the button only clicks.
  state().ws_day = 0;
  panel().show_windows(false);
  panel().tip_lian_sheng_bg()->set_visible(false);
  tap(button());
  EXPECT_FALSE(window_shown());
  EXPECT_FALSE(tip_shown());
}

TEST_F(WinStreak, TipAndWindowTakeTurns) {
  // A tip cuts the open window short with a half-second fade.
  panel().show_windows();
  advance(0.2);
  EXPECT_EQ(panel().window_lian_sheng()->opacity(), 255);
  panel().show_tips(1);
  EXPECT_EQ(tip(), "连胜挑战已开启");
  EXPECT_EQ(panel().show_type(), winning_streak::SHOW_TIP);
  advance(0.25);
  EXPECT_TRUE(window_shown());
  EXPECT_LT(panel().window_lian_sheng()->opacity(), 200);
  EXPECT_GT(panel().tip_lian_sheng_bg()->opacity(), 50);
  advance(0.3);
  EXPECT_FALSE(window_shown());
  // The window's own end, 5.1 s after it opened, does not end the tip: it was stopped.
  advance(4.5);
  EXPECT_EQ(panel().show_type(), winning_streak::SHOW_TIP);
  advance(0.6);  // the tip's 5.5 s are over
  EXPECT_EQ(panel().show_type(), winning_streak::SHOW_NONE);
  advance(0.5);
  EXPECT_FALSE(tip_shown());

  // An opening window cuts a tip short; the window lasts 5.1 s.
  panel().show_tips_string("任意的提示");
  advance(1);
  panel().show_windows(true);
  EXPECT_EQ(panel().show_type(), winning_streak::SHOW_WINDOW);
  advance(0.55);
  EXPECT_FALSE(tip_shown());
  EXPECT_TRUE(window_shown());
  advance(4.5);
  EXPECT_EQ(panel().show_type(), winning_streak::SHOW_WINDOW);
  advance(0.1);  // 5.1 s after it opened
  EXPECT_EQ(panel().show_type(), winning_streak::SHOW_NONE);
  advance(0.1);
  EXPECT_FALSE(window_shown());

  // A tap on the table hides the window at once.
  panel().show_windows(true);
  panel().show_windows(false);
  EXPECT_FALSE(window_shown());
}

TEST_F(WinStreak, TheBubbleFitsItsTextAndTipsThreeAndFourCarryTheirCount) {
  panel().show_tips(2);
  EXPECT_EQ(tip(), "再胜一局 豪礼加码");
  EXPECT_DOUBLE_EQ(panel().tip_lian_sheng_bg()->content_size().width, 222 + 20);  // a short text: the least width
  EXPECT_DOUBLE_EQ(panel().tip_lian_sheng_bg()->content_size().height, 48);
  const std::string longer = "周一/二/三/四/五/六/日 10:00 开启挑战，再来一局就能拿到全部奖励";
  panel().show_tips_string(longer);
  const double w = panel().label_tip_lian_sheng()->content_size().width;
  ASSERT_GT(w, 222);
  EXPECT_DOUBLE_EQ(panel().tip_lian_sheng_bg()->content_size().width, w + 20);
  EXPECT_DOUBLE_EQ(panel().label_tip_lian_sheng()->position().x, (w + 20) / 2);
  EXPECT_DOUBLE_EQ(panel().label_tip_lian_sheng()->position().y, -5);

  panel().show_tips(3, 2);
  EXPECT_EQ(tip(), "今日2次挑战奖励已领完");
  panel().show_tips(4, 6);
  EXPECT_EQ(tip(), "6连胜达成");
  panel().show_tips(5);
  EXPECT_EQ(tip(), "连胜中断 再接再厉");
  panel().show_tips(9);  // unknown: the text stays
  EXPECT_EQ(tip(), "连胜中断 再接再厉");

  // The tip message carries no count: tip 3 names the day's awards, tip 4 the current streak.
  room_settings(0x7F, 0, 24, 4);
  progress(3, 5);
  hint(3);
  EXPECT_EQ(tip(), "今日4次挑战奖励已领完");
  hint(4);
  EXPECT_EQ(tip(), "3连胜达成");
  hint(1);
  EXPECT_EQ(tip(), "连胜挑战已开启");
}

TEST_F(WinStreak, ProgressTextsAndRewardLayouts) {
  panel().set_win_count(3);
  panel().set_aim_count(5);
  EXPECT_EQ(panel().label_lian_sheng()->string(), "连胜3/5");
  EXPECT_EQ(panel().label_lian_sheng_count()->string(), "挑战5连胜(3/5)");
  panel().set_aim_count(0);
  EXPECT_EQ(panel().label_lian_sheng()->string(), "连胜");
  EXPECT_EQ(panel().label_lian_sheng_count()->string(), "连胜");
  panel().set_win_count(4);
  EXPECT_EQ(panel().label_lian_sheng()->string(), "连胜");

  auto gold = [this] { return panel().award_item(0); };
  auto ticket = [this] { return panel().award_item(1); };
  panel().set_award_count(3000, 50);
  EXPECT_TRUE(gold()->is_visible() && ticket()->is_visible());
  EXPECT_EQ(gold()->position(), Vec2(-55, -10));
  EXPECT_EQ(ticket()->position(), Vec2(55, -10));
  EXPECT_TRUE(panel().add_sign()->is_visible());
  EXPECT_EQ(panel().award_label(0)->string(), "金币x3000");
  EXPECT_EQ(panel().award_label(1)->string(), "奖券x50");

  panel().set_award_count(0, 500);
  EXPECT_FALSE(gold()->is_visible());
  EXPECT_TRUE(ticket()->is_visible());
  EXPECT_EQ(ticket()->position(), Vec2(0, -10));
  EXPECT_FALSE(panel().add_sign()->is_visible());

  panel().set_award_count(3000, 50);
  panel().set_award_count(std::nullopt, 0);  // neither: both hide, the plus sign stays as it was
  EXPECT_FALSE(gold()->is_visible());
  EXPECT_FALSE(ticket()->is_visible());
  EXPECT_TRUE(panel().add_sign()->is_visible());
}

TEST_F(WinStreak, TheTimeLabelCountsDownOncePerSecondWithinTheHours) {
  panel().set_time(9, 22);
  set_clock(2026, 1, 5, 1, 20, 30, 15);
  advance(1.05);
  EXPECT_EQ(panel().label_lian_sheng_time()->string(), "1时29分");
  set_clock(2026, 1, 5, 1, 21, 0, 0);
  advance(0.5);
  EXPECT_EQ(panel().label_lian_sheng_time()->string(), "1时29分");  // not a whole second yet
  advance(0.5);
  EXPECT_EQ(panel().label_lian_sheng_time()->string(), "1时0分");
  // Outside the hours the label keeps its last text.
  for (int hour : {8, 23}) {
    set_clock(2026, 1, 5, 1, hour, 0, 0);
    advance(1);
    EXPECT_EQ(panel().label_lian_sheng_time()->string(), "1时0分") << hour;
  }
  set_clock(2026, 1, 5, 1, 22, 0, 0);  // the closing instant itself
  advance(1);
  EXPECT_EQ(panel().label_lian_sheng_time()->string(), "0时0分");
}

TEST_F(WinStreak, AStreakReachedFliesCoinsToTheHeadAndRaisesTheRewards) {
  room_settings(0x7F, 0, 24, 3);
  progress(2, 3);
  const Vec2 head = panel().head_pos();
  EXPECT_EQ(head, state().game_user->player_pos()[VIEW_INDEX_SELF - 1]);
  const Vec2 btn = panel().btn_pos();

  reached(3, 1, 2000, 0);
  EXPECT_EQ(state().win_count, 3);
  EXPECT_EQ(state().ws_award_count, 1);
  EXPECT_EQ(tip(), "3连胜达成");
  // The button takes no touch for 2 s.
  EXPECT_FALSE(button().is_touch_enabled());
  for (const auto& coin : panel().gold()) {
    EXPECT_TRUE(coin->is_visible());
    EXPECT_LE(std::abs(coin->position().x - btn.x), 50);
    EXPECT_LE(std::abs(coin->position().y - btn.y), 20);
    EXPECT_DOUBLE_EQ(coin->scale(), 0.2);
  }
  // Coin i leaves after 1 + 0.1 i s and reaches the head 0.5 s later.
  advance(1.62);
  EXPECT_EQ(panel().gold()[0]->position(), head);
  EXPECT_FALSE(panel().gold()[0]->is_visible());
  EXPECT_TRUE(panel().gold()[9]->is_visible());
  advance(0.4);
  EXPECT_TRUE(button().is_touch_enabled());
  // Only the gold text rises, 55 over the head.
  engine::LabelBMFont& gold = *panel().label_head_gift(0);
  EXPECT_FALSE(panel().label_head_gift(1)->is_visible());
  advance(0.55);
  EXPECT_EQ(gold.string(), "金币+2000");
  EXPECT_EQ(gold.position(), Vec2(head.x - 36, head.y + 55));
  EXPECT_EQ(gold.opacity(), 255);
  advance(1);
  EXPECT_FALSE(panel().gold()[9]->is_visible());
  advance(4);
  EXPECT_FALSE(gold.is_visible());
  EXPECT_EQ(gold.position(), Vec2(head.x - 36, head.y + 82.5));

  // The day's last award: one text instead of tip 4; both rewards rise, gold higher.
  reached(4, 3, 500, 30);
  EXPECT_EQ(tip(), "4连胜达成,今日3次挑战奖励已领完");
  advance(2.55);
  EXPECT_EQ(panel().label_head_gift(0)->position(), Vec2(head.x - 36, head.y + 75));
  EXPECT_EQ(panel().label_head_gift(1)->position(), Vec2(head.x - 36, head.y + 55));
  EXPECT_EQ(panel().label_head_gift(1)->string(), "奖券+30");
}

TEST_F(WinStreak, OnlyATicketRisesWhenThereIsNoGold) {
  panel().set_self_head_position(Vec2(300, 200));
  panel().play_text(0, 300);
  EXPECT_FALSE(panel().label_head_gift(0)->is_visible());
  engine::LabelBMFont& ticket = *panel().label_head_gift(1);
  EXPECT_TRUE(ticket.is_visible());
  EXPECT_EQ(ticket.opacity(), 0);
  EXPECT_EQ(ticket.position(), Vec2(264, 180));
  advance(2.55);
  EXPECT_EQ(ticket.position(), Vec2(264, 255));
  panel().play_text(0, 0);  // nothing listed: nothing changes
  EXPECT_TRUE(ticket.is_visible());
}

// Tips, coins, texts and gift flights still running when the table is torn down end with it.
TEST_F(WinStreak, AnimationsRunningAtTheTearDownEndWithIt) {
  room_settings(0x7F, 0, 24, 3);
  progress(2, 3);
  reached(3, 1, 100, 100);
  state().gift_play->play_gift_times(Vec2(0, 0), Vec2(400, 400), 0, 5);
  advance(0.3);
  h->unload_client();
  for (int i = 0; i < 20; ++i) engine::director().step(0.5);
  EXPECT_TRUE(h->errors().empty());
}

}  // namespace
}  // namespace client::testing
