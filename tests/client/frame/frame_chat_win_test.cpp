// The chat windows at a simulated table: layout of the pages and grids, the wire ids that each
// item sends, the tabs, the noble lock, the cool-down and what opening a shown window changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/uilayer/frame_chat_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

const std::vector<std::string> kPhrases = {"打一个来碰下呗！", "时间就是金钱我的朋友~", "你的牌打的太好了",
                                           "快点出牌啊，脑子转快点嘛！", "今天这麻将有问题吧，打什么摸什么",
                                           "好歹让我吃一个吧！", "哎呦，好运来了挡也挡不住~",
                                           "呵，烂牌起手我也要胡它个十七八百！", "风水轮流转~",
                                           "小胡也是胡，苍蝇蚊子都是肉！"};

class ChatWinTest : public FrameSimTest {
 protected:
  frame_tools& tools() { return get_frame_tools(); }
  frame_chat_win& open_right() {
    tools().open_chat_win(2);
    h.advance(0.25);
    return *windows().chat_win_right();
  }
  // A touch on the widget itself; false when it does not take it (clipped away or switched off).
  static bool touch(engine::Widget& w) {
    engine::Vec2 at = w.convert_to_world_space_ar({0, 0});
    if (!w.touch_began(at)) return false;
    w.touch_ended(at);
    return true;
  }
  // A touch on an item of a scroll area, scrolled into view first.
  static bool touch_in(engine::ScrollView& area, engine::Widget& w) {
    area.jump_to_top();
    if (touch(w)) return true;
    area.jump_to_bottom();
    return touch(w);
  }
  // The chat messages sent so far, as {id, touserid, mask, userid}.
  std::vector<Json> chats() const {
    std::vector<Json> out;
    for (const auto& m : h.sent()) {
      if (m.id == 10001) out.push_back(Json::parse(m.text));
    }
    return out;
  }
};

TEST_F(ChatWinTest, PagesAndGridsAreLaidOutByRowsAndMirrored) {
  tools().init_game_chat(kPhrases, 5);
  frame_chat_win& right = open_right();
  tools().open_chat_win(1);
  frame_chat_win& left = *windows().chat_win_left();
  EXPECT_FALSE(right.back()->is_visible());
  EXPECT_EQ(right.phrases_tab()->position(), engine::Vec2(196, 106));
  EXPECT_EQ(left.phrases_tab()->position(), engine::Vec2(-196, 106));
  EXPECT_EQ(right.emotions_tab()->position(), engine::Vec2(196, -107));
  EXPECT_EQ(right.phrase_page()->position(), engine::Vec2(-25, 0));
  EXPECT_EQ(left.phrase_page()->position(), engine::Vec2(25, 0));
  EXPECT_EQ(right.emotion_page()->position(), engine::Vec2(-35, 0));
  EXPECT_EQ(left.emotion_page()->position(), engine::Vec2(35, 0));

  // Phrase rows of 82 points, the first at the top; separators between rows only.
  EXPECT_EQ(right.phrase_page()->inner_container_size(), engine::Size(390, 820));
  EXPECT_EQ(right.phrase_labels()[0]->position(), engine::Vec2(20, 9.5 * 82));
  EXPECT_EQ(right.phrase_labels()[9]->position(), engine::Vec2(20, 0.5 * 82));
  EXPECT_EQ(right.phrase_row(1)->content_size(), engine::Size(390, 82));
  EXPECT_EQ(right.phrase_row(1)->anchor_point(), engine::Vec2(0, 0.5));
  // "呵，烂牌起手我也要胡它个十七八百！" is 17 x 24 = 408 points: two lines centred on its row.
  EXPECT_EQ(right.phrase_labels()[7]->line_count(), 2);
  EXPECT_EQ(right.phrase_labels()[7]->anchor_point(), engine::Vec2(0, 0.5));
  EXPECT_EQ(right.phrase_labels()[0]->line_count(), 1);

  // Normal grid: four to a row over 7.75 rows; noble grid: three to a row.
  EXPECT_EQ(right.normal_grid()->inner_container_size(), engine::Size(390, 655.5));
  EXPECT_EQ(right.normal_emotion(1)->position(), engine::Vec2(20 + 43.75, (7.75 - 1 + 0.5) * 82 + 20));
  EXPECT_EQ(right.normal_emotion(31)->position(), engine::Vec2(20 + 5 * 43.75, (7.75 - 8 + 0.5) * 82 + 20));
  EXPECT_DOUBLE_EQ(right.normal_emotion(1)->content_size().width * right.normal_emotion(1)->scale(), 60);
  EXPECT_EQ(right.noble_grid()->inner_container_size(), engine::Size(390, 460));
  EXPECT_EQ(right.noble_emotion(9)->position(), engine::Vec2(20 + 5 * 350.0 / 6, 0.5 * 150 + 20));
  EXPECT_EQ(right.noble_lock()->position(), engine::Vec2(195, 230));
  EXPECT_DOUBLE_EQ(right.noble_lock()->scale(), 460.0 / 360);

  // A shorter list hides the rows beyond it.
  tools().init_game_chat({"一", "二"}, 5);
  EXPECT_EQ(right.phrase_page()->inner_container_size(), engine::Size(390, 400));
  EXPECT_EQ(right.phrase_labels()[1]->position(), engine::Vec2(20, 0.5 * 82));
  EXPECT_FALSE(right.phrase_labels()[2]->is_visible());
  EXPECT_EQ(right.phrase_row(3), nullptr);
}

TEST_F(ChatWinTest, EveryItemSendsItsWireIdAndClosesTheWindow) {
  tools().init_game_chat(kPhrases, 0);  // no cool-down: every tap goes out
  for (size_t k = 1; k <= 10; ++k) {
    frame_chat_win& win = open_right();
    ASSERT_TRUE(touch_in(*win.phrase_page(), *win.phrase_row(k))) << k;
    EXPECT_FALSE(win.is_visible());
  }
  ASSERT_TRUE(touch(*open_right().emotions_tab()));
  for (size_t i = 1; i <= 31; ++i) {
    frame_chat_win& win = open_right();
    ASSERT_TRUE(touch_in(*win.normal_grid(), *win.normal_emotion(i))) << i;
  }
  ASSERT_TRUE(touch(*open_right().noble_kind()));
  for (size_t i = 1; i <= 9; ++i) {
    frame_chat_win& win = open_right();
    ASSERT_TRUE(touch_in(*win.noble_grid(), *win.noble_emotion(i))) << i;
  }
  std::vector<Json> sent = chats();
  ASSERT_EQ(sent.size(), 50u);
  for (size_t n = 0; n < sent.size(); ++n) {
    int64_t id = n < 10 ? n + 1 : n < 41 ? 1000 + (n - 9) : 2000 + (n - 40);
    EXPECT_EQ(sent[n], (Json{{"userid", 300}, {"touserid", 0}, {"id", id}, {"mask", 0}})) << n;
  }
}

TEST_F(ChatWinTest, TabsSwitchPagesAndTheLockTakesNobleTapsBelowLevelTwo) {
  h.user_data(2, Json{{"member", 1}});
  h.pump();
  frame_chat_win& win = open_right();
  EXPECT_TRUE(win.noble_lock()->is_visible());
  // At first the phrases and the normal kind are selected: dim, yet touchable.
  EXPECT_FALSE(win.phrases_tab()->is_bright());
  EXPECT_TRUE(win.phrases_tab()->is_touch_enabled());
  engine::SoundEngine::instance().clear_events();
  ASSERT_TRUE(touch(*win.emotions_tab()));
  EXPECT_FALSE(win.phrase_page()->is_visible());
  EXPECT_TRUE(win.emotion_page()->is_visible());
  EXPECT_FALSE(win.emotions_tab()->is_bright());
  EXPECT_FALSE(win.emotions_tab()->is_touch_enabled());
  EXPECT_TRUE(win.phrases_tab()->is_bright());
  ASSERT_TRUE(touch(*win.noble_kind()));
  EXPECT_FALSE(win.normal_grid()->is_visible());
  EXPECT_TRUE(win.noble_grid()->is_visible());
  EXPECT_EQ(engine::SoundEngine::instance().events().size(), 2u);  // a click for each

  // A tap on a noble emotion lands on the lock: nothing goes out and the window stays.
  win.noble_grid()->jump_to_top();
  engine::Vec2 at = win.noble_emotion(1)->convert_to_world_space_ar({0, 0});
  h.tap(at.x, at.y);
  EXPECT_TRUE(chats().empty());
  EXPECT_TRUE(win.is_visible());

  // Opening the shown window changes nothing, not even the lock; the next opening follows level 2.
  h.user_data(2, Json{{"member", 2}});
  h.pump();
  tools().open_chat_win(2);
  EXPECT_TRUE(win.noble_lock()->is_visible());
  tools().close_chat_win();
  h.advance(0.25);
  open_right();
  EXPECT_FALSE(win.noble_lock()->is_visible());
  // The selected page and kind stayed.
  EXPECT_TRUE(win.noble_grid()->is_visible());
  h.tap(at.x, at.y);
  ASSERT_EQ(chats().size(), 1u);
  EXPECT_EQ(chats()[0]["id"], 2001);
}

TEST_F(ChatWinTest, TheCoolDownRefusesAQuickSecondChatAndTheWindowClosesAnyway) {
  tools().init_game_chat(kPhrases, 5);
  ASSERT_TRUE(touch(*open_right().phrase_row(1)));
  h.advance(2.5);
  frame_chat_win& win = open_right();  // 3 s after the first
  ASSERT_TRUE(touch(*win.phrase_row(2)));
  EXPECT_FALSE(win.is_visible());
  EXPECT_EQ(chats().size(), 1u);
  EXPECT_EQ(toasts().back(), "您的发言过快，请稍后再发哟");
  h.advance(2.75);
  ASSERT_TRUE(touch(*open_right().phrase_row(3)));  // 6 s after the first
  ASSERT_EQ(chats().size(), 2u);
  EXPECT_EQ(chats()[1]["id"], 3);
}

TEST_F(ChatWinTest, TheChatButtonDoesNothingWhileTheWindowSlidesOut) {
  frame_chat_win& win = open_right();
  tools().close_chat_win();
  h.advance(0.1);
  tools().open_chat_win(2);
  h.advance(0.15);
  EXPECT_FALSE(win.is_visible());
  EXPECT_EQ(win.position(), engine::Vec2(1334 + 240, 375));
  open_right();
  EXPECT_EQ(win.position(), engine::Vec2(1334 - 240, 375));
}

}  // namespace
}  // namespace client::testing
