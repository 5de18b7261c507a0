/*
 * Builds a dialog that pages through a ring of backgrounds and keeps three facts apart: the page
 * shown, the background in use and the ownership flags. Taps change the page or the background in
 * use, server messages change the flags, and updateBackground redraws lock, thumbnail, name and
 * tick from all three. The background in use lives in the shared game_layer state, so it must be
 * written there before the page or the table is redrawn. A purchase tap only sends a request;
 * ownership changes when onUserBuy or setData is called.
 */
#include "client/src/overlays/background_layer.h"

#include <string>

#include "client/frame/src/module.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"

namespace client {
namespace {

using engine::Vec2;
constexpr int ATLAS = UIHelper::SOURCE_ATLAS;
constexpr const char* kNotOwned = "您还未拥有该物品，请解锁后更换";

// Listeners hear of more than one phase of a touch; acting on its end alone makes one tap count
// once.
bool released(engine::TouchEventType type) { return type == engine::TouchEventType::ended; }
void click() { get_audio_engine().playEffect(-1); }
// Thumbnail files count from 1 and pages from 0, so callers pass index + 1: page 0 loads
// back_mini_1.png, page 7 back_mini_8.png.
std::string numbered(const char* stem, int n) { return stem + std::to_string(n) + ".png"; }

}  // namespace

// A name's place is its background's index, so the order must match the thumbnail files and the
// owned_ defaults. The table is static, so the returned reference stays valid after the call.
const std::array<const char*, background_layer::kBackgrounds>& background_layer::names() {
  static const std::array<const char*, kBackgrounds> table = {"默认",     "城市山景", "夏日海滨",     "玉兔送福",
                                                              "欢度国庆", "冬日圣诞", "跨年迎新2022", "虎年贺岁"};
  return table;
}

std::shared_ptr<background_layer> background_layer::create(VisibleSize size) {
  auto chooser = std::make_shared<background_layer>();
  chooser->init(size);
  return chooser;
}

void background_layer::init(VisibleSize size) {
  const double W = size.width, H = size.height;
  set_content_size(engine::Size{W, H});

  // The dim backdrop swallows every tap outside the dialog; it closes nothing.
  m_pImageBg = UIHelper::create_backdrop(this, engine::Size{W, H});

  dialog_ = UIHelper::create_img(this, Vec2(W / 2, H / 2), "dlg_background.png", ATLAS);
  const engine::Size d = dialog_->content_size();
  engine::Node* dialog = dialog_.get();
  close_ = UIHelper::create_btn(dialog, Vec2(d.width / 2 - 30, d.height / 2 - 29), "btn_close_dlg.png", ATLAS);
  // Captures a plain this: the layer holds the button, so a shared_ptr to the layer in here would
  // keep both alive in a cycle.
  close_->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (!released(type)) return;
    click();
    showUI(false);
  });

  const Vec2 centre(0, -10);
  UIHelper::create_img(dialog, centre, "back_cover.png", ATLAS);
  m_pImageBackground = UIHelper::create_img(dialog, centre, numbered("back_mini_", 1), ATLAS);
  // The banner, the hint and the unlock button are children of the mask, so a single set_visible
  // on it shows or hides the whole lock.
  m_pImageMask = UIHelper::create_img(dialog, centre, "back_mask.png", ATLAS);
  UIHelper::create_img(m_pImageMask.get(), Vec2(0, 35), "festival_unlock.png", ATLAS);
  auto hint = UIHelper::create_label(m_pImageMask.get(), Vec2(0, -75), 22, engine::Color3B(234, 252, 253));
  hint->set_string(kNotOwned);
  _btn_lock = UIHelper::create_btn(m_pImageMask.get(), Vec2(0, -30), "festival_ingot.png", ATLAS);
  _btn_lock->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (released(type)) on_lock_button();
  });

  previous_ = UIHelper::create_btn(dialog, centre + Vec2(-265, 0), "btn_nextbg.png", ATLAS);
  previous_->set_scale_x(-1);  // the same arrow, mirrored
  previous_->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (!released(type)) return;
    click();
    onSwitchBackground(false);
  });
  next_ = UIHelper::create_btn(dialog, centre + Vec2(265, 0), "btn_nextbg.png", ATLAS);
  next_->add_touch_event_listener([this](engine::Widget*, engine::TouchEventType type) {
    if (!released(type)) return;
    click();
    onSwitchBackground(true);
  });

  select_area_ = engine::Layout::create();
  select_area_->set_content_size(engine::Size{180, 60});
  select_area_->set_anchor_point(0.5, 0.5);
  select_area_->set_position(centre + Vec2(0, -125));
  select_area_->set_touch_enabled(true);
  select_area_->add_touch_event_listener(
      [this](engine::Widget* sender, engine::TouchEventType type) { onSelectBackground(sender, type); });
  dialog->add_child(select_area_);
  // The box has its right edge on the point where the name label has its left edge, so the two
  // never overlap, however long the name is.
  UIHelper::create_img(select_area_.get(), Vec2(0, 0), "select_bg_1.png", ATLAS, Vec2(1, 0.5));
  m_pImageSelect_2 = UIHelper::create_img(select_area_.get(), Vec2(0, 0), "select_bg_2.png", ATLAS, Vec2(1, 0.5));
  m_pLabelSelect = UIHelper::create_label(select_area_.get(), Vec2(0, 0), 26, engine::Color3B(81, 98, 113));
  m_pLabelSelect->set_anchor_point(0, 0.5);

  // Comes last because the refresh uses the mask, unlock button, thumbnail, label and tick without
  // null checks.
  updateBackground();
  game_layer::updateBackground();
}

void background_layer::showUI(std::optional<bool> show) {
  // Hiding keeps the page number, so the chooser reopens where it was left; the refresh picks up
  // what changed in the meantime.
  if (show.value_or(false)) {
    updateBackground();
    set_visible(true);
  } else {
    set_visible(false);
  }
}

void background_layer::updateBackground() {
  const auto page = static_cast<size_t>(m_nCurrentIndex);
  const bool locked = needs_buying(m_nCurrentIndex) && !owned_[page];
  m_pImageMask->set_visible(locked);
  // The button can only be seen on a locked page, so its picture is left alone on the others.
  if (locked) _btn_lock->load_texture_normal("festival_ingot.png", engine::TextureResType::plist);
  m_pImageBackground->load_texture(numbered("back_mini_", m_nCurrentIndex + 1), engine::TextureResType::plist);
  lock_number_ = m_nCurrentIndex + 1;
  m_pLabelSelect->set_string(names()[page]);
  m_pImageSelect_2->set_visible(m_nCurrentIndex == game_layer::state().m_nSelectBackground);
}

void background_layer::onSwitchBackground(bool forward) {
  // Going back adds 7 instead of subtracting 1, which keeps the remainder from turning negative:
  // from page 0, (0 + 7) % 8 = 7. Forward from page 7, (7 + 1) % 8 = 0.
  m_nCurrentIndex = (m_nCurrentIndex + (forward ? 1 : kBackgrounds - 1)) % kBackgrounds;
  updateBackground();
}

void background_layer::onSelectBackground(engine::Widget* /*sender*/, engine::TouchEventType type) {
  if (!released(type)) return;
  // Ownership is tested before the current selection, so a locked page answers with the toast even
  // if it is the stored one.
  if (needs_buying(m_nCurrentIndex) && !owned_[static_cast<size_t>(m_nCurrentIndex)]) {
    get_frame_tools().show_hinting(kNotOwned);
    return;
  }
  if (m_nCurrentIndex == game_layer::state().m_nSelectBackground) return;
  click();
  showThisBack(m_nCurrentIndex);
}

void background_layer::showThisBack(int64_t index) {
  if (index < 0 || index >= kBackgrounds) return;
  // Written first: the save takes no index, and the page refresh compares the page with this value
  // to place the tick.
  game_layer::state().m_nSelectBackground = static_cast<int>(index);
  game_layer::saveBackgroundIndex();
  updateBackground();
  game_layer::updateBackground();
}

void background_layer::onUserBuy(int64_t index) {
  if (index < 0 || index >= kBackgrounds) return;
  // Must precede showThisBack, whose refresh would otherwise draw the lock again on the page
  // shown.
  owned_[static_cast<size_t>(index)] = true;
  if (index == m_nCurrentIndex) m_pImageMask->set_visible(false);
  showThisBack(index);
}

void background_layer::setData(const S_MidAutumn& report) {
  for (const MidAutumnEntry& entry : report.data) {
    // Ends the whole report, not just this entry: with indices 3, 9, 4 the entry for 4 is not
    // read.
    if (entry.index >= kBackgrounds) break;
    // A negative index names no background: skipped rather than read as one.
    if (entry.index < 0) continue;
    const auto index = static_cast<size_t>(entry.index);
    owned_[index] = entry.status != 0;
    // Taking ownership away shows the lock again only at the next page refresh.
    if (entry.index == m_nCurrentIndex && owned_[index]) m_pImageMask->set_visible(false);
  }
}

void background_layer::on_lock_button() {
  // Asked before the click sound, so a tap that has to wait gives only the toast.
  if (purchase_waits_for_hand()) return;
  click();
  // lock_number_ counts from 1 and the request from 0: page 4 carries 5 and asks for 4.
  request_purchase(lock_number_ - 1);
}

bool background_layer::purchase_waits_for_hand() {
  const game_layer_state& s = game_layer::state();
  // All the conditions must hold, and the null test on wait_armature has to stay ahead of the call
  // on it.
  if (game_layer::is_queue_room() && get_frame_tools().get_game_status() == GameStatus::free && s.wait_armature &&
      s.wait_armature->is_visible()) {
    get_frame_tools().show_hinting("购买失败，请游戏开始后再来购买");
    return true;
  }
  return false;
}

void background_layer::request_purchase(int index) {
  frame_tools& tools = get_frame_tools();
  // With 9 ingots the request ends here; exactly 10 is enough. No ingots are deducted on this
  // side.
  if (tools.get_self_ingot() < kSkinPrice) {
    tools.show_hinting("元宝不足");
    if (tools.is_func("on_do_task")) {
      tools.on_do_task("open:3");
    } else {
      tools.show_shop();
    }
    return;
  }
  tools.send_data(to_id(MessageType::SUB_C_BUY_MID_AUTUMN), C_BuyMidAutumn{index}.encode());
}

}  // namespace client
