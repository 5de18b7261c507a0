/*
 * Builds the corner menu in its closed state and slides its bar between two positions inside a
 * clipping scroll view, so that it seems to drop from under an edge. showMenu toggles and
 * closeMenu only closes; both swap the switch's picture, start openBar or closeBar and then update
 * is_open_. The two animation methods leave that flag alone, so a caller must keep it in step.
 * They walk the entries by index against the delay tables, which ties the order of entries() to
 * those tables.
 */
#include "client/src/overlays/MenuLayer.h"

#include "engine/actions.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"

namespace client {
namespace {

using engine::Vec2;
// Centres of the bar inside the 340 by 118 clipping view. At y 59, half the height, the bar fills
// the view; 177 is one full height further up (59 + 118), so the closed bar lies wholly outside
// the clip.
constexpr Vec2 kBarOpen(170, 59);
constexpr Vec2 kBarClosed(170, 177);
// The entries' starts, opening and closing (exit, help, settings, background).
constexpr double kOpenDelay[4] = {0.05, 0.1, 0.15, 0.2};
// Shrinking takes 0.1 s an entry, so the last one is done at 0.2 + 0.1 = 0.3 s, before the bar's
// own move ends at 0.4 s.
constexpr double kCloseDelay[4] = {0, 0.1, 0.15, 0.2};

}  // namespace

std::shared_ptr<MenuLayer> MenuLayer::create(VisibleSize size) {
  auto menu = std::make_shared<MenuLayer>();
  menu->build(size);
  return menu;
}

void MenuLayer::build(VisibleSize size) {
  set_content_size(engine::Size{size.width, size.height});
  set_anchor_point(0, 0);
  const game_layer_state& s = game_layer::state();
  _start_pos = Vec2(50 + s.screenGap, size.height - 50 * s.scale_height);

  m_pImageRoot = UIHelper::create_img(this, _start_pos);
  bgScroll = UIHelper::create_scroll(m_pImageRoot.get(), Vec2(124, -100), std::nullopt,
                                     engine::ScrollDirection::horizontal);
  // The anchor first: the inner container is placed for the anchor the view has when it is sized.
  bgScroll->set_anchor_point(0.5, 0.5);
  bgScroll->set_content_size(engine::Size{bgWidth, bgHeight});
  // The view serves as a clipping window only; with touch on, a drag could scroll the bar away
  // from its two positions.
  bgScroll->set_touch_enabled(false);
  bgScroll->set_clipping_enabled(true);
  bgScroll->set_scale(scale_size);

  m_pImageMenuBg = UIHelper::create_img(bgScroll.get(), kBarClosed, std::string("bg_menu.png"), UIHelper::SOURCE_ATLAS);
  m_pImageMenuBg->set_scale9_enabled(true);
  m_pImageMenuBg->set_cap_insets(engine::Rect(60, 20, 180, 56));
  m_pImageMenuBg->set_content_size(engine::Size{bgWidth, bgHeight});
  m_pImageMenuBg->set_visible(false);

  // Entries start at scale 0, the scale closeBar leaves them at, so the first opening grows them
  // just like later ones. The x values passed in are 78 apart and symmetric about 0.
  auto entry = [this](std::shared_ptr<engine::Button> btn, double x) {
    btn->set_position(Vec2(x, -3));
    btn->set_scale(0);
    m_pImageMenuBg->add_child(btn);
  };
  m_pBtnReturn = button_event::create("btn_return", static_cast<int>(ButtonEventType::btn_return));
  entry(m_pBtnReturn, -117);
  m_pBtnHelp = button_event::create("btn_help", static_cast<int>(ButtonEventType::btn_help));
  entry(m_pBtnHelp, -39);
  m_pBtnConfig = button_event::create("btn_config", static_cast<int>(ButtonEventType::btn_config));
  entry(m_pBtnConfig, 39);
  m_pBtnBackground = UIHelper::create_btn(nullptr, Vec2(), std::string("btn_open_setbg.png"), UIHelper::SOURCE_ATLAS);
  m_pBtnBackground->add_touch_event_listener(
      [this](engine::Widget* sender, engine::TouchEventType phase) { onBtnEventOpenSetbg(sender, phase); });
  entry(m_pBtnBackground, 117);

  m_pBtnMenu = button_event::create("btn_menu", static_cast<int>(ButtonEventType::btn_menu));
  m_pBtnMenu->set_scale(scale_size);
  // The switch hangs on the root, not on the bar: there it is neither clipped by the scroll view
  // nor hidden with the closed bar.
  m_pImageRoot->add_child(m_pBtnMenu);
}

void MenuLayer::showMenu() {
  if (is_open_) {
    m_pBtnMenu->load_texture_normal("img_open.png", engine::TextureResType::plist);
    closeBar();
  } else {
    m_pBtnMenu->load_texture_normal("img_close.png", engine::TextureResType::plist);
    openBar();
  }
  is_open_ = !is_open_;
}

void MenuLayer::closeMenu() {
  // Closing a closed menu does nothing, so callers need not ask is_open() first.
  if (!is_open_) return;
  m_pBtnMenu->load_texture_normal("img_open.png", engine::TextureResType::plist);
  closeBar();
  is_open_ = false;
}

void MenuLayer::closeAll() { closeMenu(); }

void MenuLayer::onBtnEventOpenSetbg(engine::Widget* /*sender*/, engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::ended) return;
  get_audio_engine().playEffect(-1);
  game_layer::showSetBackgroundLayer(true);
  closeMenu();
}

void MenuLayer::openBar() {
  const auto list = entries();
  // A closing run may still be in progress when the menu is reopened; left running, it would
  // shrink the entries again and carry the bar back to kBarClosed.
  for (auto* e : list) e->stop_all_actions();
  m_pImageMenuBg->stop_all_actions();
  m_pImageMenuBg->run_action(engine::MoveTo::create(0.2, kBarOpen));
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->run_action(
        engine::Sequence::create({engine::DelayTime::create(kOpenDelay[i]), engine::ScaleTo::create(0.15, 1)}));
  }
  m_pImageMenuBg->set_visible(true);
}

void MenuLayer::closeBar() {
  const auto list = entries();
  for (auto* e : list) e->stop_all_actions();
  m_pImageMenuBg->stop_all_actions();
  for (size_t i = 0; i < list.size(); ++i) {
    list[i]->run_action(
        engine::Sequence::create({engine::DelayTime::create(kCloseDelay[i]), engine::ScaleTo::create(0.1, 0)}));
  }
  m_pImageMenuBg->run_action(
      engine::Sequence::create({engine::DelayTime::create(0.2), engine::MoveTo::create(0.2, kBarClosed)}));
  // Gone at once; the entries and the bar return to their closed state behind it.
  m_pImageMenuBg->set_visible(false);
}

// The position in this array selects the start delay in kOpenDelay and kCloseDelay, so a new or
// moved entry needs both tables changed with it. The pointers are borrowed from the members.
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
