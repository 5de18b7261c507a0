/*
 * Turns a list of offered claims into a centred row of buttons and reports the tapped one as a
 * type and value pair. setHandleData wipes the previous offer, keeps a lone claim in its button's
 * slot and sends two or more chows or kongs to a CHandleHint3D panel. A tap on a button reports
 * its slot or, when its panel holds choices, opens or closes that panel. A tap on a panel tile
 * goes through the panel's weak controller back to the bar and ends in the same report. Panels
 * have to be filled before showHint, which sizes itself from the choice count and the tiles made
 * so far.
 */
#include "client/src/Controls/3D/CHandleSelect3D.h"

#include <algorithm>

#include "engine/screen_ratio.h"
#include "client/src/g_tools/control_tools.h"

namespace client {

namespace {

// Scale of the background picture. setHandleData multiplies background lengths by it when it
// places the bar in view coordinates.
constexpr double kBarScale = 0.8;
constexpr double kBarHeight = 136;
constexpr double kBarStep = 144;  // background width per button
// Scale of the panel tiles; showHint applies it to the unscaled content size to get distances
// inside the panel.
constexpr double kTileScale = 0.7;

bool is_kong(int kind) { return kind == HandleType::b_gang || kind == HandleType::d_gang || kind == HandleType::a_gang; }

bool is_chow(int kind) {
  return kind == HandleType::b_chi_left || kind == HandleType::b_chi_mid || kind == HandleType::b_chi_right;
}

}  // namespace

// ---- choice panel ----

std::shared_ptr<CHandleHint3D> CHandleHint3D::create(engine::Size view_size) {
  auto panel = std::make_shared<CHandleHint3D>();
  panel->init(view_size);
  return panel;
}

void CHandleHint3D::init(engine::Size view_size) {
  _view_size = view_size;
  // A default until placePanel sets the point above the button that opens the panel.
  _base_position = {view_size.width / 2, view_size.height / 2};
  load_texture(CHandleSelect3D::HintFrame, engine::TextureResType::plist);
  set_scale9_enabled(true);
  set_cap_insets(engine::Rect(48, 50, 400, 40));
  set_visible(false);
}

void CHandleHint3D::touchEvent(engine::Widget* sender, engine::TouchEventType type, CSelfHandCard3D* tile) {
  // The bar owns the panel, so the panel holds it weakly; a touch that arrives after the bar is
  // gone is dropped.
  if (auto controller = _controller.lock()) controller->touchEvent(sender, type, tile);
}

// Appends one tile to the reusable pool. The tile gets the panel as its controller by a weak
// pointer, because the panel already owns the tile through _tiles; self() is cast to a shared
// pointer, so the panel must be owned by one.
CSelfHandCard3DPtr CHandleHint3D::makeTile() {
  auto tile = CSelfHandCard3D::create();
  tile->setController(std::weak_ptr<card_3d_controller>(std::static_pointer_cast<CHandleHint3D>(self())));
  tile->set_scale(kTileScale);
  add_child(tile, tile->local_z_order());
  _tiles.push_back(tile);
  return tile;
}

// Appends choice number k and reuses tiles left from earlier offers before making new ones. A kong
// takes pool index k - 1, a chow the three from 3k - 3, so the second chow uses 3, 4 and 5. The
// two schemes overlap in one pool, hence a panel must be given one kind between two clears. Other
// kinds change nothing.
void CHandleHint3D::addHintData(int handle_type, int value) {
  const int k = _count + 1;
  if (is_kong(handle_type)) {
    while (static_cast<int>(_tiles.size()) < k) makeTile();
    CSelfHandCard3D& tile = *_tiles[static_cast<size_t>(k - 1)];
    tile.setType(handle_type);
    tile.setCardValue(value);
    tile.setMessageValue(value);
  } else if (is_chow(handle_type)) {
    while (static_cast<int>(_tiles.size()) < 3 * k) makeTile();
    // The claimed value is the lowest, middle or highest of its run. For value 5 the tiles become
    // 7 6 5 (left), 6 5 4 (mid) or 5 4 3 (right), highest first; showHint puts the first of the
    // three rightmost, so the run reads upwards from left to right.
    const int top = handle_type == HandleType::b_chi_left ? value + 2
                    : handle_type == HandleType::b_chi_mid ? value + 1
                                                            : value;
    for (int j = 0; j < 3; ++j) {
      CSelfHandCard3D& tile = *_tiles[static_cast<size_t>(3 * k - 3 + j)];
      const int shown = top - j;
      tile.setType(handle_type);
      tile.setCardValue(shown);
      // All three tiles carry the claimed value, so a tap on any of them reports the same claim:
      // the run 4 5 6 for a claimed 5 reports 5 even when the 6 is touched.
      tile.setMessageValue(value);
      if (LayoutConfig().show_chi_hint_mask) {
        // The claimed discard stands out darkened inside its run.
        if (shown == value) {
          tile.showMask();
        } else {
          // Needed because tiles are reused and this one may still be darkened from an earlier
          // offer.
          tile.hideMask();
        }
      }
    }
  } else {
    return;
  }
  _count = k;
}

void CHandleHint3D::showHint() {
  const bool chow = _type == "chi";
  // Fallback tile size for a panel that has no tile yet.
  double w = 80, h = 100;
  if (!_tiles.empty()) {
    w = _tiles.front()->content_size().width;
    h = _tiles.front()->content_size().height;
  }
  // Width of one choice with its margin, in panel units. With tiles 80 wide a kong takes (80 + 20)
  // * 0.7 = 70 and a chow (240 + 20) * 0.7 = 182, so two kongs make a panel 180 wide.
  const double choice_w = ((chow ? 3 * w : w) + 20) * kTileScale;
  const double width = choice_w * _count + 40;
  const double height = h * kTileScale + 50;
  set_content_size(engine::Size(width, height));
  // The position is the panel's centre. With _dir_left the left edge stays 90 before the base
  // point and the panel grows to the right; otherwise the right edge stays 90 past it and the
  // panel grows to the left.
  const double x = _dir_left ? _base_position.x + width / 2 - 90 : _base_position.x - width / 2 + 90;
  set_position(x, _base_position.y + height / 2 - 25);

  for (int i = 1; i <= _count; ++i) {
    // Centre of choice i, counted from the right. In a panel 180 wide with two choices of 70, the
    // first lies at 35 and the second at -35.
    const double ref = width / 2 - 20 - (2 * i - 1) * choice_w / 2;
    if (chow) {
      const double step = (w - 8) * kTileScale;  // the run's tiles overlap by their border
      for (int j = 0; j < 3; ++j) _tiles[static_cast<size_t>(3 * i - 3 + j)]->set_position(ref + (1 - j) * step, 1);
    } else {
      _tiles[static_cast<size_t>(i - 1)]->set_position(ref, 1);
    }
  }
  setCanTouch(true);
  set_visible(true);
}

// Also settles visibility: tiles of the current choices are shown whatever the flag says, and
// those left from a longer earlier offer are hidden. The used count depends on _type, so setType
// must match the kind of data added.
void CHandleHint3D::setCanTouch(bool flag) {
  const size_t used = static_cast<size_t>(_type == "chi" ? 3 * _count : _count);
  for (size_t i = 0; i < _tiles.size(); ++i) {
    CSelfHandCard3D& tile = *_tiles[i];
    if (i < used) {
      tile.setCanTouch(flag);
      tile.showCard();
    } else {
      tile.set_visible(false);
    }
  }
}

// Without `clear` the choices stay and showHint can open the panel again. With it the count drops
// to 0, and the bar then treats the button as a plain one.
void CHandleHint3D::hideHint(bool clear) {
  if (clear) clearData();
  set_visible(false);
}

void CHandleHint3D::clearData() {
  _count = 0;
  // The widgets stay in _tiles for the next offer; only the count says which of them are in use.
  for (const auto& tile : _tiles) tile->set_visible(false);
}

// ---- claim bar ----

std::shared_ptr<CHandleSelect3D> CHandleSelect3D::create(engine::Size view_size) {
  auto bar = std::make_shared<CHandleSelect3D>();
  // init needs a shared pointer to the bar for its panels, so it can run only once make_shared has
  // finished.
  bar->init(view_size);
  return bar;
}

void CHandleSelect3D::init(engine::Size view_size) {
  _view_size = view_size;
  control_tools::Options bg;
  bg.ctype = control_tools::CTYPE_ATLAS;
  bg.path = BackgroundFrame;
  bg.scale = kBarScale;
  _btn_handle_bg = control_tools::newImg(bg);
  _btn_handle_bg->set_scale9_enabled(true);
  add_child(_btn_handle_bg);

  for (int i = 1; i <= 6; ++i) {
    control_tools::Options o;
    o.small = true;
    o.ctype = control_tools::CTYPE_ATLAS;
    o.normal = buttonFrame(i);
    button_slot& slot = _btn_handle[static_cast<size_t>(i - 1)];
    slot.button = control_tools::newBtn(o);
    slot.index = i;
    slot.button->set_visible(false);
    slot.button->set_touch_enabled(false);
    // A raw pointer, because a shared one captured in the button's own listener would keep the
    // button alive for ever.
    engine::Button* raw = slot.button.get();
    // The handler lives in the button, a grandchild of this bar, so the bar outlives it.
    slot.button->add_touch_event_listener(
        [this, raw](engine::Widget*, engine::TouchEventType type) { handleBtnEvent(raw, type); });
    _btn_handle_bg->add_child(slot.button);
  }

  auto me = std::static_pointer_cast<CHandleSelect3D>(self());
  _gang_hint = CHandleHint3D::create(view_size);
  _gang_hint->setType("gang");
  _gang_hint->setController(me);
  _chi_hint = CHandleHint3D::create(view_size);
  _chi_hint->setType("chi");
  _chi_hint->setController(me);
  _btn_handle_bg->add_child(_gang_hint);
  _btn_handle_bg->add_child(_chi_hint);
  set_visible(false);
}

void CHandleSelect3D::setOnResultFunc(ResultFunc func) {
  if (func) _result_func = std::move(func);
}

engine::Button* CHandleSelect3D::getButton(int index) const {
  if (index < 1 || index > 6) return nullptr;
  return _btn_handle[static_cast<size_t>(index - 1)].button.get();
}

HandleChoice CHandleSelect3D::buttonChoice(int index) const {
  if (index < 1 || index > 6) return {};
  const button_slot& s = _btn_handle[static_cast<size_t>(index - 1)];
  return {s.type, s.value};
}

const CHandleSelect3D::button_slot* CHandleSelect3D::slotOf(const engine::Button* button) const {
  for (const auto& s : _btn_handle) {
    if (s.button.get() == button) return &s;
  }
  return nullptr;
}

// Loads a new offer and lays out the row in the order in which each button's kind first appears in
// `choices`. Kinds with no button are skipped. A non-empty offer does not make the bar itself
// visible, that takes show(); an empty one hides it.
void CHandleSelect3D::setHandleData(const std::vector<HandleChoice>& choices) {
  // Clearing comes first: addHintData appends to the count, and handleBtnEvent reads that count to
  // decide between a report and a panel.
  _gang_hint->hideHint(true);
  _chi_hint->hideHint(true);
  for (auto& s : _btn_handle) {
    s.button->set_visible(false);
    s.button->set_touch_enabled(false);
  }

  std::vector<int> order;
  std::vector<HandleChoice> kongs, chows;
  // Adds a button to the row once, however many chows or kongs are offered.
  auto join = [&](int index) {
    if (std::find(order.begin(), order.end(), index) == order.end()) order.push_back(index);
  };
  auto take = [&](int index, int type, int value) {
    button_slot& s = _btn_handle[static_cast<size_t>(index - 1)];
    s.type = type;
    s.value = value;
    join(index);
  };
  for (const HandleChoice& c : choices) {
    if (c.type == HandleType::b_peng) {
      take(HandleButtonIndex::Peng, c.type, c.value);
    } else if (is_chow(c.type)) {
      chows.push_back(c);
      join(HandleButtonIndex::Chi);
    } else if (is_kong(c.type)) {
      kongs.push_back(c);
      join(HandleButtonIndex::Gang);
    } else if (c.type == HandleType::hu) {
      // Win, pass and ready carry no tile, so their value is reported as 0 whatever was offered.
      take(HandleButtonIndex::Hu, c.type, 0);
    } else if (c.type == HandleType::pass) {
      take(HandleButtonIndex::Pass, c.type, 0);
    } else if (c.type == HandleType::ting) {
      take(HandleButtonIndex::Ting, c.type, 0);
    }
  }
  if (order.empty()) {
    set_visible(false);
    return;
  }

  const double n = static_cast<double>(order.size());
  const engine::Size bsize = _btn_handle[0].button->content_size();
  for (size_t k = 0; k < order.size(); ++k) {
    engine::Button& b = *_btn_handle[static_cast<size_t>(order[k] - 1)].button;
    // Centres the row on the background's origin: three buttons of width w land at -w, 0 and w.
    b.set_position(-(n - 1) * bsize.width / 2 + static_cast<double>(k) * bsize.width, 0);
    b.set_visible(true);
    b.set_touch_enabled(true);
  }

  // Three buttons give 4 * 144 - 70 = 506.
  const double bg_w = (n + 1) * kBarStep - 70;
  _btn_handle_bg->set_cap_insets(engine::Rect(110, 0, 260, kBarHeight));
  _btn_handle_bg->set_content_size(engine::Size(bg_w, kBarHeight));
  _btn_handle_bg->set_visible(true);
  const double gap = engine::is_wider_than(_view_size.width, _view_size.height, 16, 9) ? 70 : 0;
  // Keeps the background's right edge 30 from the edge of the view, or 100 on views wider than
  // 16:9. Half of the 506 above is 202.4 after scaling.
  _btn_handle_bg->set_position(_view_size.width - bg_w * 0.5 * kBarScale - 30 - gap, kBarHeight * 2 * kBarScale);

  // Several kongs or chows go into a panel; a single one sits on its button.
  auto fill = [&](std::vector<HandleChoice>& list, CHandleHint3D& panel, int index) {
    button_slot& s = _btn_handle[static_cast<size_t>(index - 1)];
    if (list.size() == 1) {
      s.type = list[0].type;
      s.value = list[0].value;
    } else if (list.size() > 1) {
      for (const HandleChoice& c : list) panel.addHintData(c.type, c.value);
      placePanel(panel, s);
    }
  };
  // The panel puts its first choice rightmost, so the highest kong ends up on the right. Chows
  // keep the order in which they were offered.
  std::stable_sort(kongs.begin(), kongs.end(), [](const HandleChoice& a, const HandleChoice& b) {
    return a.value > b.value;
  });
  fill(kongs, *_gang_hint, HandleButtonIndex::Gang);
  fill(chows, *_chi_hint, HandleButtonIndex::Chi);
}

// Anchors the panel at the middle of the button's top edge, so the row must be laid out first. The
// bar's place on the screen decides the side: a button in the right half opens its panel
// leftwards, any other rightwards, which keeps it towards the middle of the view.
void CHandleSelect3D::placePanel(CHandleHint3D& panel, const button_slot& slot) {
  const engine::Vec2 base{slot.button->position_x(), slot.button->position_y() + slot.button->content_size().height / 2};
  panel.setBasePosition(base);
  const engine::Vec2 screen = _btn_handle_bg->convert_to_world_space_ar(base);
  if (screen.x > _view_size.width / 2) {
    panel.setDirRight();
  } else {
    panel.setDirLeft();
  }
}

// The callback runs first, while the panels still hold their choices; hiding the bar clears them.
void CHandleSelect3D::report(const HandleResult& result) {
  if (_result_func) _result_func(result);
  if (LayoutConfig().auto_hide_handle_select) hide();
}

void CHandleSelect3D::handleBtnEvent(engine::Button* button, engine::TouchEventType type) {
  if (type != engine::TouchEventType::ended) return;
  const button_slot* s = slotOf(button);
  if (!s) return;
  // Opening one panel closes the other but keeps its choices, so both can be reopened while the
  // offer stands.
  auto toggle = [](CHandleHint3D& open, CHandleHint3D& other) {
    if (!open.is_visible()) {
      open.showHint();
      other.hideHint(false);
    } else {
      open.hideHint(false);
    }
  };
  // The count is above 0 only when several kongs were offered; a single one sits in the slot and
  // falls through to the report.
  if (s->index == HandleButtonIndex::Gang && _gang_hint->getHintCount() > 0) {
    toggle(*_gang_hint, *_chi_hint);
    return;
  }
  if (s->index == HandleButtonIndex::Chi && _chi_hint->getHintCount() > 0) {
    toggle(*_chi_hint, *_gang_hint);
    return;
  }
  report({s->type, s->value});
}

void CHandleSelect3D::touchEvent(engine::Widget*, engine::TouchEventType type, CSelfHandCard3D* tile) {
  if (type != engine::TouchEventType::ended || !tile) return;
  report({tile->type(), tile->messageValue()});
}

void CHandleSelect3D::show() { set_visible(true); }

// Drops the panels' choices as well, so offering several chows or kongs again takes a new
// setHandleData call, not just show().
void CHandleSelect3D::hide() {
  _gang_hint->hideHint(true);
  _chi_hint->hideHint(true);
  set_visible(false);
}

}  // namespace client
