#pragma once
// The own tile widget: every tile of the own hand, of the claim bar's choice panels and of the
// claim animations, and the free tile for single tile pictures. Besides the tile it has touch
// input handed to a controller, a playable flag, a dark mark that survives redraws, a ting mark
// above the tile, opacity control and fades.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/math.h"
#include "client/src/Controls/3D/card_3d_tile.h"
#include "client/src/cards_3d_config.h"

namespace client {

class CSelfHandCard3D;

// Receives the touches of own tiles: the own-hand controller or a choice panel.
class card_3d_controller {
 public:
  virtual ~card_3d_controller() = default;
  virtual void touchEvent(engine::Widget* sender, engine::TouchEventType type, CSelfHandCard3D* tile) = 0;
};

// What decides where an own-hand tile lies: its slot, lying or standing, its body's point and
// scale (the rest of its place follows from these).
struct hand_spot {
  int slot = 0;
  bool laid = false;
  double x = 0;
  double y = 0;
  double scale = 1;
  bool operator==(const hand_spot&) const = default;
};

class CSelfHandCard3D : public card_3d_tile {
 public:
  // Without a place the tile lays itself out from the dummy entry.
  static std::shared_ptr<CSelfHandCard3D> create(const std::optional<card_3d_place>& place = std::nullopt);
  // The stand-alone own tile: base 0, 0 and order 300, a face-up lying tile.
  static card_3d_place makeDummyHandCardLayoutInfo();

  // Any number of times; also places and hides the ting mark and re-applies the dark mark. The
  // tile ends hidden.
  void init(const std::optional<card_3d_place>& place);
  // The controller is not owned; a controller that is gone receives nothing.
  void setController(std::weak_ptr<card_3d_controller> controller) { _controller = std::move(controller); }
  void setCardValue(int value, int corner = 0, bool mask = false);
  void setCanTouch(bool flag);
  void setCanOut(bool flag) { _bool_can_out = flag; }
  bool canOut() const { return _bool_can_out; }
  // Kind 1, 2 or 3; another kind shows the mark loaded last.
  void showTing(int kind);
  void hideTing();
  void setMessageValue(int value) { _message_value = value; }
  int messageValue() const { return _message_value; }
  void setType(int handle_type) { _type = handle_type; }
  int type() const { return _type; }
  void setTouchPaused(bool paused) { _touch_paused = paused; }
  bool touchPaused() const { return _touch_paused; }
  void touchEvent(engine::Widget* sender, engine::TouchEventType type);
  const std::optional<engine::Vec2>& touchPos() const { return _touch_pos; }
  void showMask();
  void hideMask();
  bool isDark() const { return _is_dark; }
  void setCardOpacity(uint8_t opacity);
  void fadeIn(double seconds);
  void fadeOut(double seconds);
  void showBack();
  void showCard(std::optional<int> value = std::nullopt, int corner = 0, bool mask = false);
  // init(make_place()) then showCard(value, corner), for the place of `spot`; nothing when that
  // would change nothing (the last call had the same spot, value and corner, and nobody changed
  // the tile since).
  template <class MakePlace>
  void placeAndShow(const hand_spot& spot, int value, int corner, MakePlace&& make_place) {
    if (!isShowing(spot, value, corner)) placeAndShowNow(spot, make_place(), value, corner);
  }
  void hideCard();
  void destroy() {}
  engine::ImageView* tingImage() const { return _ting_img.get(); }

 private:
  void fade(double seconds, bool in);
  void placeTing();
  uint64_t laidRevision() const { return partsRevision() + (_ting_img ? _ting_img->revision() : 0); }
  bool isShowing(const hand_spot& spot, int value, int corner) const;
  void placeAndShowNow(const hand_spot& spot, const card_3d_place& place, int value, int corner);

  // What the last placeAndShow was asked, and the revision right after it.
  struct laid {
    hand_spot spot;
    int corner;
    bool dark;
    uint64_t revision;
  };
  std::optional<laid> _laid;

  std::weak_ptr<card_3d_controller> _controller;
  int _type = HandleType::null;
  int _message_value = 0;
  bool _bool_can_out = false;
  bool _touch_paused = false;
  std::optional<engine::Vec2> _touch_pos;
  bool _is_dark = false;
  int _ting_kind = 0;
  engine::ImageViewPtr _ting_img;
};
using CSelfHandCard3DPtr = std::shared_ptr<CSelfHandCard3D>;

}  // namespace client
