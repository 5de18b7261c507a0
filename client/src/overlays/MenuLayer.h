#pragma once
// `MenuLayer`: the menu in the top left corner: a switch that drops a bar down from under the top
// edge with four entries (exit, help, settings, table background). Also the two confirmation
// windows the table makes at start and never shows (`back_layer`, `dissolve_layer`).
#include <array>
#include <memory>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/math.h"
#include "engine/scroll_view.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"

namespace client {

class button_event;

class MenuLayer : public engine::Widget {
 public:
  // The menu, closed.
  static std::shared_ptr<MenuLayer> create(VisibleSize size);
  // Opens the bar when closed, closes it when open.
  void showMenu();
  void closeMenu();
  void closeAll();
  void onBtnEventOpenSetbg(engine::Widget* sender, engine::TouchEventType phase);

  bool is_open() const { return is_open_; }
  engine::Vec2 start_pos() const { return _start_pos; }
  button_event* switch_button() const { return m_pBtnMenu.get(); }
  engine::ImageView* bar() const { return m_pImageMenuBg.get(); }
  // The entries in order: exit, help, settings, background.
  std::array<engine::Button*, 4> entries() const;

 private:
  void build(VisibleSize size);
  void openBar();
  void closeBar();

  bool is_open_ = false;
  double scale_size = 1.0;
  engine::Vec2 _start_pos;
  double bgWidth = 340, bgHeight = 118;
  std::shared_ptr<engine::ImageView> m_pImageRoot;
  std::shared_ptr<engine::ScrollView> bgScroll;
  std::shared_ptr<engine::ImageView> m_pImageMenuBg;
  std::shared_ptr<button_event> m_pBtnReturn, m_pBtnHelp, m_pBtnConfig, m_pBtnMenu;
  std::shared_ptr<engine::Button> m_pBtnBackground;
};

// A touch area of the visible size, hidden and untouchable; nothing shows it.
class back_layer : public engine::Widget {
 public:
  static std::shared_ptr<back_layer> create(VisibleSize size);
};
class dissolve_layer : public engine::Widget {
 public:
  static std::shared_ptr<dissolve_layer> create(VisibleSize size);
};

}  // namespace client
