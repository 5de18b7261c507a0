#pragma once
// `help_layer`: the rules window: two tabs, each a vertically scrolling column of two pictures,
// over a dim backdrop whose tap closes it.
#include <memory>

#include "engine/host_widgets.h"
#include "engine/image_view.h"
#include "engine/scroll_view.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class help_layer : public engine::Widget {
 public:
  // The window, hidden and untouchable, with the second tab selected.
  static std::shared_ptr<help_layer> create(VisibleSize size);
  void show_layer();
  void hide_layer();
  // 0 the first tab, anything else the second.
  void showRule(int tag);

  int shown_tab() const { return tab_; }
  engine::ImageView* form() const { return bg_form.get(); }
  engine::ImageView* backdrop() const { return back_ground.get(); }
  engine::Button* tab_button(int tag) const;
  engine::ScrollView* tab_view(int tag) const;

 private:
  void build(VisibleSize size);

  int tab_ = 1;
  std::shared_ptr<engine::ImageView> back_ground, bg_form;
  std::shared_ptr<engine::UIButtonExSmall> btn_rule_game, btn_rule_level;
  std::shared_ptr<engine::ScrollView> scroll_view_game, scroll_view_level;
};

}  // namespace client
