#pragma once
// `out_hint_layer`: the suggested-discard panel. A tap on it discards the suggested tile
// (SUB_C_OUTCARD) and ends the own turn as a discard from the hand does; a tap on the strip under
// it closes the suggestion (SUB_C_OUT_HINT_CLOSE). Both act when the touch ends.
#include <memory>

#include "client/frame/src/frame_tools.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "engine/image_view.h"
#include "engine/layout.h"
#include "engine/widget.h"

namespace client {

class out_hint_layer : public engine::Widget {
 public:
  static constexpr const char* kPanel = "out_hint_bg.png";
  static constexpr const char* kBox = "out_hint_1.png";
  static constexpr const char* kTick = "out_hint_2.png";
  static constexpr const char* kText = "out_hint_3.png";

  // The panel, hidden, with no suggestion.
  static std::shared_ptr<out_hint_layer> create(VisibleSize size);
  // Shows the suggestion (a new one replaces the last).
  void set_hint_card(int tile);
  // No suggestion, the panel hidden.
  void hide_hint();
  int out_card() const { return _out_card; }

  // The touch handlers of the panel and of the strip.
  void on_panel_touch(engine::TouchEventType phase);
  void on_strip_touch(engine::TouchEventType phase);

  engine::ImageView* panel() const { return img_bg_.get(); }
  CSelfHandCard3D* card() const { return card_.get(); }
  engine::Layout* strip() const { return btn_close_hint_.get(); }
  engine::ImageView* tick() const { return tick_.get(); }

 private:
  void build(VisibleSize size);

  int _out_card = 0;
  std::shared_ptr<engine::ImageView> img_bg_;
  CSelfHandCard3DPtr card_;
  std::shared_ptr<engine::Layout> btn_close_hint_;
  std::shared_ptr<engine::ImageView> tick_;
};

}  // namespace client
