#pragma once
// The claim bar: a row of up to six buttons (chow, pung, kong, win, ready, pass) near the lower
// right corner of the table, and the choice panels it opens when several chows or several kongs
// are offered. It reports the chosen claim as {handle_type, card_value}.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/image_view.h"
#include "engine/math.h"
#include "client/src/Controls/3D/CSelfHandCard3D.h"
#include "client/src/cards_3d_config.h"

namespace client {

// One offered claim.
struct HandleChoice {
  int type = HandleType::null;
  int value = InvalidValue;
};

// The chosen claim.
struct HandleResult {
  int handle_type = HandleType::null;
  int card_value = InvalidValue;
  bool operator==(const HandleResult&) const = default;
};

class CHandleSelect3D;

// A choice panel: every offered chow or kong as small tiles to tap. The panel's own picture is
// its nine-slice body; the tiles are its children, placed from its centre.
class CHandleHint3D : public engine::ImageView, public card_3d_controller {
 public:
  static std::shared_ptr<CHandleHint3D> create(engine::Size view_size);

  void init(engine::Size view_size);
  void setType(const std::string& type) { _type = type; }
  const std::string& type() const { return _type; }
  void setDir(bool left) { _dir_left = left; }
  void setDirLeft() { setDir(true); }
  void setDirRight() { setDir(false); }
  bool isDirLeft() const { return _dir_left; }
  int getHintCount() const { return _count; }
  void setController(std::weak_ptr<CHandleSelect3D> controller) { _controller = std::move(controller); }
  void touchEvent(engine::Widget* sender, engine::TouchEventType type, CSelfHandCard3D* tile) override;
  void addHintData(int handle_type, int value);
  void setBasePosition(engine::Vec2 point) { _base_position = point; }
  engine::Vec2 basePosition() const { return _base_position; }
  void showHint();
  void hideHint(bool clear);
  void clearData();
  void setCanTouch(bool flag);

  const std::vector<CSelfHandCard3DPtr>& tiles() const { return _tiles; }

 private:
  CSelfHandCard3DPtr makeTile();

  engine::Size _view_size;
  std::string _type = "gang";
  std::vector<CSelfHandCard3DPtr> _tiles;
  int _count = 0;
  bool _dir_left = true;
  engine::Vec2 _base_position;
  std::weak_ptr<CHandleSelect3D> _controller;
};
using CHandleHint3DPtr = std::shared_ptr<CHandleHint3D>;

class CHandleSelect3D : public engine::ImageView {
 public:
  using ResultFunc = std::function<void(const HandleResult& result)>;

  // Made and initialised at once; the bar starts hidden.
  static std::shared_ptr<CHandleSelect3D> create(engine::Size view_size);

  // Frame names of the bar and its panels.
  static constexpr const char* BackgroundFrame = "btn_handle_handle_bg.png";
  static constexpr const char* HintFrame = "btn_handle_bg_hint.png";
  static std::string buttonFrame(int index) { return "btn_handle_btn_" + std::to_string(index) + ".png"; }

  void init(engine::Size view_size);
  // An empty function is ignored and the earlier callback stays.
  void setOnResultFunc(ResultFunc func);
  void setHandleData(const std::vector<HandleChoice>& choices);
  void handleBtnEvent(engine::Button* button, engine::TouchEventType type);
  // A panel tile was touched.
  void touchEvent(engine::Widget* sender, engine::TouchEventType type, CSelfHandCard3D* tile);
  void show();
  void hide();
  void destroy() {}

  // The button of a HandleButtonIndex (1..6), or none.
  engine::Button* getButton(int index) const;
  engine::ImageView* background() const { return _btn_handle_bg.get(); }
  CHandleHint3D* gangPanel() const { return _gang_hint.get(); }
  CHandleHint3D* chiPanel() const { return _chi_hint.get(); }
  // Claim kind and value a button holds.
  HandleChoice buttonChoice(int index) const;

 private:
  struct button_slot {
    std::shared_ptr<engine::Button> button;
    int index = 0;
    int type = HandleType::null;
    int value = InvalidValue;
  };

  const button_slot* slotOf(const engine::Button* button) const;
  void report(const HandleResult& result);
  void placePanel(CHandleHint3D& panel, const button_slot& slot);

  engine::Size _view_size;
  engine::ImageViewPtr _btn_handle_bg;
  std::array<button_slot, 6> _btn_handle{};
  CHandleHint3DPtr _gang_hint;
  CHandleHint3DPtr _chi_hint;
  ResultFunc _result_func;
};
using CHandleSelect3DPtr = std::shared_ptr<CHandleSelect3D>;

}  // namespace client
