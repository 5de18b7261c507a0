#include "client/src/overlays/MenuLayer.h"

#include "client/src/game/button_event.h"

namespace client {

std::shared_ptr<MenuLayer> MenuLayer::create(VisibleSize size) {
  auto menu = std::make_shared<MenuLayer>();
  menu->build(size);
  return menu;
}

void MenuLayer::build(VisibleSize size) { set_content_size(engine::Size{size.width, size.height}); }

void MenuLayer::showMenu() { is_open_ ? closeBar() : openBar(); }

void MenuLayer::closeMenu() {
  if (is_open_) closeBar();
}

void MenuLayer::closeAll() { closeMenu(); }

void MenuLayer::onBtnEventOpenSetbg(engine::Widget* /*sender*/, engine::TouchEventType /*phase*/) {}

void MenuLayer::openBar() { is_open_ = true; }

void MenuLayer::closeBar() { is_open_ = false; }

std::array<engine::Button*, 4> MenuLayer::entries() const {
  return {m_pBtnReturn.get(), m_pBtnHelp.get(), m_pBtnConfig.get(), m_pBtnBackground.get()};
}

namespace {
template <class T>
std::shared_ptr<T> unseen_window(VisibleSize size) {
  auto window = std::make_shared<T>();
  window->set_content_size(engine::Size{size.width, size.height});
  window->set_visible(false);
  window->set_touch_enabled(false);
  return window;
}
}  // namespace

std::shared_ptr<back_layer> back_layer::create(VisibleSize size) { return unseen_window<back_layer>(size); }
std::shared_ptr<dissolve_layer> dissolve_layer::create(VisibleSize size) { return unseen_window<dissolve_layer>(size); }

}  // namespace client
