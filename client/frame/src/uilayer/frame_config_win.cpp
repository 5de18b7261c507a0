/*
 * Builds the settings windows and keeps switches, volumes and background choice in step. The
 * shared build reads both volumes and lays out the common widgets from a Layout; the second
 * window's init calls it first, then adds the background buttons and the marker. A press on a
 * switch changes the stored volume, passes it to the frame tools and redraws the switch. Both ways
 * of choosing a background go through mark, but only a tap animates the marker and runs the
 * callback.
 */
#include "client/frame/src/uilayer/frame_config_win.h"

#include <algorithm>
#include <string>

#include "engine/actions.h"
#include "engine/error.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_widgets.h"

namespace client {
namespace {

const engine::Color3B kLabel(123, 56, 38);
constexpr double kMarkerLeft = 80;
constexpr int64_t kMostBackgrounds = 3;

// The background buttons' places for two and for three backgrounds.
engine::Vec2 bg_place(int64_t count, int64_t index) {
  static const std::vector<engine::Vec2> two = {{180, 50}, {180, -80}};
  static const std::vector<engine::Vec2> three = {{180, 60}, {180, -30}, {180, -120}};
  const auto& places = count >= 3 ? three : two;
  return places[static_cast<size_t>(std::clamp<int64_t>(index - 1, 0, static_cast<int64_t>(places.size()) - 1))];
}

}  // namespace

// ---- one background choice ----

void frame_config_bg_btn::init(const Frame_Bg_Row& table_data) {
  using namespace frame_widgets;
  load_textures("frame/image/lucency.png", "frame/image/lucency.png", "frame/image/lucency.png");
  set_scale9_enabled(true);
  // This size, and not that of the image, makes the tap area, which spans the preview and the
  // choice point.
  set_content_size(engine::Size(222, 88));
  auto preview = image(table_data.pvw);
  preview->set_position(-80, 0);
  add_child(preview);
  point_ = image("frame_config_seect_1.png");
  point_->set_position(50, 0);
  add_child(point_);
}

void frame_config_bg_btn::on_select_type(int64_t select_type) {
  if (select_type != NOT_CHOSEN && select_type != CHOSEN) return;
  _switch_type = select_type;
  // The state number is part of the file name, so CHOSEN loads frame_config_seect_2.png. point_ is
  // made in init, which must have run.
  point_->load_texture("frame_config_seect_" + std::to_string(select_type) + ".png", engine::TextureResType::plist);
}

// ---- the simple window ----

void frame_config_win::show_switch(engine::Button& button, double volume) {
  // Any volume other than 0 shows as open, 0.3 as much as 1.
  frame_widgets::load_button(button, volume != 0 ? "frame_config_btn_open.png" : "frame_config_btn_close.png");
}

void frame_config_win::build(const Layout& layout) {
  using namespace frame_widgets;
  frame_tools& tools = get_frame_tools();
  // Read before the rows are made, because each switch draws its first state from these values.
  _effects_volume = tools.get_effects_volume();
  _music_volume = tools.get_music_volume();

  auto panel = image(layout.panel);
  panel->set_touch_enabled(layout.panel_swallows);
  add_child(panel);

  btn_close_ = button("frame_config_win_close.png");
  btn_close_->set_position(layout.close);
  on_release(*btn_close_, [this] { show_window(false); });
  add_child(btn_close_);

  auto title = image("frame_config_title_bg.png");
  title->set_position(layout.title);
  title->add_child(image("frame_config_title.png"));
  add_child(title);

  // The lambda borrows build's locals and runs only inside it, while `act` is moved into the click
  // handler, which stays after build returns.
  auto switch_row = [&](const char* text, engine::Vec2 label_at, engine::Vec2 switch_at, double volume,
                        std::function<void()> act) {
    auto caption = label(text, 30, kLabel);
    caption->set_position(label_at);
    add_child(caption);
    auto made = get_frame_tools().get_a_btn();
    show_switch(*made, volume);
    made->set_position(switch_at);
    on_release(*made, std::move(act));
    add_child(made);
    return made;
  };
  effects_ = switch_row("音效", layout.effects_label, layout.effects, _effects_volume, [this] { press_effects(); });
  music_ = switch_row("音乐", layout.music_label, layout.music, _music_volume, [this] { press_music(); });
  set_visible(false);
}

void frame_config_win::init() {
  // The points follow the field order of Layout: close, title, effects label, effects switch,
  // music label, music switch. Swapping two of them would still compile.
  build(Layout{"frame/image/frame_config_win/frame_config_win1.png", false, {225, 145}, {0, 150}, {-80, 30},
               {80, 30}, {-80, -70}, {80, -70}});
}

void frame_config_win::press_effects() {
  // A partial volume is not remembered: 0.4 goes to 0, and the next press gives 1.
  _effects_volume = _effects_volume == 0 ? 1 : 0;
  get_frame_tools().set_effects_volume(_effects_volume);
  show_switch(*effects_, _effects_volume);
}

void frame_config_win::press_music() {
  _music_volume = _music_volume == 0 ? 1 : 0;
  get_frame_tools().set_music_volume(_music_volume);
  show_switch(*music_, _music_volume);
}

// ---- the window with backgrounds ----

void frame_config_win_2::init(const Frame_Config_Win_Data& table_config, std::function<void(int64_t)> callback) {
  // Comes first so that the panel is added before the background buttons and lies under them.
  build(Layout{"frame/image/frame_config_win/frame_config_win2.png", true, {255, 205}, {0, 210}, {-200, 30},
               {-80, 30}, {-200, -60}, {-80, -60}});
  callback_bg = std::move(callback);
  // Keeps i - 1 inside bg_config and the count inside the tables of bg_place: a bg_count of 5 with
  // 2 rows gives 2, a negative one gives 0.
  _bg_count = std::clamp<int64_t>(table_config.bg_count, 0,
                                  std::min<int64_t>(kMostBackgrounds, static_cast<int64_t>(table_config.bg_config.size())));
  for (int64_t i = 1; i <= _bg_count; ++i) {
    auto btn = frame_config_bg_btn::create();
    btn->init(table_config.bg_config[static_cast<size_t>(i - 1)]);
    btn->set_position(bg_place(_bg_count, i));
    frame_widgets::on_release(*btn, [this, i] { press_bg(i); });
    add_child(btn);
    _bg_select_btn.push_back(std::move(btn));
  }
  marker_ = frame_widgets::image("frame_config_bg.png");
  // Only the marker is placed here. No button is marked yet, so selected_bg returns 0 until
  // set_switch_bg or press_bg runs.
  marker_->set_position(marker_place(1));
  add_child(marker_);
}

// The null result doubles as the range check of set_switch_bg and press_bg.
frame_config_bg_btn* frame_config_win_2::bg_button(int64_t index) const {
  if (index < 1 || index > static_cast<int64_t>(_bg_select_btn.size())) return nullptr;
  return _bg_select_btn[static_cast<size_t>(index - 1)].get();
}

int64_t frame_config_win_2::selected_bg() const {
  for (size_t i = 0; i < _bg_select_btn.size(); ++i) {
    if (_bg_select_btn[i]->get_select_type() == frame_config_bg_btn::CHOSEN) return static_cast<int64_t>(i) + 1;
  }
  return 0;
}

engine::Vec2 frame_config_win_2::marker_place(int64_t index) const {
  engine::Vec2 at = bg_place(_bg_count, index);
  // A button at {180, 50} has its marker at {100, 50}.
  return engine::Vec2(at.x - kMarkerLeft, at.y);
}

// Sets each button and not just the two that change, so at most one is chosen whatever the state
// before.
void frame_config_win_2::mark(int64_t index) {
  for (size_t i = 0; i < _bg_select_btn.size(); ++i) {
    _bg_select_btn[i]->on_select_type(static_cast<int64_t>(i) + 1 == index ? frame_config_bg_btn::CHOSEN
                                                                           : frame_config_bg_btn::NOT_CHOSEN);
  }
}

void frame_config_win_2::set_switch_bg(int64_t index) {
  if (bg_button(index) == nullptr) {
    throw engine::RuntimeError("set_switch_bg: background " + std::to_string(index) + " out of range");
  }
  mark(index);
  // A move still running from press_bg would carry the marker away from the position set next.
  marker_->stop_all_actions();
  marker_->set_position(marker_place(index));
}

void frame_config_win_2::press_bg(int64_t index) {
  if (bg_button(index) == nullptr) return;
  mark(index);
  marker_->stop_all_actions();
  marker_->run_action(engine::MoveTo::create(0.1, marker_place(index)));
  // Runs after the marking, so the callback already sees the new choice in selected_bg.
  if (callback_bg) callback_bg(index);
}

}  // namespace client
