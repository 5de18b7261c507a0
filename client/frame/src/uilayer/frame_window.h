#pragma once
// The base of every frame popup: an image view with a full-screen dim backdrop that swallows
// touches, a show flag, one stacking counter for all frame windows (each newly shown window goes
// above every window shown before it) and a 0.1 s pop-in and pop-out.
#include <cstdint>
#include <memory>

#include "engine/image_view.h"
#include "client/frame/src/frame_tools.h"

namespace client {

// The z-order that the next window to be shown takes: 100 at first, one more at every show that
// changes a window's flag; it never goes down.
int64_t Frame_Window_Show_ZOrder();
// The number of frame windows whose show flag is set.
int64_t Frame_Window_Show_Count();

class frame_window : public engine::ImageView {
 public:
  // The backdrop is stretched to the frame's visible size.
  frame_window();
  // The same with the visible size given, for owners that have it at hand.
  explicit frame_window(VisibleSize visible_size);

  // Builds the backdrop; the constructor has run it, so a derived window's own `init` does not.
  void init();

  // Sets the show flag only: no z-order, count, visibility or animation.
  void set_show_type(bool isShow) { is_show_ = isShow; }
  bool get_show_type() const { return is_show_; }

  // A change of the flag takes the next z-order on showing and moves the count; either way the
  // pop-in or pop-out runs when animated, else only the visibility is set.
  void show_window(bool isShow, bool isAni = true);

  // Pop-in and pop-out; called directly they change neither the flag, the counters nor the z-order.
  void show_layer();
  void hide_layer();

  // The frame's once-a-second hook for the children of its window layer; nothing here.
  virtual void update_second() {}
  // Drops what a derived window listens to; the frame calls it at its end.
  virtual void destroy() {}

  // The backdrop: derived windows hide it or give it a touch handler.
  engine::ImageView* back() const { return back_.get(); }

 private:
  void build_back(VisibleSize visible_size);

  bool is_show_ = false;
  std::shared_ptr<engine::ImageView> back_;
  VisibleSize visible_size_;
};

}  // namespace client
