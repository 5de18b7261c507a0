/*
 * Stacks, counts and animates popups. show_window compares the wanted flag with the stored one,
 * updates the shared counters only on a change, then either sets the visibility or hands over to
 * show_layer or hide_layer. The counters sit in one slot of the client module, so windows of
 * different derived classes draw from the same stack.
 */
#include "client/frame/src/uilayer/frame_window.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/actions.h"
#include "client/frame/src/module.h"

namespace client {
namespace {

constexpr double kPopSeconds = 0.1;
constexpr const char* kBackImage = "frame/image/bg_black.png";

// Shared by every frame window of the loaded client.
struct window_counters {
  int64_t show_zorder = 100;
  int64_t show_count = 0;
};

window_counters& counters() { return client_module::get().slot<window_counters>(); }

}  // namespace

int64_t Frame_Window_Show_ZOrder() { return counters().show_zorder; }
int64_t Frame_Window_Show_Count() { return counters().show_count; }

frame_window::frame_window() : frame_window(get_frame_tools().get_visibleSize()) {}

frame_window::frame_window(VisibleSize visible_size) : visible_size_(visible_size) { init(); }

void frame_window::init() {
  // A second run would add another backdrop and lose the pointer to the first.
  if (back_) return;
  build_back(visible_size_);
}

void frame_window::build_back(VisibleSize visible_size) {
  back_ = engine::ImageView::create(kBackImage);
  back_->set_scale9_enabled(true);
  back_->set_content_size(visible_size);
  back_->set_position(0, 0);
  back_->set_touch_enabled(true);
  add_child(back_, -1);
}

void frame_window::show_window(bool isShow, bool isAni) {
  // Showing a shown window again neither raises it nor counts it twice. Example: A takes 100 and B
  // 101; A hidden and shown again takes 102.
  if (is_show_ != isShow) {
    window_counters& c = counters();
    if (isShow) {
      // Node z-orders are ints; the counter only grows, so it stops at the top of that range.
      set_local_z_order(static_cast<int>(std::min<int64_t>(c.show_zorder, INT_MAX)));
      ++c.show_count;
      if (c.show_zorder < INT64_MAX) ++c.show_zorder;
    } else {
      --c.show_count;
    }
    is_show_ = isShow;
  }
  if (!isAni) {
    set_visible(isShow);
    return;
  }
  if (isShow) {
    show_layer();
  } else {
    hide_layer();
  }
}

void frame_window::show_layer() {
  back_->set_visible(true);
  // The backdrop is a child, so its scale multiplies the window's: 10 x 0.1 starts it at full
  // size, and halfway 5.5 x 0.55 is about 3, so it does not shrink below full size during the
  // pop-in.
  back_->set_scale(10);
  set_scale(0.1);
  set_visible(true);
  set_touch_enabled(true);
  // A pop-out still running would otherwise reach its callback and hide the window again.
  stop_all_actions();
  run_action(engine::ScaleTo::create(kPopSeconds, 1));
  back_->stop_all_actions();
  back_->run_action(engine::ScaleTo::create(kPopSeconds, 1));
}

void frame_window::hide_layer() {
  back_->set_visible(false);
  stop_all_actions();
  run_action(engine::Sequence::create(
      {engine::ScaleTo::create(kPopSeconds, 0), engine::CallFunc::create([this] { set_visible(false); })}));
}

}  // namespace client
