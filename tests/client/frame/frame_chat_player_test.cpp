// The table's chat bubbles: placing them by view and direction, phrases that fit or scroll, the
// normal and noble emotions, and the chats that show nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/error.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

// The view accessors count from 1 as the table does while the lists count from 0, so view 1 reads
// element 0. `at` throws if a test asks for a view before the bubbles exist, instead of reading
// outside the list.
class ChatPlayerTest : public FrameSimTest {
 protected:
  frame_chat_player& player() { return *frame().chat_player(); }
  frame_chat_item& bubble(size_t view) { return *player().chat_list().at(view - 1); }
  frame_emotion_item& emotion(size_t view) { return *player().emotion_list().at(view - 1); }
  // A chat as the game hands it on: by wire id.
  void tools_show(int64_t wire_id, int64_t view) { get_frame_tools().show_chat(view, wire_id); }
};

// Builds a phrase of n wide characters. The label measures 22 points for each, so wide(7) is 154
// points and wide(16) is 352; the timings below are worked out from these widths.
std::string wide(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "好";
  return s;
}

// Places the same player four times, once per direction. Left directions anchor the bubble at its
// left edge (x 0) and right ones at its right edge (x 1), and every horizontal offset changes sign
// with the anchor.
TEST_F(ChatPlayerTest, BubblesOpenToTheSideTheirDirectionSays) {
  struct Case {
    int64_t direction;
    const char* image;
    engine::Vec2 anchor, window, emotion_point;
    // Added to em_y for the emotion bubble: with em_y 210, a top direction puts it at 178 and a
    // down direction at 242.
    double emotion_dy;
  };
  const Case cases[] = {
      {FRAME_CHAT_DIRECTION::left_top, "tips_left_top.png", {0, 0.5}, {13, -2}, {75, -40}, -32},
      {FRAME_CHAT_DIRECTION::left_down, "tips_left_bottom.png", {0, 0.5}, {13, 15}, {75, -25}, 32},
      {FRAME_CHAT_DIRECTION::right_top, "tips_right_top.png", {1, 0.5}, {-13, -2}, {-75, -40}, -32},
      {FRAME_CHAT_DIRECTION::right_down, "tips_right_bottom.png", {1, 0.5}, {-13, 15}, {-75, -25}, 32},
  };
  player().set_chat_list({"好"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    // The array holds one place, so only view 1 moves; the size check after the loop shows that
    // the other three bubbles remain.
    player().init_chat_play(Json::array({{{"text_x", 100}, {"text_y", 200}, {"em_x", 110}, {"em_y", 210}, {"direction", c.direction}}}));
    EXPECT_EQ(bubble(1).position(), engine::Vec2(100, 200));
    EXPECT_EQ(bubble(1).bubble()->picture().name(), c.image);
    EXPECT_NE(bubble(1).bubble()->picture().frame(), nullptr);
    EXPECT_EQ(bubble(1).bubble()->anchor_point(), c.anchor);
    EXPECT_EQ(bubble(1).text_window()->anchor_point(), c.anchor);
    EXPECT_EQ(bubble(1).text_window()->position(), c.window);
    EXPECT_EQ(emotion(1).position(), engine::Vec2(110, 210 + c.emotion_dy));
    EXPECT_EQ(emotion(1).bubble()->picture().name(), c.image);
    // Played again after each placement, because the animation's point inside the bubble also
    // depends on the direction.
    player().show_emotion_ani(1, 3);
    ASSERT_NE(emotion(1).animation(), nullptr);
    EXPECT_EQ(emotion(1).animation()->position(), c.emotion_point);
  }
  // The bubbles were made once and only moved; the rest of the views keep theirs.
  EXPECT_EQ(player().chat_list().size(), 4u);
}

// A phrase that fits keeps its text still. The window takes the text's width and the bubble adds
// 26 points: 154 + 26 = 180. It stays up for the width at 70 points a second plus 2 s.
TEST_F(ChatPlayerTest, AShortPhraseStandsStillInABubbleOfItsWidth) {
  player().set_chat_list({wide(7)});  // 154 points
  player().show_chat_text(2, 1);
  frame_chat_item& b = bubble(2);
  EXPECT_TRUE(b.is_visible());
  EXPECT_EQ(b.text()->content_size().width, 154);
  EXPECT_EQ(b.bubble()->content_size(), engine::Size(180, 86));
  EXPECT_EQ(b.text_window()->content_size(), engine::Size(154, 40));
  h.advance(4.1);  // 154 / 70 + 2 = 4.2 s
  EXPECT_TRUE(b.is_visible());
  EXPECT_EQ(b.text()->position(), engine::Vec2(0, 0));
  h.advance(0.15);
  EXPECT_FALSE(b.is_visible());
}

// The text window stops growing at 180 points, so the bubble stops at 180 + 26 = 206. The text
// waits about a second, moves left until its end meets the window's right edge at 180 - 352 =
// -172, then rests until 352 / 70 + 2 = 7.03 s.
TEST_F(ChatPlayerTest, ALongPhraseScrollsItsEndIntoView) {
  player().set_chat_list({"短", wide(16)});  // 352 points: 5.03 s to cross
  player().show_chat_text(1, 2);
  frame_chat_item& b = bubble(1);
  EXPECT_EQ(b.bubble()->content_size(), engine::Size(206, 86));
  EXPECT_EQ(b.text_window()->content_size(), engine::Size(180, 40));
  // Still inside the first second, so the text has not moved yet.
  h.advance(0.95);
  EXPECT_EQ(b.text()->position(), engine::Vec2(0, 0));
  // 6.15 s in all, just past the 1 + 5.03 s at which the scroll ends.
  h.advance(5.2);
  EXPECT_NEAR(b.text()->position().x, 180 - 352, 1e-9);
  h.advance(0.8);  // 6.95 s
  EXPECT_TRUE(b.is_visible());
  h.advance(0.15);
  EXPECT_FALSE(b.is_visible());

  // A new phrase starts over; a short one shrinks the bubble again.
  player().show_chat_text(1, 2);
  // Stops in the middle of the scroll, so that the short phrase has a running movement to cancel.
  // If that movement survived, the text would have drifted by the check one second after the new
  // phrase.
  h.advance(3);
  player().show_chat_text(1, 1);
  EXPECT_EQ(b.text()->position(), engine::Vec2(0, 0));
  EXPECT_EQ(b.bubble()->content_size(), engine::Size(22 + 26, 86));
  h.advance(1);
  EXPECT_EQ(b.text()->position(), engine::Vec2(0, 0));
}

// Ids from 1001 up name the normal emotions and those from 2001 up the noble ones. Each normal
// emotion has an armature of its own, such as 07 for 1007, while the noble ones share one armature
// and differ by movement.
TEST_F(ChatPlayerTest, WireIdsPickTheNormalOrTheNobleAnimation) {
  tools_show(1007, 2);
  ASSERT_NE(emotion(2).animation(), nullptr);
  EXPECT_EQ(emotion(2).animation()->armature_name(), "biaoqingdhxz07");
  EXPECT_EQ(emotion(2).animation()->get_animation()->current_movement_index(), 0);
  EXPECT_EQ(emotion(2).animation()->scale(), 0.5);

  // Movement index for noble emotions 1 to 9. The order is not the numeric one: 2003 plays
  // movement 8 and 2009 plays movement 6.
  const int movements[] = {0, 2, 8, 5, 1, 3, 4, 7, 6};
  for (int i = 1; i <= 9; ++i) {
    tools_show(2000 + i, 3);
    ASSERT_NE(emotion(3).animation(), nullptr);
    EXPECT_EQ(emotion(3).animation()->armature_name(), "guizu");
    EXPECT_EQ(emotion(3).animation()->get_animation()->current_movement_index(), movements[i - 1]) << i;
    EXPECT_EQ(emotion(3).animation()->scale(), 0.35);
  }
  // The animation replaces the previous one: one at a time in the bubble.
  size_t armatures = 0;
  // Counts by type, since an emotion item may hold children other than its animation. Nine
  // emotions were played in view 3, so a replaced animation left behind would push the count above
  // 1.
  for (const auto& child : emotion(3).children()) armatures += dynamic_cast<engine::Armature*>(child.get()) != nullptr;
  EXPECT_EQ(armatures, 1u);
}

// The second emotion starts at 2 s, when the first has one second left. Being visible 2.9 s later
// shows that the first one's hiding was cancelled, and 3.05 s is past the second one's own end.
TEST_F(ChatPlayerTest, ASecondEmotionReplacesTheFirstForAFullThreeSeconds) {
  player().show_emotion_ani(4, 1);
  h.advance(2);
  player().show_emotion_ani(4, 2);
  EXPECT_EQ(emotion(4).animation()->armature_name(), "biaoqingdhxz02");
  h.advance(2.9);
  EXPECT_TRUE(emotion(4).is_visible());
  EXPECT_TRUE(emotion(4).animation()->is_visible());
  h.advance(0.15);
  EXPECT_FALSE(emotion(4).is_visible());
  EXPECT_FALSE(emotion(4).animation()->is_visible());
  // A phrase of the same view is independent of it.
  EXPECT_FALSE(bubble(4).is_visible());
}

// Views run from 1 to 4 and phrases from 1 to the list's size, here 2. The calls use the values
// just outside both ranges, and none may throw or show a bubble.
TEST_F(ChatPlayerTest, ChatsThatShowNothing) {
  player().set_chat_list({"一", "二"});
  player().show_chat_text(0, 1);
  player().show_chat_text(5, 1);
  player().show_chat_text(1, 0);
  player().show_chat_text(1, 3);
  // These are the player's own numbers, not wire ids: normal emotion 7 is 7 here and 1007 on the
  // wire. 0 and 32 lie on either side of the 31 normal emotions.
  for (int64_t id : {-1, 0, 32, 999, 1000, 1010, 5000}) player().show_emotion_ani(1, id);
  player().show_emotion_ani(5, 3);
  for (size_t view = 1; view <= 4; ++view) {
    EXPECT_FALSE(bubble(view).is_visible());
    EXPECT_FALSE(emotion(view).is_visible());
  }
}

// Without places the player has no bubbles, so showing a phrase or an emotion is ignored, and a
// null list of places creates none. Malformed places throw instead, and the bubbles stay where
// they were.
TEST_F(ChatPlayerTest, NothingBeforeTheGamePlacesTheBubblesAndAMalformedPlaceMovesNone) {
  auto fresh = frame_chat_player::create();
  fresh->set_chat_list({"一"});
  fresh->show_chat_text(1, 1);
  fresh->show_emotion_ani(1, 1);
  fresh->init_chat_play(nullptr);
  EXPECT_TRUE(fresh->chat_list().empty());

  engine::Vec2 before = bubble(2).position();
  Json places = chat_places();
  places[1]["direction"] = 7;
  EXPECT_THROW(player().init_chat_play(places), engine::RuntimeError);
  // The direction is put right first, so that the missing em_y of view 4 is the sole cause of the
  // next exception.
  places[1]["direction"] = 1;
  places[3].erase("em_y");
  EXPECT_THROW(player().init_chat_play(places), engine::RuntimeError);
  EXPECT_THROW(player().init_chat_play(Json::array({1, 2})), engine::RuntimeError);
  EXPECT_EQ(bubble(2).position(), before);

  // Moved seat panels: the same bubbles at the new points.
  frame_chat_item* same = &bubble(2);
  places = chat_places();
  places[1]["text_x"] = 333;
  player().init_chat_play(places);
  // Compares addresses: placing again must move the existing item, since a new one would leave
  // earlier references dangling.
  EXPECT_EQ(&bubble(2), same);
  EXPECT_EQ(bubble(2).position().x, 333);
  message(10001, R"({"userid":300,"id":1})");  // the own chair sits at view 3
  EXPECT_EQ(chat_shown(3), "快点吧");
}

}  // namespace
}  // namespace client::testing
