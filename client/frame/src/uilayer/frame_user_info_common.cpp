/*
 * Turns a user record into typed fields and display texts, and supplies the parts from which user
 * information windows are put together. user_info_fields::from_record() reads the raw record, the
 * user_info_text functions format single values, and user_record_view::draw() writes the results
 * into the widgets that build() created, so build() has to come first. Noble state travels as an
 * end time in epoch seconds, compared with the frame clock when a badge is drawn. The listening
 * helpers tie an event to the lifetime of a node.
 */
#include "client/frame/src/uilayer/frame_user_info_common.h"

#include <cstdio>

#include "engine/button.h"
#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/math.h"
#include "engine/widget.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/tools/UILabelEx3.h"
#include "client/frame/src/tools/frame_event_switch.h"

namespace client {

using engine::json::get_int;
using engine::json::get_string;

// The numbers stay 64 bits wide, as read. A record without a chair gets -1, and a head_frame of 5
// is stored as 3005, the number head_frame_file() puts into the file name.
user_info_fields user_info_fields::from_record(const engine::Json& r) {
  user_info_fields f;
  f.m_userid = get_int(r, "user_id");
  f.m_face_id = get_int(r, "face_id");
  f.m_face_frame = engine::saturating_add(get_int(r, "head_frame"), 3000);
  f.m_vip = get_int(r, "member");
  f.m_str_name = get_string(r, "nickname");
  f.m_gold = get_int(r, "gold");
  f.m_score = get_int(r, "socre");
  f.m_win_count = get_int(r, "win_count");
  f.m_lose_count = get_int(r, "lose_count");
  f.m_draw_count = get_int(r, "draw_count");
  f.m_like = get_int(r, "praise");
  f.m_charm = get_int(r, "charm");
  f.m_sex = get_int(r, "sex");
  f.m_master_right = get_int(r, "master_right");
  f.m_chair_id = get_int(r, "chair_id", -1);
  return f;
}

namespace user_info_text {

int64_t win_rate(int64_t wins, int64_t losses, int64_t draws) {
  // Counts come from the server: summed in double so that no sum can overflow.
  double games = static_cast<double>(wins) + static_cast<double>(losses) + static_cast<double>(draws);
  // Covers a player without games, where the division below would be by zero.
  if (games <= 0) return 0;
  // The cast cuts the fraction: 2 wins and 1 loss give 66, not 67. Draws count as games, so 1 win
  // and 1 draw give 50.
  return static_cast<int64_t>(static_cast<double>(wins) * 100.0 / games);
}

std::string win_rate_label(const user_info_fields& f) {
  return "胜率:" + std::to_string(win_rate(f.m_win_count, f.m_lose_count, f.m_draw_count)) + "%";
}

std::string record_label(const user_info_fields& f) {
  return "战绩:" + std::to_string(f.m_win_count) + "胜/" + std::to_string(f.m_lose_count) + "负/" +
         std::to_string(f.m_draw_count) + "平";
}

// Unlike frame_user_head::gold_text(), this rounds: 1234 gives 1.23K, 12345 gives 12.3K, and 9999
// is still in the two-decimal range and becomes 10.00K. Values below 1000, negative ones included,
// are printed as they are.
std::string count_k(int64_t value) {
  char text[64];
  if (value >= 10000) {
    std::snprintf(text, sizeof text, "%.1fK", static_cast<double>(value) / 1000.0);
  } else if (value >= 1000) {
    std::snprintf(text, sizeof text, "%.2fK", static_cast<double>(value) / 1000.0);
  } else {
    return std::to_string(value);
  }
  return text;
}

// Seconds short of a full minute are dropped: 3725 becomes 3720, shown as 1时2分, and 59 shows 0时0分.
std::string time_left(int64_t seconds) {
  int64_t left = seconds - seconds % 60;
  return std::to_string(left / 3600) + "时" + std::to_string(left % 3600 / 60) + "分";
}

std::string head_frame_file(int64_t face_frame) { return "../5000/prop_" + std::to_string(face_frame) + ".png"; }

std::string score_label(int64_t score, const std::string& level_name) {
  std::string text = "积分:" + std::to_string(score);
  if (!level_name.empty()) text += "(" + level_name + ")";
  return text;
}

}  // namespace user_info_text

// Gives an end time for a user of whom only the rights mask is known. The result suits
// show_noble_badge(): 0 lies in the past and draws the inactive badge, while a set bit gives a
// time 1,000,000 seconds ahead.
int64_t other_noble_time(int64_t master_right) {
  if ((master_right & MASTER_RIGHT_MASK::UMR_MASK_NOBLE_ACTIVATED) == 0) return 0;
  return engine::saturating_add(get_frame_tools().get_epoch_seconds(), 1000000);
}

// label and overlay are optional and may be null. When both are given, exactly one of them is
// shown with a non-zero level: the label while active, the overlay once expired.
void show_noble_badge(engine::ImageView& badge, engine::LabelBMFont* label, engine::ImageView* overlay,
                      int64_t level, int64_t end_time) {
  if (level == 0) {
    badge.set_visible(false);
    return;
  }
  badge.set_visible(true);
  const std::string number = std::to_string(level);
  if (label) label->set_string("贵族" + number);
  // The comparison is strict, so a badge whose end time equals the current second is still drawn
  // as active.
  const bool inactive = end_time < get_frame_tools().get_epoch_seconds();
  badge.load_texture((inactive ? "frame_userinfo_unable_vip" : "frame_userinfo_vip") + number + ".png",
                     engine::TextureResType::plist);
  if (label) label->set_visible(!inactive);
  if (overlay) overlay->set_visible(inactive);
}

}  // namespace client

namespace client {

// The owner must already be held by a shared_ptr. Called from its constructor, weak_from_this()
// would be empty, and the listener would ask for its removal at the first event. The returned id
// is what stop_listening() takes.
int64_t listen_user_data(engine::Node& owner, std::function<void(int64_t)> on_user) {
  std::weak_ptr<engine::Node> alive = owner.weak_from_this();
  return get_frame_tools().add_event_listen(
      "update_user_data",
      [alive, on_user = std::move(on_user)](const engine::Json& data, const engine::Json&) -> std::optional<int64_t> {
        if (alive.expired()) return -1;
        // A payload that is no integer reaches the callback as -1, the same value as an event
        // meant for everybody.
        on_user(engine::json::as_int(data).value_or(-1));
        return std::nullopt;
      });
}

// Can be called late in a shutdown: with no module, frame_tools or event switch left, the removal
// is skipped. The id is cleared in either case, so a second call does nothing.
void stop_listening(const char* event, std::optional<int64_t>& id) {
  if (!id) return;
  if (client_module* m = client_module::current()) {
    if (frame_tools* tools = m->find<frame_tools>(); tools && tools->event_switch()) {
      tools->event_switch()->delete_event_listen(event, *id);
    }
  }
  id.reset();
}

void play_click() { get_frame_tools().playEffect(std::string("frame/sound/click.mp3")); }

void on_click_end(engine::Widget& widget, std::function<void()> act) {
  widget.set_touch_enabled(true);
  widget.add_touch_event_listener([act = std::move(act)](engine::Widget*, engine::TouchEventType type) {
    // Other touch phases, such as the press itself, are ignored, so the sound and the action come
    // once per completed tap.
    if (type != engine::TouchEventType::ended) return;
    play_click();
    act();
  });
}

}  // namespace client

namespace client::frame_ui {

// The name itself tells where the picture lives: frame_userinfo_close.png is a frame of a loaded
// plist, while a name with a slash, such as kRecordBack, is a file of its own.
engine::TextureResType source_of(const std::string& name) {
  return name.find('/') == std::string::npos ? engine::TextureResType::plist : engine::TextureResType::local;
}

std::shared_ptr<engine::Label> label(engine::Node& parent, engine::Vec2 pos, double font_size, engine::Color3B color,
                                     engine::Vec2 anchor, const std::string& text) {
  auto l = engine::Label::create();
  l->set_system_font_size(font_size);
  l->set_text_color(engine::Color4B(color, 255));
  l->set_anchor_point(anchor);
  l->set_position(pos);
  l->set_string(text);
  parent.add_child(l);
  return l;
}

std::shared_ptr<engine::ImageView> image(engine::Node& parent, const std::string& name, engine::Vec2 pos) {
  auto img = engine::ImageView::create(name, source_of(name));
  img->set_position(pos);
  parent.add_child(img);
  return img;
}

std::shared_ptr<engine::Button> button(engine::Node& parent, const std::string& name, engine::Vec2 pos,
                                       bool from_factory) {
  auto btn = from_factory ? get_frame_tools().get_a_btn() : engine::Button::create();
  // One picture serves all three button states, so pressing does not swap the image.
  btn->load_textures(name, name, name, source_of(name));
  btn->set_position(pos);
  parent.add_child(btn);
  return btn;
}

}  // namespace client::frame_ui

namespace client::frame_ui {
std::string number_text(double value) {
  char text[40];
  // Whole values come out without a decimal point: 5.0 gives 5 and 2.5 stays 2.5. From 1e14
  // upwards the format changes to an exponent, as in 1e+15.
  std::snprintf(text, sizeof text, "%.14g", value);
  return text;
}
}  // namespace client::frame_ui

namespace client {

namespace {
constexpr const char* kRecordBack = "frame/image/frame_user_info_win/frame_userinfo_self_bg.png";
constexpr double kNameWidth = 230;
}  // namespace

// Creates the widgets with placeholder values, so the window can be shown before a record arrives.
// The members it fills are the ones draw() writes to without checking them.
void user_record_view::build(engine::Node& window, const std::string& close_name, std::function<void()> on_close) {
  using frame_ui::kBrown;
  bg = frame_ui::image(window, kRecordBack, {0, 0});
  bg->set_touch_enabled(true);  // taps on the window stay on it
  btn_close = frame_ui::button(window, "frame_userinfo_close.png", {350, 210}, false);
  btn_close->set_name(close_name);
  on_click_end(*btn_close, std::move(on_close));
  auto title = frame_ui::image(window, "frame_userinfo_title_bg.png", {0, 240});
  frame_ui::image(*title, "frame_userinfo_title.png", {0, 0});

  head = engine::UICustomImage::create();
  head->set_position(-250, 100);
  window.add_child(head);
  head_frame = frame_ui::image(window, "frame_userinfo_head_bg.png", {-250, 100});
  head_frame->set_scale(105.0 / 120.0);
  vip = frame_ui::image(window, "frame_userinfo_vip0.png", {-250, -40});
  vip_label = engine::LabelBMFont::create("", "frame/image/frame_user_info_win/1.fnt");
  vip_label->set_position(0, -30);
  vip->add_child(vip_label);
  // Sits on the same spot as vip_label; show_noble_badge() shows only one of the two at a time.
  vip_unable = frame_ui::image(*vip, "frame_userinfo_unable_vip.png", {0, -30});
  vip_unable->set_visible(false);

  sex = frame_ui::image(window, "frame_userinfo_woman.png", {-120, 150});
  name = UILabelEx3::create();
  name->set_system_font_size(26);
  name->set_text_color(engine::Color4B(kBrown, 255));
  name->set_anchor_point(0, 0.5);
  name->set_position(-95, 150);
  name->setTextEx("--", kNameWidth);
  window.add_child(name);
  auto gold_bg = frame_ui::image(window, "frame_userinfo_gold_bg.png", {0, 95});
  frame_ui::image(*gold_bg, "frame_userinfo_gift_gold.png", {-90, 0});
  gold = frame_ui::label(*gold_bg, {-65, 0}, 24, engine::Color3B{255, 144, 0}, {0, 0.5}, "0");
  score = frame_ui::label(window, {-120, 40}, 24, kBrown, {0, 0.5}, "积分:0");
  win_rate = frame_ui::label(window, {-120, -10}, 24, kBrown, {0, 0.5}, "胜率:0%");
  record = frame_ui::label(window, {-120, -60}, 24, kBrown, {0, 0.5}, "战绩:0胜/0负/0平");
  frame_ui::image(window, "frame_userinfo_charm.png", {-100, -110});
  charm = frame_ui::label(window, {-75, -110}, 24, kBrown, {0, 0.5}, "0");
  frame_ui::image(window, "frame_userinfo_like.png", {100, -110});
  like = frame_ui::label(window, {125, -110}, 24, kBrown, {0, 0.5}, "0");
}

void user_record_view::draw(const user_info_fields& f, const std::string& level_name, int64_t vip_time) {
  // Only the value 1 selects the man's picture; an unknown sex falls to the other one.
  sex->load_texture(f.m_sex == 1 ? "frame_userinfo_man.png" : "frame_userinfo_woman.png",
                    engine::TextureResType::plist);
  set_vip(f.m_vip, vip_time);
  head->set_head(76, 76, f.m_userid, static_cast<int>(f.m_face_id), static_cast<int>(f.m_sex));
  // With head frames switched off, the default frame loaded in build() stays.
  if (get_frame_logic().is_show_head_frame() > 0) {
    head_frame->load_texture(user_info_text::head_frame_file(f.m_face_frame), engine::TextureResType::local);
  }
  gold->set_string(std::to_string(f.m_gold));
  score->set_string(user_info_text::score_label(f.m_score, level_name));
  name->setTextEx(f.m_str_name, kNameWidth);
  record->set_string(user_info_text::record_label(f));
  win_rate->set_string(user_info_text::win_rate_label(f));
  charm->set_string(user_info_text::count_k(f.m_charm));
  like->set_string(user_info_text::count_k(f.m_like));
}

void user_record_view::set_vip(int64_t level, int64_t end_time) {
  show_noble_badge(*vip, vip_label.get(), vip_unable.get(), level, end_time);
}

// keep is the caller's fallback, returned unchanged when the score has no level or the level's
// name is not a string.
std::string score_level_name(int64_t score, const std::string& keep) {
  if (auto level = get_frame_tools().get_score_level(score)) {
    if (const auto& name = engine::json::get(*level, "name"); name.is_string()) return name.get<std::string>();
  }
  return keep;
}

}  // namespace client
