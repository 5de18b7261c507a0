// The frame's question box driven as the player does: taps on its buttons through the host, the
// defaults of a question, the one- and two-button layouts, and a question replacing another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound.h"
#include "client/frame/src/uilayer/frame_hint_win.h"
#include "tests/client/frame/frame_sim_fixture.h"

namespace client::testing {
namespace {

class FrameHintWinTest : public FrameSimTest {
 protected:
  frame_hint_win& ask(const Json& question, std::function<void()> left = nullptr, std::function<void()> right = nullptr) {
    get_frame_tools().open_hint_win(question, std::move(left), std::move(right));
    h.advance(0.2);
    return *frame().hint_win();
  }
  // A tap at the centre of a widget, as the host delivers it.
  void tap(const engine::Node& node) {
    engine::Vec2 at = node.convert_to_world_space(engine::Vec2(node.content_size().width / 2, node.content_size().height / 2));
    h.tap(at.x, at.y);
    h.advance(0.2);
  }
  size_t clicks() const {
    size_t n = 0;
    for (const auto& e : engine::SoundEngine::instance().events()) n += e.name == "frame/sound/click.mp3";
    return n;
  }
};

TEST_F(FrameHintWinTest, DefaultsGiveTwoButtonsThatOnlyClose) {
  frame_hint_win& hint = ask(Json{{"str_con", "确认？"}});
  EXPECT_EQ(hint.content()->string(), "确认？");
  EXPECT_EQ(hint.label_left()->string(), "确定");
  EXPECT_EQ(hint.label_right()->string(), "取消");
  EXPECT_TRUE(hint.btn_right()->is_visible());
  EXPECT_EQ(hint.btn_left()->position(), engine::Vec2(-150, -120));
  EXPECT_EQ(hint.btn_right()->position(), engine::Vec2(150, -120));
  // Centred on the screen, above the layers below.
  EXPECT_EQ(hint.position(), engine::Vec2(667, 375));

  size_t before = clicks();
  tap(*hint.btn_right());
  EXPECT_FALSE(hint.get_show_type());
  EXPECT_FALSE(hint.is_visible());
  EXPECT_EQ(clicks(), before + 1);
}

TEST_F(FrameHintWinTest, OneButtonTypeCentresTheLeftButton) {
  int left = 0, right = 0;
  frame_hint_win& hint =
      ask(Json{{"str_con", "x"}, {"type", 0}, {"str_left", "立即购买"}}, [&] { ++left; }, [&] { ++right; });
  EXPECT_EQ(hint.btn_left()->position(), engine::Vec2(0, -120));
  EXPECT_FALSE(hint.btn_right()->is_visible());
  EXPECT_EQ(hint.label_left()->string(), "立即购买");
  tap(*hint.btn_left());
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 0);
  EXPECT_FALSE(hint.is_visible());

  // A two-button question afterwards brings the right button back.
  ask(Json{{"type", 1}});
  EXPECT_TRUE(hint.btn_right()->is_visible());
  EXPECT_EQ(hint.btn_left()->position(), engine::Vec2(-150, -120));
}

TEST_F(FrameHintWinTest, ASecondQuestionReplacesTheFirstsCallbacks) {
  std::vector<std::string> calls;
  ask(Json{{"str_con", "一"}}, [&] { calls.push_back("first left"); }, [&] { calls.push_back("first right"); });
  frame_hint_win& hint = ask(Json{{"str_con", "二"}}, [&] { calls.push_back("second left"); });
  EXPECT_EQ(hint.content()->string(), "二");
  tap(*hint.btn_right());  // the second question has no right callback
  EXPECT_TRUE(calls.empty());
  ask(Json{{"str_con", "三"}});
  tap(*hint.btn_left());
  EXPECT_TRUE(calls.empty());
}

TEST_F(FrameHintWinTest, ACallbackThatAsksAgainShowsTheNewQuestion) {
  int second = 0;
  frame_hint_win& hint = ask(Json{{"str_con", "一"}}, [&] {
    get_frame_tools().open_hint_win(Json{{"str_con", "二"}}, [&] { ++second; });
  });
  tap(*hint.btn_left());
  EXPECT_TRUE(hint.get_show_type());
  EXPECT_TRUE(hint.is_visible());
  EXPECT_EQ(hint.content()->string(), "二");
  tap(*hint.btn_left());
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(hint.is_visible());
}

TEST_F(FrameHintWinTest, CloseButtonAndTheDimAreaOutsideThePanel) {
  int left = 0;
  frame_hint_win& hint = ask(Json{{"str_con", "x"}}, [&] { ++left; });
  h.tap(20, 20);  // the dim area: swallowed, nothing closes
  h.advance(0.2);
  EXPECT_TRUE(hint.is_visible());
  tap(*hint.btn_close());
  EXPECT_FALSE(hint.is_visible());
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace client::testing
