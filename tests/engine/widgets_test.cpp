/*
 * Builds widgets on a test scene and checks their sizes, positions, touch events and drawn parts
 * against worked numbers. Touches go in as separate began, moved and ended calls on the
 * dispatcher, so hit areas, swallowing and clipping all take part in what a listener sees. Within
 * a test the blocks share widgets, and each starts from the state the last one left, so moving a
 * block changes its numbers. Text sizes follow the text metrics: 1 em for a CJK character and 1.25
 * em for a line.
 */
#include <gtest/gtest.h>

#include "engine/armature.h"
#include "engine/button.h"
#include "engine/callback.h"
#include "engine/error.h"
#include "engine/edit_box.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/progress.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "tests/engine/engine_fixture.h"

using namespace engine;

class Widgets : public test::SceneFixture {};

namespace {
// Writes one letter per event, so a whole touch compares as one string such as "BMME". The enum
// value is the index into the literal, which needs began, moved, ended and cancelled to stay 0 to
// 3 in that order.
std::string phases(const std::vector<TouchEventType>& v) {
  std::string s;
  for (auto t : v) s += "BMEC"[static_cast<int>(t)];
  return s;
}
}  // namespace

TEST_F(Widgets, ImagesTakeTheirPictureSizeKeepTheirCentreAndStretchOrSliceOnRequest) {
  auto file = ImageView::create("button.png");
  EXPECT_EQ(file->content_size(), Size(120, 60));
  EXPECT_EQ(file->anchor_point(), Vec2(0.5, 0.5));
  file->set_content_size(Size(10, 10));  // keeps the picture's size
  EXPECT_EQ(file->content_size(), Size(120, 60));
  // The 10 x 10 refused above was still remembered: it takes effect here without being set again.
  file->ignore_content_adapt_with_size(false);  // stretched
  EXPECT_EQ(file->content_size(), Size(10, 10));

  auto frame = ImageView::create("btn_pressed.png", TextureResType::plist);
  EXPECT_EQ(frame->content_size(), Size(32, 32));
  EXPECT_FLOAT_EQ(frame->picture().frame()->x, 32);
  frame->set_scale9_enabled(true);
  EXPECT_EQ(frame->content_size(), Size(32, 32));  // no size given yet
  // On a 32 x 32 picture these insets leave 10 on every side, since 32 - 10 - 12 = 10.
  frame->set_cap_insets(Rect(10, 10, 12, 12));
  frame->set_content_size(Size(15, 200));
  auto nine = frame->nine_slice();
  EXPECT_FLOAT_EQ(nine.target[0].width, 7.5f);  // below the caps: 10 + 10 shrink to 15
  // The height has room for both caps, so only the middle row stretches: 200 - 10 - 10 = 180.
  EXPECT_FLOAT_EQ(nine.target[3].height, 180);

  // A child of an image view is placed from its centre.
  auto child = Sprite::create("panel.png");
  file->set_position(200, 100);
  scene->add_child(file);
  file->add_child(child);
  child->set_position(0, 0);
  // Compares the two anchor points in world space; near allows for rounding in the transforms.
  EXPECT_TRUE(child->convert_to_world_space_ar(Vec2()).near(file->convert_to_world_space_ar(Vec2())));
}

TEST_F(Widgets, MissingPicturesGiveEmptyWidgetsOfTheirKindAndOneLineEach) {
  // The capture sees every line from here on and the counts below add up, so one extra line for a
  // missing picture would also upset the checks after it.
  log::Capture cap;
  auto img = ImageView::create("nope.png");
  EXPECT_EQ(img->content_size(), Size());
  // The name asked for is kept although nothing was loaded.
  EXPECT_EQ(img->picture().name(), "nope.png");
  EXPECT_EQ(cap.lines().size(), 1u);
  auto spr = Sprite::create_with_sprite_frame_name("nope_frame.png");
  EXPECT_EQ(spr->sprite_frame(), nullptr);
  EXPECT_EQ(cap.lines().size(), 2u);
  auto btn = Button::create("nope.png");
  EXPECT_EQ(btn->content_size(), Size());
  EXPECT_EQ(cap.lines().size(), 3u);
  auto font = LabelBMFont::create("123", "nope.fnt");
  EXPECT_EQ(font->content_size(), Size());
  EXPECT_EQ(cap.lines().size(), 4u);
  // Unlike the widgets above, a missing armature gives null rather than an empty object, so a
  // caller has to test for it.
  EXPECT_EQ(Armature::create("nope_armature"), nullptr);
  EXPECT_EQ(cap.lines().size(), 5u);
}

TEST_F(Widgets, ButtonTouchPhasesThroughTheDispatch) {
  // The listener further down captures this by reference, so the target can be set just before the
  // touch that uses it.
  Vec2 follow_to;
  auto b = Button::create("btn_normal.png", "btn_pressed.png", "", TextureResType::plist);
  b->set_position(100, 100);  // covers 84..116
  scene->add_child(b);
  std::vector<TouchEventType> seen;
  int clicks = 0;
  b->add_touch_event_listener([&](Widget*, TouchEventType t) { seen.push_back(t); });
  b->add_click_event_listener([&](Widget*) { ++clicks; });

  touch().touch_began(100, 100);
  EXPECT_EQ(b->state(), Button::State::pressed);
  EXPECT_EQ(b->shown_picture().name(), "btn_pressed.png");
  touch().touch_moved(150, 100);  // off the button: no longer pressed
  EXPECT_EQ(b->state(), Button::State::normal);
  // Coming back inside presses the button again: the highlight follows the finger for as long as
  // the touch lasts, and moves off the button are reported too.
  touch().touch_moved(110, 105);
  EXPECT_TRUE(b->is_highlighted());
  touch().touch_ended(110, 105);
  EXPECT_EQ(phases(seen), "BMME");
  EXPECT_EQ(clicks, 1);

  // Released off the button: cancelled, no click.
  seen.clear();
  // 90 is inside 84..116, so the press starts on the button; only the place of release decides
  // between a click and a cancel.
  touch().touch_began(90, 90);
  touch().touch_moved(200, 200);
  touch().touch_ended(200, 200);
  EXPECT_EQ(phases(seen), "BMC");
  EXPECT_EQ(clicks, 1);

  // A widget that follows the finger, outrun by one move: released where it stands now, on it.
  seen.clear();
  // This takes the place of the first listener. Were both kept, each phase would be logged twice,
  // since both push to the same list.
  b->add_touch_event_listener([&](Widget* w, TouchEventType t) {
    seen.push_back(t);
    if (t == TouchEventType::moved) w->set_position(follow_to);
  });
  follow_to = {300, 300};
  touch().touch_began(100, 100);
  touch().touch_moved(300, 300);
  touch().touch_ended(300, 300);
  EXPECT_EQ(phases(seen), "BME");
  // Back to the old place with a listener that only logs, so that the touches at 100, 100 below
  // would hit the button if it took them.
  b->set_position(100, 100);
  b->add_touch_event_listener([&](Widget*, TouchEventType t) { seen.push_back(t); });

  // Not touchable, or disabled: the touch passes.
  seen.clear();
  b->set_enabled(false);
  touch().touch_began(100, 100);
  touch().touch_ended(100, 100);
  b->set_enabled(true);
  b->set_touch_enabled(false);
  touch().touch_began(100, 100);
  touch().touch_ended(100, 100);
  EXPECT_TRUE(seen.empty());

  // Dim: the disabled look, the normal picture grey when there is no disabled one.
  b->set_bright(false);
  EXPECT_EQ(b->state(), Button::State::disabled);
  EXPECT_TRUE(b->is_shown_grey());
  EXPECT_EQ(b->shown_picture().name(), "btn_normal.png");
}

TEST_F(Widgets, TheFrontButtonSwallowsAndTheSmallButtonHasAnEnlargedArea) {
  auto back = Button::create("btn_normal.png", "", "", TextureResType::plist);
  // Same picture and place as the back button, so only the enlarged area tells them apart. The
  // cases show that it reaches at least 14 points past the picture and less than 24.
  auto front = UIButtonExSmall::create("btn_normal.png", "", "", texture_res_type(1));
  back->set_position(100, 100);
  front->set_position(100, 100);
  scene->add_child(back, 1);
  scene->add_child(front, 2);
  int back_clicks = 0, front_clicks = 0;
  back->add_click_event_listener([&](Widget*) { ++back_clicks; });
  front->add_click_event_listener([&](Widget*) { ++front_clicks; });
  struct Case {
    double x, y;
    int front, back;
  } cases[] = {
      {100, 100, 1, 0},  // on both: the front one takes it
      {130, 100, 1, 0},  // 14 points past the picture: still the small button's area
      {100, 70, 1, 0},
      {140, 100, 0, 0},  // 24 points past: nobody
  };
  for (const auto& c : cases) {
    // Cleared for each case, so a click cannot carry over into the next one.
    front_clicks = back_clicks = 0;
    touch().touch_began(c.x, c.y);
    touch().touch_ended(c.x, c.y);
    EXPECT_EQ(front_clicks, c.front) << c.x << "," << c.y;
    EXPECT_EQ(back_clicks, c.back) << c.x << "," << c.y;
  }
  // The front one stops swallowing: the back one sees the touch as well.
  front->set_swallow_touches(false);
  front_clicks = back_clicks = 0;
  touch().touch_began(100, 100);
  touch().touch_ended(100, 100);
  // One click each makes 2; while the front button swallowed, the same touch made 1.
  EXPECT_EQ(front_clicks + back_clicks, 2);
}

TEST_F(Widgets, ButtonTitleSitsAtTheCentre) {
  auto b = Button::create("button.png");
  b->set_title_text("准备");
  b->set_title_font_size(30);
  b->set_anchor_point(0, 0);  // after the title: the button places it again when shown
  ASSERT_NE(b->title_renderer(), nullptr);
  EXPECT_EQ(b->title_text(), "准备");
  // Two characters at size 30 are 60 wide, and one line is 30 x 1.25 = 37.5 high.
  EXPECT_EQ(b->title_renderer()->content_size(), Size(60, 37.5));
  scene->add_child(b);
  Vec2 centre = b->title_renderer()->convert_to_world_space_ar(Vec2());
  // With its anchor at 0, 0 and no position set, the button has its lower left corner at the
  // origin, so the centre is half of 120 x 60.
  EXPECT_TRUE(centre.near(Vec2(60, 30)));
}

TEST_F(Widgets, LabelSizesComeFromTheTextMetrics) {
  struct Case {
    std::string text;
    double size;
    Size dims;
    Size want;
  } cases[] = {
      {"连胜", 22, {}, {44, 27.5}},
      {"Gold 100", 20, {}, {13 + 10 + 10 + 10 + 6 + 33, 25}},
      {"一二三四五六", 20, {50, 0}, {50, 75}},   // wraps at 2 per line
      {"一二三", 20, {200, 100}, {200, 100}},
      {"", 20, {}, {0, 0}},
  };
  // A zero dimension is worked out from the text. Six characters of 20 in a width of 50 go two to
  // a line, as a third would reach 60, so three lines of 25 make 75.
  for (const auto& c : cases) {
    auto l = Label::create_with_system_font(c.text, "Arial", c.size, c.dims);
    EXPECT_EQ(l->content_size(), c.want) << c.text;
  }
  auto l = Label::create_with_system_font("ab", "Arial", 20);
  l->enable_outline(Color4B(0, 0, 0, 255), 2);
  EXPECT_EQ(l->outline_size(), 2);
  l->set_system_font_size(40);
  // Two lower-case letters of half an em at size 40 make 40, and the line is 50 high. The outline
  // of 2 adds nothing to the size.
  EXPECT_EQ(l->content_size(), Size(40, 50));

  auto bm = LabelBMFont::create("+12万", "digits.fnt");
  EXPECT_EQ(bm->content_size(), Size(86, 36));
  bm->set_string("1\n22");
  // The widest line sets the width, here "22", and two lines of 36 make 72.
  EXPECT_EQ(bm->content_size(), Size(36, 72));
}

TEST_F(Widgets, ScrollViewMovesItsInnerContainerByCallAndByTouchWithinBounds) {
  auto sv = ScrollView::create();
  sv->set_content_size(Size(100, 100));
  sv->set_inner_container_size(Size(100, 300));
  sv->set_position(0, 0);
  scene->add_child(sv);
  // At the top the offset is the view height less the inner height, 100 - 300 = -200; at the
  // bottom it is 0. All offsets below stay within these two.
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, -200));  // shows the top
  sv->jump_to_percent_vertical(100);
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, 0));
  sv->jump_to_percent_vertical(50);
  // The percentage counts down from the top: -200 + 200 x 0.5 = -100.
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, -100));
  sv->jump_to_percent_vertical(250);  // clamped
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, 0));

  // A button in the content: dragging over it scrolls and cancels its press.
  auto b = Button::create("btn_normal.png", "", "", TextureResType::plist);
  b->set_position(50, 250);
  sv->add_child(b);
  // Children given to the scroll view go into its inner container, so their positions are in
  // content coordinates and move with the offset.
  EXPECT_EQ(b->parent(), sv->inner_container());
  // The last jump left the view at the bottom, where a button at 250 lies above the visible
  // 0..100. At the top it shows at 250 - 200 = 50.
  sv->jump_to_top();
  std::vector<TouchEventType> seen;
  b->add_touch_event_listener([&](Widget*, TouchEventType t) { seen.push_back(t); });
  touch().touch_began(50, 50);  // the button shows at 50, 50
  touch().touch_moved(50, 40);
  touch().touch_moved(50, 10);
  touch().touch_ended(50, 10);
  EXPECT_EQ(phases(seen).back(), 'C');
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, -200));  // dragging down past the top stops there
  touch().touch_began(50, 20);
  touch().touch_moved(50, 40);
  touch().touch_moved(50, 80);
  touch().touch_ended(50, 80);
  // The finger rises from 20 to 80 and the content follows by the full 60: -200 + 60 = -140. The
  // next two blocks start from this offset.
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, -140));

  // Content outside the view takes no touch: it is clipped away.
  auto hidden = Button::create("btn_normal.png", "", "", TextureResType::plist);
  hidden->set_position(50, 20);  // 120 below the view's lower edge once the view moves up
  sv->add_child(hidden);
  int clicks = 0;
  hidden->add_click_event_listener([&](Widget*) { ++clicks; });
  // The button at 20 in the content now lies at 200 - 140 + 20 = 80 on the scene.
  sv->set_position(0, 200);  // view covers 200..300; the hidden button sits at 80
  touch().touch_began(50, 80);
  touch().touch_ended(50, 80);
  EXPECT_EQ(clicks, 0);

  // Scrolling over time lands on the virtual clock.
  sv->scroll_to_percent_vertical(0, 0.5, false);
  frames(15);
  EXPECT_TRUE(sv->is_auto_scrolling());
  // 15 frames are half of the scroll, and half the way from -140 to -200 is -170. The tolerance
  // covers the rounding of the summed frame steps.
  EXPECT_NEAR(sv->inner_container_offset().y, -170, 1e-6);
  frames(15);
  EXPECT_FALSE(sv->is_auto_scrolling());
  EXPECT_EQ(sv->inner_container_offset(), Vec2(0, -200));
}

TEST_F(Widgets, EditBoxCountsCharactersAndRaisesItsEvents) {
  auto e = EditBox::create(Size(200, 40));
  e->set_placeholder("请输入");
  // The limit counts characters, not bytes; each CJK character typed below takes three bytes in
  // UTF-8.
  e->set_max_length(4);
  e->set_position(300, 300);
  scene->add_child(e);
  std::vector<EditBoxEvent> events;
  e->set_event_callback([&](EditBoxEvent ev, EditBox*) { events.push_back(ev); });
  // The label shows the placeholder while the text is empty.
  EXPECT_EQ(e->display_label()->string(), "请输入");
  e->insert_text("x");  // not editing: ignored
  touch().touch_began(300, 300);
  touch().touch_ended(300, 300);
  ASSERT_TRUE(e->is_editing());
  // Six characters for four places: the first four are kept, and the cut insert still raises a
  // single changed event.
  e->insert_text("张三李四王五");
  EXPECT_EQ(e->text(), "张三李四");
  e->delete_backward();
  EXPECT_EQ(e->text(), "张三李");
  e->submit();
  EXPECT_FALSE(e->is_editing());
  // One changed event comes from the insert and one from the delete. The text typed before editing
  // raised none, and submit gives ended before returned.
  std::vector<EditBoxEvent> want{EditBoxEvent::began, EditBoxEvent::changed, EditBoxEvent::changed,
                                 EditBoxEvent::ended, EditBoxEvent::returned};
  EXPECT_EQ(events, want);
  // Text set by code is cut to the same limit, and needs no editing session.
  e->set_text("abcdefg");
  EXPECT_EQ(e->text(), "abcd");
  e->set_input_flag(EditBoxInputFlag::password);
  // One star for each character kept, 4 and not the 7 given.
  EXPECT_EQ(e->display_label()->string(), "****");
}

TEST_F(Widgets, ProgressTimerAndLoadingBarKeepTheirPercentInRange) {
  auto ring = ProgressTimer::create(Sprite::create("panel.png"));
  EXPECT_EQ(ring->content_size(), Size(100, 80));
  EXPECT_EQ(ring->type(), ProgressTimerType::radial);
  ring->set_reverse_direction(true);
  ring->set_percentage(150);
  EXPECT_DOUBLE_EQ(ring->percentage(), 100);
  ring->set_percentage(-3);
  EXPECT_DOUBLE_EQ(ring->percentage(), 0);
  ring->set_percentage(25);
  // 25 percent of 360 degrees. The sweep stays positive although the direction is reversed.
  EXPECT_DOUBLE_EQ(ring->sweep_degrees(), 90);
  ring->set_type(ProgressTimerType::bar);
  ring->set_midpoint(Vec2(0, 0.5));
  ring->set_bar_change_rate(Vec2(1, 0));
  // The midpoint at x = 0 makes the bar grow from the left edge, and the change rate of 1, 0 lets
  // only the width follow the percentage: 25 of 100 wide, the full 80 high.
  EXPECT_EQ(ring->bar_rect(), Rect(0, 0, 25, 80));
  // Without a sprite there is still a timer, only an empty one.
  EXPECT_EQ(ProgressTimer::create(nullptr)->content_size(), Size());

  auto bar = LoadingBar::create("button.png", TextureResType::local, 30);
  // 30 percent of the picture's 120 is 36, measured from the left edge.
  EXPECT_EQ(bar->filled_rect(), Rect(0, 0, 36, 60));
  bar->set_direction(LoadingBarDirection::right);
  // Filled from the right edge, the same 36 starts at 120 - 36 = 84.
  EXPECT_EQ(bar->filled_rect(), Rect(84, 0, 36, 60));
  bar->set_percent(1e9);
  EXPECT_DOUBLE_EQ(bar->percent(), 100);
}

TEST_F(Widgets, HostWidgetsAvatarWidthLimitedAndRichText) {
  auto head = UICustomImage::create();
  head->set_head(95, 95, 1001, 3, 1);
  EXPECT_EQ(head->content_size(), Size(95, 95));
  EXPECT_EQ(head->user_id(), 1001);
  // The avatar has the size asked for while its picture is the placeholder.
  EXPECT_EQ(head->picture().name(), UICustomImage::kPlaceholder);
  head->updata_head();
  EXPECT_EQ(head->load_count(), 2);

  auto name = UILabelEx::create();
  name->set_system_font_size(20);
  // Mode 2 cuts and mode 1 wraps. The text is 80 wide, so at 79 the last character gives way to
  // dots; the dots are not counted, as 60 + 3 x 7 = 81 would be too wide.
  name->set_text_ex("张三李四", 79, 2);
  EXPECT_EQ(name->string(), "张三李...");
  name->set_text_ex("张三李四", 40, 1);
  EXPECT_EQ(name->string(), "张三\n李四");

  auto rich = UIRichText::create();
  rich->push_back_element(RichElement::make_text(1, Color3B(255, 0, 0), 255, "恭喜", "Arial", 20));
  rich->push_back_element(RichElement::make_image(2, Color3B::WHITE, 255, "btn_normal.png"));
  rich->push_back_element(RichElement::make_text(3, Color3B::WHITE, 255, "获得金币", "Arial", 20));
  rich->format_text();
  // On one row the widths add up and the tallest element sets the height: the picture's 32 over
  // the text's 25.
  EXPECT_EQ(rich->content_size(), Size(40 + 32 + 80, 32));
  rich->ignore_content_adapt_with_size(false);
  rich->set_content_size(Size(100, 0));
  rich->format_text();  // "恭喜" + picture = 72; "获" fits (92); "得金币" wraps
  EXPECT_EQ(rich->content_size().width, 100);
  // The row with the picture is 32 high, and the row with only wrapped text is 25.
  EXPECT_DOUBLE_EQ(rich->content_size().height, 32 + 25);
  rich->remove_element(7);  // out of range: nothing
  EXPECT_EQ(rich->element_count(), 3u);
}

TEST_F(Widgets, AFailingCallbackLeavesTheButtonsTouchStateWhole) {
  std::vector<std::string> errors;
  // Handlers run inside this guard. Catching here keeps the exception out of the dispatch, which
  // then carries on with the touch.
  set_callback_guard([&](const std::function<void()>& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  });
  auto b = Button::create("btn_normal.png", "", "", TextureResType::plist);
  b->set_position(100, 100);
  scene->add_child(b);
  int clicks = 0;
  b->add_touch_event_listener([](Widget*, TouchEventType t) {
    if (t == TouchEventType::began) throw RuntimeError("began failed");
  });
  b->add_click_event_listener([&](Widget*) { ++clicks; });
  touch().touch_began(100, 100);
  touch().touch_ended(100, 100);
  EXPECT_EQ(errors, std::vector<std::string>{"began failed"});
  // The failed began handler did not cost the button its touch: the release still counts as a
  // click, and the highlight is gone afterwards.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->is_highlighted());
}

TEST_F(Widgets, ClippingWindowsCutEachOtherAndAnUntouchableScrollViewStaysPut) {
  auto outer = Layout::create();
  outer->set_content_size(Size(200, 100));
  outer->set_clipping_enabled(true);
  outer->set_position(100, 100);
  auto inner = Layout::create();
  inner->set_content_size(Size(200, 200));
  inner->set_clipping_enabled(true);
  inner->set_position(50, 50);
  scene->add_child(outer);
  outer->add_child(inner);
  // The inner window spans 150..350 both ways and the outer one 100..300 by 100..200. What they
  // share is 150..300 by 150..200, so 150 x 50.
  EXPECT_EQ(inner->clipping_rect(), Rect(150, 150, 150, 50));

  auto window = ScrollView::create();
  window->set_direction(ScrollDirection::horizontal);
  window->set_content_size(Size(340, 118));
  // Twice the view's width, so there are 340 points to scroll and an offset of 0 below is not for
  // want of room.
  window->set_inner_container_size(Size(680, 118));
  window->set_touch_enabled(false);
  scene->add_child(window);
  auto b = Button::create("btn_normal.png", "", "", TextureResType::plist);
  b->set_position(100, 59);
  window->add_child(b);
  touch().touch_began(100, 59);
  // The drag starts on the button inside the window, so the window must also ignore a touch that
  // reaches its content.
  touch().touch_moved(20, 59);
  touch().touch_ended(20, 59);
  EXPECT_EQ(window->inner_container_offset(), Vec2(0, 0));
}
