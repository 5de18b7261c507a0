#pragma once
// `background_layer`: the background chooser: pages through the eight table backgrounds, selects
// an owned one (saved and dressed onto the table at once) and offers to buy a festival skin.
//
// Backgrounds 0 to 2 are free; 3 to 7 are festival skins, owned only once bought (the server
// reports ownership and answers purchases). Paging never changes the selection; only an owned
// background can be selected, though a stored index names one whether or not it is owned.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/widget.h"
#include "client/frame/src/frame_tools.h"
#include "client/src/game/game_protocol.h"

namespace client {

class background_layer : public engine::Widget {
 public:
  static constexpr int kBackgrounds = 8;
  // A festival skin's price in ingots. The server decides a purchase; the client only spares the
  // player a request that cannot succeed.
  static constexpr int64_t kSkinPrice = 10;

  // The backgrounds' names, by index.
  static const std::array<const char*, kBackgrounds>& names();
  // Whether the background of an index (0..7) must be bought.
  static bool needs_buying(int index) { return index >= 3 && index < kBackgrounds; }

  // Made shown; building ends by dressing the table (`game_layer::updateBackground`).
  static std::shared_ptr<background_layer> create(VisibleSize size);
  void init(VisibleSize size);
  // Shows the chooser (refreshing its page) for true; hides it for false or none.
  void showUI(std::optional<bool> show = std::nullopt);
  // The server's ownership report: entries in order until the first index of 8 or more; an entry
  // with a negative index is skipped.
  void setData(const S_MidAutumn& report);
  // A purchase reply that gives the player background `index` (0..7; anything else is ignored):
  // owned, selected, saved and dressed onto the table.
  void onUserBuy(int64_t index);
  // Selects background `index` (0..7; anything else is ignored), saves it, refreshes the page and
  // dresses the table.
  void showThisBack(int64_t index);

  // Pages forward or backward, wrapping round.
  void onSwitchBackground(bool forward);
  // A released tap on the select area selects the page when it is owned.
  void onSelectBackground(engine::Widget* sender, engine::TouchEventType type);
  // The page refresh: lock overlay, thumbnail, name and tick of the page shown.
  void updateBackground();

  // ---- the purchase, shared with the festival offer of the table scene ----
  // True, after the toast, while a queue room's table waits for players before its first hand:
  // a purchase must wait for the hand.
  static bool purchase_waits_for_hand();
  // Sends the purchase of background `index` when the player holds the price; otherwise the toast
  // and the way to the ingot shop, and nothing is sent.
  static void request_purchase(int index);

  // ---- for inspection ----
  int current_index() const { return m_nCurrentIndex; }
  bool is_owned(int index) const { return index >= 0 && index < kBackgrounds && owned_[static_cast<size_t>(index)]; }
  engine::ImageView* image_bg() const { return m_pImageBg.get(); }
  engine::ImageView* dialog() const { return dialog_.get(); }
  engine::Button* close_button() const { return close_.get(); }
  engine::ImageView* thumbnail() const { return m_pImageBackground.get(); }
  engine::ImageView* lock_mask() const { return m_pImageMask.get(); }
  engine::Button* lock_button() const { return _btn_lock.get(); }
  int lock_button_number() const { return lock_number_; }
  engine::Button* page_button(bool forward) const { return (forward ? next_ : previous_).get(); }
  engine::Layout* select_area() const { return select_area_.get(); }
  engine::ImageView* tick() const { return m_pImageSelect_2.get(); }
  engine::Label* name_label() const { return m_pLabelSelect.get(); }

 private:
  void on_lock_button();

  int m_nCurrentIndex = 0;
  int lock_number_ = 1;  // the page's number (index + 1) the unlock button carries
  std::array<bool, kBackgrounds> owned_{true, true, true, false, false, false, false, false};

  std::shared_ptr<engine::ImageView> m_pImageBg, dialog_;
  std::shared_ptr<engine::Button> close_, previous_, next_, _btn_lock;
  std::shared_ptr<engine::ImageView> m_pImageBackground, m_pImageMask, m_pImageSelect_2;
  std::shared_ptr<engine::Layout> select_area_;
  std::shared_ptr<engine::Label> m_pLabelSelect;
};

}  // namespace client
