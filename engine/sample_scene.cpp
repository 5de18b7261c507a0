/*
 * Builds one scene out of many of the engine's widgets, plays timed input into it and returns a
 * log of what happened. The run resets the shared director and sound engine, builds the scene,
 * then alternates fixed 1/60 s director steps with scripted touches and ends with a summary. Log
 * lines come both from these phases and from callbacks fired by widgets, timers and actions, all
 * appended to one vector in the order they occur. Director, caches and sound engine are global, so
 * two runs must not overlap.
 */
#include "engine/sample_scene.h"

#include <cstdio>
#include <functional>
#include <map>

#include "engine/actions.h"
#include "engine/animate.h"
#include "engine/armature.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/edit_box.h"
#include "engine/file_utils.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/progress.h"
#include "engine/scroll_view.h"
#include "engine/sound.h"

namespace engine::sample {
namespace {

const char* kAtlas = "engine/sample.plist";
const char* kArmatureFile = "engine/sample.ExportJson";

// The number is padded to five characters, so 0.5 gives "[ 0.50] " and the lines stay aligned
// below 100 seconds.
std::string stamp(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "[%5.2f] ", t);
  return buf;
}

// Call build once, script after each director step, then finish. The callbacks set in build
// capture this object's address, so it must stay in place for as long as the director can still
// run the scene.
class Sample {
 public:
  explicit Sample(std::vector<std::string>& out) : out_(out) {}

  void say(const std::string& line) { out_.push_back(stamp(director().time()) + line); }

  void build() {
    Director& d = director();
    // Both registrations come before any node is made, because the small button, the star and the
    // armature below are created by names looked up in them.
    SpriteFrameCache::instance().add_sprite_frames(kAtlas);
    ArmatureDataManager::instance().add_armature_file_info(kArmatureFile);
    scene_ = Scene::create();
    const Size vs = d.visible_size();
    scene_->add_child(LayerColor::create(Color4B(20, 60, 40, 255)), -1);

    auto title = Label::create_with_system_font("引擎示例 engine sample", "Arial", 32);
    title->enable_outline(Color4B(0, 0, 0, 255), 2);
    title->set_position(vs.width / 2, vs.height - 40);
    scene_->add_child(title);
    say("title label " + size_text(title->content_size()));

    // A nine-slice panel, also drawn below its caps.
    auto panel = ImageView::create("engine/portrait.png");
    panel->set_scale9_enabled(true);
    panel->set_cap_insets(Rect(40, 40, 40, 40));
    panel->set_content_size(Size(300, 120));
    panel->set_position(200, 560);
    scene_->add_child(panel);
    auto small = ImageView::create("engine/portrait.png");
    small->set_scale9_enabled(true);
    small->set_cap_insets(Rect(40, 40, 40, 40));
    // This is half the 80x80 of the caps, so full-size corners cannot fit. The width logged below
    // is read back from the computed slices.
    small->set_content_size(Size(40, 40));
    small->set_position(400, 560);
    scene_->add_child(small);
    say("nine-slice 40x40 below caps 80x80: corner " + std::to_string(static_cast<int>(small->nine_slice().target[0].width)));

    // A button: a tap plays a click sound and runs a little action sequence.
    button_ = Button::create("engine/portrait.png");
    button_->set_title_text("准备");
    button_->set_title_font_size(28);
    button_->set_pressed_action_enabled(true);
    button_->set_position(vs.width / 2, 200);
    button_->add_touch_event_listener([this](Widget*, TouchEventType t) {
      // The enumerator's value is the index, so the names must keep the order of TouchEventType,
      // and a new value needs a new name.
      static const char* names[] = {"began", "moved", "ended", "canceled"};
      say(std::string("button touch ") + names[static_cast<int>(t)]);
    });
    button_->add_click_event_listener([this](Widget* w) {
      SoundEngine::instance().play_effect("engine/click.wav");
      w->run_action(Sequence::create({ScaleTo::create(0.1, 1.2), ScaleTo::create(0.1, 1.0),
                                      CallFunc::create([this] { say("button bounce done"); })}));
    });
    scene_->add_child(button_);

    // The host's small button with its enlarged area.
    auto small_btn = UIButtonExSmall::create();
    small_btn->load_texture_normal("sample_panel.png", TextureResType::plist);
    // script() taps at an offset from these same numbers rather than asking the button, so change
    // both together.
    small_btn->set_position(vs.width - 80, vs.height - 80);
    small_btn->add_click_event_listener([this](Widget*) { say("small button clicked just outside its picture"); });
    scene_->add_child(small_btn);

    // A scroll view of ten rows.
    scroll_ = ScrollView::create();
    scroll_->set_content_size(Size(240, 200));
    // Ten rows of 50 points fill the 500: centres run from 475 for the first down to 25 for the
    // last. In a 200-point view that leaves 300 points to scroll.
    scroll_->set_inner_container_size(Size(240, 500));
    scroll_->set_position(40, 120);
    for (int i = 0; i < 10; ++i) {
      auto row = Label::create_with_system_font("第" + std::to_string(i + 1) + "行 row", "Arial", 22);
      row->set_anchor_point(0, 0.5);
      row->set_position(10, 475 - 50 * i);
      scroll_->add_child(row);
    }
    scene_->add_child(scroll_);

    // A radial countdown ring on the 0.1 s tick, and a loading bar.
    ring_ = ProgressTimer::create(Sprite::create("engine/portrait.png"));
    ring_->set_reverse_direction(true);
    ring_->set_percentage(100);
    ring_->set_position(vs.width - 200, 400);
    scene_->add_child(ring_);
    bar_ = LoadingBar::create("engine/portrait.png", TextureResType::local, 0);
    bar_->set_position(vs.width - 200, 240);
    scene_->add_child(bar_);
    // One timer on the ring drives both widgets. At 2.5 points per 0.1 s the ring empties and the
    // bar fills after 40 ticks, about 4 seconds. The separate "second" key lets the next timer run
    // beside this one.
    ring_->schedule(
        [this](double) {
          ring_->set_percentage(ring_->percentage() - 2.5);
          bar_->set_percent(bar_->percent() + 2.5);
        },
        "countdown", 0.1);
    ring_->schedule([this](double) { say("one second tick: ring at " + pct(ring_->percentage())); }, "second", 1.0);

    // A skeletal animation: tiles on its bones, a movement by name, then one by index.
    armature_ = Armature::create("sample_claim");
    if (armature_) {
      armature_->set_position(vs.width / 2, 420);
      auto tile = Label::create_with_system_font("五万", "Arial", 24);
      armature_->get_bone("tile_2")->add_display(tile, 0);
      armature_->get_bone("tile_2")->change_display_with_index(0, true);
      armature_->get_animation()->set_movement_event_call_func(
          [this](Armature*, MovementEventType type, const std::string& id) {
            static const char* names[] = {"start", "complete", "loop complete"};
            say("armature movement \"" + id + "\" " + names[static_cast<int>(type)]);
            // Movement 1 follows when "show" completes. If movement 1 itself reports complete,
            // this same branch starts it again.
            if (type == MovementEventType::complete) armature_->get_animation()->play_with_index(1);
          });
      armature_->get_animation()->play("show");
      scene_->add_child(armature_);
    }

    // A frame animation looped for ever.
    auto star = Sprite::create_with_sprite_frame_name("sample_star_1.png");
    star->set_position(vs.width / 2 + 200, 560);
    auto anim = Animation::from_frame_names(
        {"sample_star_1.png", "sample_star_2.png", "sample_star_3.png", "sample_star_4.png"}, 0.1);
    star->run_action(RepeatForever::create(Animate::create(anim)));
    scene_->add_child(star);
    // A plain pointer is enough because the scene, held by scene_, keeps the star as its child.
    star_ = star.get();

    // A bitmap-font score, an edit box, the avatar, a width-limited label and rich text.
    auto score = LabelBMFont::create("+1200", "engine/sample.fnt");
    score->set_position(vs.width / 2 + 200, 480);
    scene_->add_child(score);
    edit_ = EditBox::create(Size(260, 44));
    edit_->set_placeholder("请输入昵称");
    edit_->set_max_length(6);
    edit_->set_position(vs.width / 2, 300);
    edit_->set_event_callback([this](EditBoxEvent e, EditBox* box) {
      static const char* names[] = {"began", "changed", "ended", "return"};
      say(std::string("edit box ") + names[static_cast<int>(e)] + ": \"" + box->text() + "\"");
    });
    scene_->add_child(edit_);
    auto head = UICustomImage::create();
    head->set_head(95, 95, 10001, 1, 1);
    head->set_position(80, vs.height - 80);
    scene_->add_child(head);
    auto name = UILabelEx::create();
    name->set_system_font_size(22);
    name->set_anchor_point(0, 0.5);
    name->set_text_ex("一位名字很长的玩家", 150, 2);
    name->set_position(140, vs.height - 80);
    scene_->add_child(name);
    say("width-limited name: \"" + name->string() + "\"");
    auto rich = UIRichText::create();
    rich->push_back_element(RichElement::make_text(1, Color3B(255, 220, 0), 255, "恭喜 ", "Arial", 22));
    rich->push_back_element(RichElement::make_text(2, Color3B::WHITE, 255, "获得 100 金币", "Arial", 22));
    rich->format_text();
    rich->set_position(vs.width / 2, 120);
    scene_->add_child(rich);

    SoundEngine::instance().play_music("engine/bgm.wav");
    d.run_with_scene(scene_);
    say("scene running, visible size " + size_text(vs));
  }

  // Scripted input at given instants.
  void script(double t) {
    TouchDispatcher& touch = director().touch_dispatcher();
    // True on just one frame per instant: the first whose time has reached it. For 0.5 that is t =
    // 30/60; at 31/60 the previous frame had already reached it. The 1e-9 absorbs rounding in the
    // summed clock, and the 1/60 must match the step in run_sample_scene.
    auto at = [&](double when) { return t + 1e-9 >= when && t - 1.0 / 60 + 1e-9 < when; };
    Vec2 b = button_->convert_to_world_space_ar(Vec2());
    if (at(0.5)) touch.touch_began(b.x, b.y);
    if (at(0.6)) touch.touch_ended(b.x, b.y);
    if (at(1.0)) {
      Vec2 s = Vec2(director().visible_size().width - 80, director().visible_size().height - 80);
      touch.touch_began(s.x + 40, s.y);  // 10 points past the picture's right edge
      touch.touch_ended(s.x + 40, s.y);
    }
    if (at(1.5)) {
      // Half of the 300 points of travel is 150, so the 60-point drag that follows stays clear of
      // both ends.
      scroll_->jump_to_percent_vertical(50);
      say("scroll view jumped to 50%: inner offset y " + num(scroll_->inner_container_offset().y));
    }
    if (at(2.0)) touch.touch_began(100, 200);
    if (at(2.1)) touch.touch_moved(100, 260);
    if (at(2.2)) {
      touch.touch_ended(100, 260);
      say("scroll view dragged 60 up: inner offset y " + num(scroll_->inner_container_offset().y));
    }
    if (at(2.5)) {
      Vec2 e = edit_->convert_to_world_space_ar(Vec2());
      touch.touch_began(e.x, e.y);
      touch.touch_ended(e.x, e.y);
      // Eight characters against the limit of 6 set in build, so the logged text shows how the box
      // treats the excess.
      edit_->insert_text("麻将高手ABCD");
      edit_->submit();
    }
    if (at(3.0)) say("frame animation shows " + star_->picture_name());
  }

  // Needs the scene still running, since it walks the director's nodes; call it before the
  // director is reset.
  void finish() {
    SoundEngine& s = SoundEngine::instance();
    int effects = 0;
    for (const auto& e : s.events()) effects += e.kind == SoundEvent::Kind::play_effect;
    say("sounds asked for: " + std::to_string(effects) + " effect(s), music \"" + s.music() + "\"");
    int nodes = 0;
    director().visit([&](const VisitState&) { ++nodes; });
    say("visible nodes: " + std::to_string(nodes) + ", bar at " + pct(bar_->percent()));
  }

 private:
  // %g drops trailing zeros, so 75.0 prints as "75" and 97.5 as "97.5".
  static std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
  }
  static std::string pct(double v) { return num(v) + "%"; }
  static std::string size_text(const Size& s) { return num(s.width) + "x" + num(s.height); }

  std::vector<std::string>& out_;
  ScenePtr scene_;
  ButtonPtr button_;
  ScrollViewPtr scroll_;
  ProgressTimerPtr ring_;
  LoadingBarPtr bar_;
  ArmaturePtr armature_;
  EditBoxPtr edit_;
  Sprite* star_ = nullptr;
};

}  // namespace

std::vector<std::string> run_sample_scene(double seconds) {
  std::vector<std::string> out;
  director().reset();
  SoundEngine::instance().reset();
  Sample sample(out);
  sample.build();
  const double dt = 1.0 / 60;
  // The 1e-9 keeps rounding from adding a step: 1 second gives exactly 60. Zero or negative
  // seconds give none, yet the scene is still built and summed up.
  for (int i = 0; i * dt < seconds - 1e-9; ++i) {
    director().step(dt);
    sample.script(director().time());
  }
  sample.finish();
  // Done while sample is still alive, because the scene's callbacks point into it. The two
  // removals then undo the registrations made in build.
  director().reset();
  SpriteFrameCache::instance().remove_sprite_frames_from_file(kAtlas);
  ArmatureDataManager::instance().remove_armature_file_info(kArmatureFile);
  return out;
}

}  // namespace engine::sample
