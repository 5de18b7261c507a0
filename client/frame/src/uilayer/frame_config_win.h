#pragma once
// The settings windows: `frame_config_win` with the sound-effects and music switches, and
// `frame_config_win_2`, which adds the choice among the table backgrounds of the configuration.
// The host keeps the volumes; a switch turns a volume off, or on at full volume.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/button.h"
#include "client/frame/src/uilayer/frame_window.h"
#include "client/frame_config/frame_config.h"

namespace client {

// One background choice: a transparent row with the preview and the choice point.
class frame_config_bg_btn : public engine::Button {
 public:
  static constexpr int64_t NOT_CHOSEN = 1;
  static constexpr int64_t CHOSEN = 2;

  static std::shared_ptr<frame_config_bg_btn> create() { return std::make_shared<frame_config_bg_btn>(); }
  void init(const Frame_Bg_Row& table_data);
  // 1 or 2 with its image; other values change nothing.
  void on_select_type(int64_t select_type);
  int64_t get_select_type() const { return _switch_type; }
  engine::ImageView* choice_point() const { return point_.get(); }

 private:
  int64_t _switch_type = NOT_CHOSEN;
  std::shared_ptr<engine::ImageView> point_;
};

class frame_config_win : public frame_window {
 public:
  using frame_window::frame_window;
  static std::shared_ptr<frame_config_win> create(VisibleSize size) { return std::make_shared<frame_config_win>(size); }
  // Builds the window hidden and reads both volumes from the host.
  void init();
  // The switches' actions after the click.
  void press_effects();
  void press_music();

  double effects_volume() const { return _effects_volume; }
  double music_volume() const { return _music_volume; }
  engine::Button* effects_switch() const { return effects_.get(); }
  engine::Button* music_switch() const { return music_.get(); }
  engine::Button* btn_close() const { return btn_close_.get(); }

 protected:
  // Places of the widgets, from the window's centre.
  struct Layout {
    const char* panel;
    bool panel_swallows;
    engine::Vec2 close, title, effects_label, effects, music_label, music;
  };
  void build(const Layout& layout);

 private:
  static void show_switch(engine::Button& button, double volume);

  double _effects_volume = 0;
  double _music_volume = 0;
  std::shared_ptr<engine::Button> effects_, music_, btn_close_;
};

class frame_config_win_2 : public frame_config_win {
 public:
  using frame_config_win::frame_config_win;
  static std::shared_ptr<frame_config_win_2> create(VisibleSize size) { return std::make_shared<frame_config_win_2>(size); }
  // Builds the window hidden with one button per configured background (at most 3), the marker
  // at the first.
  void init(const Frame_Config_Win_Data& table_config, std::function<void(int64_t)> callback_bg);
  // Marks background `index` (from 1) and puts the marker at it at once, without the callback; an
  // index outside the backgrounds is the runtime error.
  void set_switch_bg(int64_t index);
  // A tap on background `index` (from 1): marks it, moves the marker there in 0.1 s and calls the
  // callback, also for the background already chosen. Nothing outside the backgrounds.
  void press_bg(int64_t index);

  int64_t bg_count() const { return _bg_count; }
  // The chosen background's number, 0 when none is marked.
  int64_t selected_bg() const;
  frame_config_bg_btn* bg_button(int64_t index) const;
  engine::ImageView* marker() const { return marker_.get(); }

 private:
  void mark(int64_t index);
  engine::Vec2 marker_place(int64_t index) const;

  std::function<void(int64_t)> callback_bg;
  int64_t _bg_count = 0;
  std::vector<std::shared_ptr<frame_config_bg_btn>> _bg_select_btn;
  std::shared_ptr<engine::ImageView> marker_;
};

}  // namespace client
