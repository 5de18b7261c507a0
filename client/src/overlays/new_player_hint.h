#pragma once
// `new_player_hint`: the first-run hint: two steps, each a pointer and a hint picture near a
// corner of the table; a step stays 6 s, fades out in 1 s (or goes at a tap) and the next follows.
#include <array>
#include <memory>

#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class new_player_hint : public engine::Widget {
 public:
  static constexpr int count = 2;
  // Both steps hidden.
  static std::shared_ptr<new_player_hint> create(VisibleSize size);
  // Shows step `index` (1 or 2).
  void show_hint(int index);
  // The step's hint was tapped (or its time ran out): it goes, and the next step follows.
  void on_btn_hint(engine::Widget* sender, engine::TouchEventType phase, int index);

  engine::ImageView* hand(int index) const;
  engine::Button* hint(int index) const;

 private:
  void build(VisibleSize size);

  std::array<std::shared_ptr<engine::ImageView>, count> img_hand_list{};
  std::array<std::shared_ptr<engine::UIButtonExSmall>, count> btn_hint_list{};
};

}  // namespace client
