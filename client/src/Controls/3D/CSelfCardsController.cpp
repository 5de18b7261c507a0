/*
 * Lays out the player's own hand and melds and turns touches into selections, discards and the
 * move that files the drawn tile. init derives one set of measures from the view size; afterwards
 * refreshHandCards redraws the hand from the model, placing each slot by handCardSpot and hiding
 * surplus widgets. Widgets are made on demand by getHandCard and getHeapCard and are kept for
 * reuse, hidden instead of removed. Slots count from 1, and 0 means no slot. While
 * _lock_hand_cards is set, redraws are dropped, not queued, so an animation that locks the hand
 * has to unlock it and then refresh.
 */
#include "client/src/Controls/3D/CSelfCardsController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/actions.h"
#include "engine/error.h"
#include "engine/log.h"
#include "engine/screen_ratio.h"

namespace client {

namespace {

// Tile picture size at scale 1. Neighbours overlap by the border, so the step from tile to tile is
// 72 - 8 = 64 before scaling.
constexpr double kTileW = 72, kTileH = 108, kTileBorder = 8;
constexpr double kRoomMove = 0.075;   // a neighbour making room, and the rise and the drop
constexpr double kStraightMove = 0.175;
// Seconds per slot of distance, so a long crossing takes longer at the same speed.
constexpr double kCrossPerTile = 0.0375;
constexpr double kInsertLift = 100;

// Runs before a widget list grows, so a bad slot throws instead of filling the list with widgets
// up to that number.
void check_slot(int slot, const char* what) {
  if (slot < 1 || slot > CSelfCardsController::MaxSlot) {
    throw engine::RuntimeError(std::string(what) + ": slot " + std::to_string(slot) + " out of range 1.." +
                               std::to_string(CSelfCardsController::MaxSlot));
  }
}

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

}  // namespace

std::shared_ptr<CSelfCardsController> CSelfCardsController::create() {
  return std::make_shared<CSelfCardsController>();
}

// ---- geometry and laying out ----

void CSelfCardsController::init(engine::Node* root, engine::Size visible_size, int largest_hand,
                                std::shared_ptr<SelfHandList> hand_cards, std::shared_ptr<SelfHeapList> heap_cards,
                                cards_3d_logic* model) {
  // Comes before the new lists are taken over, so touch flags and masks are cleared on the tiles
  // held until now.
  reset();
  _root = root;
  _visible_size = visible_size;
  _largest_hand = largest_hand;
  // A list passed in stays shared with the caller, and its widgets are reused; without one the
  // controller starts an empty list.
  _hand_cards = hand_cards ? std::move(hand_cards) : std::make_shared<SelfHandList>();
  _heap_cards = heap_cards ? std::move(heap_cards) : std::make_shared<SelfHeapList>();
  _model = model;

  const double W = visible_size.width, H = visible_size.height;
  geometry& g = _geo;
  // Width of the strip the hand may use. At height 750 it is 1334; a view 1700 wide, beyond 37:18,
  // widens it to 1500, and a view only 1000 wide cuts it to 1000.
  g.vw = H * 1334 / 750;
  if (engine::is_wider_than(W, H, 37, 18)) g.vw = H * 18 / 9;  // above 18.5:9
  g.vw = std::min(g.vw, W);
  // Bigger hands get smaller tiles so that the row stays about as long: at vw 1334 and custom
  // scale 1, 14 tiles take 14 * 64 * 1.28, about 1147, and 17 take 17 * 64 * 1.05, about 1142.
  const double factor = largest_hand == 14 ? 1.28 : largest_hand == 17 ? 1.05 : 1.15;
  g.s = g.vw / 1334 * factor * LayoutConfig().custom_self_handcard_scale;
  g.w = kTileW * g.s;
  g.h = kTileH * g.s;
  g.e = kTileBorder * g.s;
  // Centre of the first tile, not its edge. The last term centres the strip when the view is wider
  // than vw.
  g.base_x = 90 * g.s + g.w / 2 + (W - g.vw) / 2;
  g.base_y = 46 * g.s;
  g.catch_space = 20 * g.s;
  g.selected_scale = 1.2 * g.s;
  g.m = 0.8 * g.s;
  g.wm = kTileW * g.m;
  g.hm = kTileH * g.m;
  g.em = kTileBorder * g.m;
  g.meld_spacing = 10 * g.s;
  g.gap_before_hand = 10 * g.s;
  g.meld_base_x = 100 * g.m + g.wm / 2 + (W - g.vw) / 2;
  g.meld_base_y = g.hm / 2;
  g.arrow_lift = 60 * g.m;
  g.arrow_scale = 0.7 * g.m;

  _hand_cards_start_x = g.base_x;
}

// Returns touch, selection, lock and marks to their starting state. Callbacks, the model and the
// widgets themselves stay.
void CSelfCardsController::reset() {
  _touch_start_pos.reset();
  _dark_card_value.reset();
  _corner_config.clear();
  _lay = false;
  _lay_index = 0;
  _select_type = 0;
  _selected_index = 0;
  _selected_table.clear();
  _lock_hand_cards = false;
  _drag_began = false;
  _ting_da_list.clear();
  _ting_duo_list.clear();
  if (_hand_cards) {
    for (const auto& tile : *_hand_cards) {
      tile->setTouchPaused(false);
      tile->setCanTouch(false);
      tile->setCanOut(false);
      tile->hideMask();
    }
  }
  // Empties the last mark list and redraws. It must come after _lock_hand_cards is cleared, since
  // refreshHandCards returns at once on a locked hand, and after the other state, which the redraw
  // reads.
  setHandCardsTing(std::nullopt);
}

// Null without a model, which makes refreshHandCards hide the whole hand.
const CardList* CSelfCardsController::ownHand() const {
  return _model ? &_model->getCards(UserIndex::down, LayoutCardsType::hand) : nullptr;
}

int CSelfCardsController::ownHandLength() const {
  return _model ? _model->getCardsLength(UserIndex::down, LayoutCardsType::hand) : 0;
}

int CSelfCardsController::ownHeapLength() const {
  return _model ? static_cast<int>(_model->getHeaps(UserIndex::down).size()) : 0;
}

// Computes where a slot belongs from the selection, the start of the hand and the number of tiles.
// It never reads a widget, so it also gives the resting place of a tile that is being dragged or
// animated.
hand_spot CSelfCardsController::handCardSpot(int slot, bool laid, int count) const {
  const geometry& g = _geo;
  double dx = 0, dy = 0, scale = g.s;
  // A single selected slot takes precedence: while there is one, the slots in _selected_table are
  // not raised.
  if (_selected_index != 0) {
    if (slot == _selected_index) {
      // Half the growth on each axis keeps the bottom-left corner in place.
      dx = 0.1 * g.w;
      dy = 0.1 * g.h;
      scale = g.selected_scale;
    } else if (slot > _selected_index) {
      // The selected tile grows by 0.2 of its width, and the tiles to its right move by that
      // amount so they are not covered.
      dx = 0.2 * g.w;
    }
  } else if (contains(_selected_table, slot)) {
    dy = 0.2 * g.h;
  }

  double x = _hand_cards_start_x + (slot - 1) * (g.w - g.e) + dx;
  // Each meld takes three tiles out of the hand, so a hand with a drawn tile has 14, 11, 8, 5 or 2
  // and leaves remainder 2; with 13 or 10 there is no gap.
  if (slot == count && count % 3 == 2) x += g.catch_space;  // the drawn tile stands apart
  return {slot, laid, x, g.base_y + dy, scale};
}

// The base point stays at 0, so the entry's ground position is already the final one. Standing and
// laid tiles differ in body picture and in how high the face and corner sit on it.
card_3d_place CSelfCardsController::handCardPlace(const hand_spot& spot) {
  card_3d_place place;
  place.x = 0;
  place.y = 0;
  place.zorder = BaseZOrder;
  card_3d_entry& e = place.entry;
  e.id = spot.slot - 1;
  e.zorder = HandTileZOrder;
  const card_3d_own_art& art = card_3d_own_art::get();
  e.ground = {spot.laid ? art.laid_body : art.stand_body, spot.x, spot.y, spot.scale};
  e.card = card_3d_image{art.face, -36, spot.laid ? -38.0 : -55.0, 0.7};
  e.corner = card_3d_image{art.corner, -21, spot.laid ? -16.0 : -28.0, 1};
  return place;
}

card_3d_place CSelfCardsController::makeHandCardLayoutInfo(int slot, bool laid) const {
  return handCardPlace(handCardSpot(slot, laid));
}

// The computed place of a standing tile under the current selection, not the widget's momentary
// position; insertLastCardInHandCards relies on that for its targets.
engine::Vec2 CSelfCardsController::getHandCardPosition(int slot) const {
  const card_3d_place p = makeHandCardLayoutInfo(slot, false);
  return {p.x + p.entry.ground.x, p.y + p.entry.ground.y};
}

card_3d_entry CSelfCardsController::makeSingleHeapCardLayoutInfo(int /*count*/, int slot, int tile) const {
  const geometry& g = _geo;
  const double pitch = g.wm - g.em;
  // Each meld takes three steps plus the spacing. With s = 1 and m = 0.8 a step is 57.6 - 6.4 =
  // 51.2, so the second meld starts 163.6 after the first.
  const double origin_x = g.meld_base_x + (slot - 1) * (3 * pitch + g.meld_spacing);
  static constexpr double kOffsetX[4] = {0, 1, 2, 1};  // in meld pitches
  // Keeps the index inside kOffsetX for any tile number.
  const int k = std::clamp(tile, 1, 4);
  card_3d_entry e;
  e.id = k - 1;
  // Four draw orders per meld: the second uses 4 to 7, so later melds lie above earlier ones and a
  // kong's fourth tile above its other three.
  e.zorder = (slot - 1) * 4 + (k - 1);
  // The fourth tile of a kong lies on the middle one.
  const double lift = k == 4 ? 22 * g.s : 0;
  const card_3d_own_art& art = card_3d_own_art::get();
  e.ground = {art.laid_body, origin_x + kOffsetX[k - 1] * pitch, g.meld_base_y + lift, g.m};
  e.back = art.back;
  e.card = card_3d_image{art.face, -36, -37, 0.7};
  e.corner = card_3d_image{art.corner, -21, -16, 0.7};
  return e;
}

CHandledCards3D::meld_place CSelfCardsController::makeHeapCardLayoutInfo(int slot) const {
  CHandledCards3D::meld_place place;
  place.x = 0;
  place.y = 0;
  place.zorder = BaseZOrder;
  place.entry.id = slot - 1;
  // Position and scale are placeholders; addHeapCard sets them once it knows which tile the arrow
  // belongs to.
  place.entry.direct = {card_3d_own_art::get().arrow, 0, 0, 1};
  place.entry.direct_zorder = 4;
  for (int k = 1; k <= 4; ++k) place.entry.items[k - 1] = makeSingleHeapCardLayoutInfo(ownHeapLength(), slot, k);
  return place;
}

// Makes every missing widget up to `slot` and throws for a slot out of range. The returned
// reference points into the list, so a later call that makes the list grow can invalidate it; copy
// the pointer to keep it longer.
const CSelfHandCard3DPtr& CSelfCardsController::getHandCard(int slot) {
  check_slot(slot, "own hand");
  auto& list = *_hand_cards;
  while (static_cast<int>(list.size()) < slot) {
    const int made = static_cast<int>(list.size()) + 1;
    auto tile = CSelfHandCard3D::create(makeHandCardLayoutInfo(made, false));
    if (_root) _root->add_child(tile, tile->local_z_order());
    // Weak, because the controller holds the tiles. shared_from_this() requires the controller
    // itself to be owned by a shared pointer, as create() provides.
    tile->setController(std::weak_ptr<card_3d_controller>(shared_from_this()));
    tile->setCanTouch(true);
    // A tile made while the hand is locked must ignore touches like the others until
    // unlockHandCards.
    tile->setTouchPaused(_lock_hand_cards);
    list.push_back(std::move(tile));
  }
  return list[static_cast<size_t>(slot - 1)];
}

CSelfHandCard3DPtr CSelfCardsController::newHandCard() const { return CSelfHandCard3D::create(); }

void CSelfCardsController::addHandCard(int value, std::optional<int> slot) {
  // Without a slot the tile goes after the last widget, and hidden widgets count too.
  addHandCard(value, slot.value_or(static_cast<int>(_hand_cards->size()) + 1), ownHandLength());
}

void CSelfCardsController::addHandCard(int value, int p, int count) {
  CSelfHandCard3D& tile = *getHandCard(p);
  // Either the whole hand lies face up or just the one slot in _lay_index, where 0 stands for
  // none.
  const bool laid = _lay || (_lay_index != 0 && p == _lay_index);
  auto corner = _corner_config.find(value);
  const hand_spot spot = handCardSpot(p, laid, count);
  // The callback refers to the local `spot`, so it is valid only during this call.
  tile.placeAndShow(spot, value, corner == _corner_config.end() ? 0 : corner->second,
                    [&spot] { return handCardPlace(spot); });
}

// Hides the widget but leaves it in the list, so the slots after it keep their numbers. Without a
// slot it takes the last widget; a slot out of range does nothing.
void CSelfCardsController::removeHandCard(std::optional<int> slot) {
  auto& list = *_hand_cards;
  const int p = slot.value_or(static_cast<int>(list.size()));
  if (p < 1 || p > static_cast<int>(list.size())) return;
  list[static_cast<size_t>(p - 1)]->hideCard();
}

void CSelfCardsController::hideHandWidgetsFrom(size_t count) {
  auto& list = *_hand_cards;
  for (size_t i = list.size(); i > count; --i) list[i - 1]->hideCard();
}

CHandledCards3DPtr CSelfCardsController::getHeapCard(int slot) {
  check_slot(slot, "own melds");
  auto& list = *_heap_cards;
  while (static_cast<int>(list.size()) < slot) {
    auto pile = CHandledCards3D::create(makeHeapCardLayoutInfo(static_cast<int>(list.size()) + 1));
    // New piles take the current callback here; setDarkGangFunc passes a later one to the piles
    // that already exist.
    pile->setDarkGangFunc(_dark_gang_func);
    if (_root) pile->addTo(*_root);
    list.push_back(std::move(pile));
  }
  return list[static_cast<size_t>(slot - 1)];
}

// Fills meld `slot`, or the one after the last widget, and puts the arrow on it. The order counts:
// setHandledData rewrites all four tiles, the player's own concealed kong may then get its fourth
// face back, and showCards draws whatever the tiles hold at that point.
void CSelfCardsController::addHeapCard(std::optional<int> giver, int handle_type, int value, std::optional<int> slot) {
  const int i = slot.value_or(static_cast<int>(_heap_cards->size()) + 1);
  CHandledCards3DPtr pile = getHeapCard(i);
  pile->setHandledData(giver, handle_type, value);
  const auto& tiles = pile->tiles();
  if (handle_type == HandleType::d_gang && LayoutConfig().show_self_dark_gang_card_value) tiles[3]->setCardValue(value);
  pile->showCards(_corner_config, _dark_card_value);
  const bool kong =
      handle_type == HandleType::b_gang || handle_type == HandleType::d_gang || handle_type == HandleType::a_gang;
  // The arrow stands above the middle of the meld: the fourth tile of a kong, which lies on the
  // middle one, or else the second tile.
  const CTiledCard3DPtr& ref = tiles[kong ? 3 : 1];
  if (engine::ImageView* arrow = pile->arrow()) {
    arrow->set_position(ref->position_x(), ref->position_y() + _geo.arrow_lift);
    arrow->set_scale(_geo.arrow_scale);
    arrow->set_local_z_order(ref->local_z_order() + 1);
  }
}

void CSelfCardsController::removeHeapCard(std::optional<int> slot) {
  auto& list = *_heap_cards;
  const int i = slot.value_or(static_cast<int>(list.size()));
  if (i < 1 || i > static_cast<int>(list.size())) return;
  list[static_cast<size_t>(i - 1)]->hideCards();
}

void CSelfCardsController::setHeapCards(const HeapList& heaps) {
  // While the hand is locked the update is dropped, not kept for later; refreshing after the
  // unlock does not bring it back.
  if (_lock_hand_cards) return;
  for (size_t i = 0; i < heaps.size(); ++i) {
    const HeapEntry& h = heaps[i];
    addHeapCard(h.from, h.type, h.value, static_cast<int>(i) + 1);
  }
  auto& list = *_heap_cards;
  for (size_t i = list.size(); i > heaps.size(); --i) list[i - 1]->hideCards();
  // The start of the hand depends on the last meld, so it is worked out before the redraw. It
  // takes the number of melds from the model, not from `heaps`, so the model has to be up to date
  // first.
  refreshHandCardStartPosition();
  refreshHandCards();
}

void CSelfCardsController::refreshHandCardStartPosition() {
  const int n = ownHeapLength();
  if (n > 0) {
    const CHandledCards3DPtr pile = getHeapCard(n);
    // The third tile is the meld's rightmost. From its centre go half a meld tile, the gap and
    // half a hand tile: with s = 1 that is 28.8 + 10 + 36 = 74.8.
    _hand_cards_start_x = pile->tiles()[2]->position_x() + _geo.wm / 2 + _geo.gap_before_hand + _geo.w / 2;
  } else {
    _hand_cards_start_x = _geo.base_x;
  }
}

// Shows the first `count` of the given tiles, clamped to the list's size. The gap before the drawn
// tile still follows the model's hand length, not `count`.
void CSelfCardsController::setHandCards(const CardList& cards, std::optional<int> count) {
  if (_lock_hand_cards) return;
  refreshHandCardStartPosition();
  const int n = std::clamp(count.value_or(static_cast<int>(cards.size())), 0, static_cast<int>(cards.size()));
  const int length = ownHandLength();
  for (int p = 1; p <= n; ++p) addHandCard(cards[static_cast<size_t>(p - 1)], p, length);
  hideHandWidgetsFrom(static_cast<size_t>(n));
}

void CSelfCardsController::refreshHandCards() {
  if (_lock_hand_cards) return;
  if (const CardList* hand = ownHand()) {
    // A copy: showing a value calls into widgets, which must not see the list change under them.
    const CardList cards = *hand;
    const int length = static_cast<int>(cards.size());
    for (int p = 1; p <= length; ++p) addHandCard(cards[static_cast<size_t>(p - 1)], p, length);
    hideHandWidgetsFrom(cards.size());
  } else {
    hideHandWidgetsFrom(0);
  }
  // Marks go on last, when the widgets for the current hand exist and are placed.
  applyHintMarks();
}

// Takes every mark off first, so a slot that has left its list loses its mark. Slots without a
// widget are skipped, because the lists can outlive the hand they were made for.
void CSelfCardsController::applyHintMarks() {
  auto& list = *_hand_cards;
  for (const auto& tile : list) tile->hideTing();
  auto show = [&](const SlotList& slots, int kind) {
    for (int p : slots) {
      if (p >= 1 && p <= static_cast<int>(list.size())) list[static_cast<size_t>(p - 1)]->showTing(kind);
    }
  };
  show(_ting_list, 1);
  show(_ting_da_list, 2);
  show(_ting_duo_list, 3);
}

void CSelfCardsController::layHandCards(bool lay) {
  _lay = lay;
  refreshHandCards();
}

void CSelfCardsController::setLayIndex(int slot) {
  _lay_index = slot;
  refreshHandCards();
}

// Just stores the value; addHeapCard passes it on when a meld is next drawn. InvalidValue counts
// as none.
void CSelfCardsController::setDarkCardValue(std::optional<int> value) {
  if (value && *value == InvalidValue) value.reset();
  _dark_card_value = value;
}

// Takes effect at the next redraw, when each tile looks up its value here.
void CSelfCardsController::setCornerCardValue(const std::map<int, int>& config) { _corner_config = config; }

void CSelfCardsController::setDarkGangFunc(std::shared_ptr<const DarkGangFunc> func) {
  _dark_gang_func = std::move(func);
  if (_heap_cards) {
    for (const auto& pile : *_heap_cards) pile->setDarkGangFunc(_dark_gang_func);
  }
}

// ---- touch, selection, discard and insert animation ----

void CSelfCardsController::touchEvent(engine::Widget* sender, engine::TouchEventType type, CSelfHandCard3D* tile) {
  // Called for every touch, before any filtering, so it also hears touches that come without a
  // tile.
  if (_any_touch_func) _any_touch_func(sender, type);
  if (!tile) return;

  // Mode for picking several tiles: a finished tap toggles a slot and nothing can be dragged. The
  // table is kept in ascending order, which the search depends on. With {2, 5, 9} a tap on 5
  // removes it, and a tap on 6 is inserted at position 2 to give {2, 5, 6, 9}.
  if (_select_type == 1) {
    if (type != engine::TouchEventType::ended) return;
    const int q = FindCardIndex(tile);
    if (q == 0) return;
    size_t below = 0;  // list position of the last slot below q
    bool found = false;
    for (size_t i = 0; i < _selected_table.size(); ++i) {
      if (_selected_table[i] >= q) {
        found = _selected_table[i] == q;
        break;
      }
      below = i + 1;
    }
    if (found) {
      _selected_table.erase(_selected_table.begin() + static_cast<std::ptrdiff_t>(below));
    } else {
      _selected_table.insert(_selected_table.begin() + static_cast<std::ptrdiff_t>(below), q);
      engine::log::print("findIndex:" + std::to_string(below));
    }
    refreshHandCards();
    return;
  }

  // Outside that mode any touch on a tile drops a selection of several slots; the change shows at
  // the next redraw.
  _selected_table.clear();
  const std::optional<engine::Vec2> point = tile->touchPos();
  switch (type) {
    case engine::TouchEventType::began:
      _touch_start_pos = point;
      break;
    case engine::TouchEventType::moved: {
      if (!point) break;
      if (!_drag_began) {
        if (!_touch_start_pos) break;
        const double moved = std::abs(point->x - _touch_start_pos->x) + std::abs(point->y - _touch_start_pos->y);
        // The horizontal and vertical distances are added up. Until the sum exceeds the threshold
        // the touch still counts as a tap, so a slightly shaky finger selects instead of dragging.
        if (moved <= DragThreshold) break;
        _drag_began = true;
        // Drops the selection without a redraw, so the rest of the hand holds still until the drag
        // ends.
        setSelectedIndex(0);
        // Lifts the dragged tile above its neighbours.
        tile->set_local_z_order(DragZOrder);
        tile->hideTing();
      }
      tile->set_position(_root ? _root->convert_to_node_space_ar(*point) : *point);
      break;
    }
    case engine::TouchEventType::ended:
      if (!_drag_began) {
        _touch_start_pos.reset();
        OnCardClicked(tile);
        // Must follow OnCardClicked, whose redraw puts the marks back on; hidden any earlier, the
        // mark would reappear.
        tile->hideTing();
        break;
      }
      _touch_start_pos.reset();
      _drag_began = false;
      // A tile dropped above the line goes to the callback, and no redraw happens here, so it
      // stays where it was let go. Dropped lower, or not allowed out, it returns to its slot
      // through the redraw.
      if (tile->position_y() > DiscardLine && tile->canOut()) {
        if (_move_card_out_func) _move_card_out_func(tile);
      } else {
        refreshHandCards();
      }
      break;
    case engine::TouchEventType::canceled:
      _touch_start_pos.reset();
      _drag_began = false;
      // A cancelled touch never discards: the tile goes back to its slot even above the line.
      refreshHandCards();
      break;
  }
}

// The first tap selects a tile and a second tap on the same one plays it. If that tile may not go
// out, it stays selected and _click_card_func is called again. The redraw comes before the
// callback, so the callback finds the hand already laid out.
void CSelfCardsController::OnCardClicked(CSelfHandCard3D* tile) {
  const int q = FindCardIndex(tile);
  if (q == 0) return;
  if (q == _selected_index && tile->canOut()) {
    setSelectedIndex(0);
    refreshHandCards();
    if (_click_card_out_func) _click_card_out_func(tile);
  } else {
    setSelectedIndex(q);
    refreshHandCards();
    if (_click_card_func) _click_card_func(tile);
  }
}

// Looks for the widget itself, not its value, so equal tiles stay distinct. Returns 0 for a tile
// that is not in the hand, such as one made by newHandCard.
int CSelfCardsController::FindCardIndex(const CSelfHandCard3D* tile) const {
  if (!tile || !_hand_cards) return 0;
  const auto& list = *_hand_cards;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == tile) return static_cast<int>(i) + 1;
  }
  return 0;
}

void CSelfCardsController::setSelectedIndex(int slot) {
  // The callback runs before the index changes and is also called when the slot stays the same.
  if (_selected_index_func) _selected_index_func(slot);
  _selected_index = slot;
}

// Sorts the caller's list in place as well. The order is needed by the search in touchEvent; the
// hand shows the selection at the next refresh.
void CSelfCardsController::setSelectedTable(SlotList& slots) {
  std::sort(slots.begin(), slots.end());
  _selected_table = slots;
}

void CSelfCardsController::setSelectedValue(CardList& values) {
  // Reorders the caller's list too. The slots come out ascending in any case, because the hand is
  // searched from left to right.
  std::sort(values.begin(), values.end());
  _selected_table = getHandCardsIndexByValue(values);
}

CardList CSelfCardsController::getSelectedTable() const {
  CardList out;
  const auto& list = *_hand_cards;
  for (int p : _selected_table) {
    if (p >= 1 && p <= static_cast<int>(list.size())) out.push_back(list[static_cast<size_t>(p - 1)]->getCardValue());
  }
  return out;
}

// Pauses touches and makes refreshHandCards, setHandCards and setHeapCards return at once, so no
// redraw can pull an animated tile back. It is a flag, not a counter: one unlock ends any number
// of locks.
void CSelfCardsController::lockHandCards() {
  _lock_hand_cards = true;
  for (const auto& tile : *_hand_cards) tile->setTouchPaused(true);
}

void CSelfCardsController::unlockHandCards() {
  _lock_hand_cards = false;
  for (const auto& tile : *_hand_cards) tile->setTouchPaused(false);
}

// Animates the drawn tile, last in the model's hand, into the row after the tile in slot `p` went
// out. The model must still list both tiles at this point. The hand is locked until the final
// action has sorted the model and redrawn; the early returns come before the lock, so they leave
// nothing locked.
void CSelfCardsController::insertLastCardInHandCards(int p) {
  const CardList* hand = ownHand();
  if (!hand || hand->empty()) return;
  const int N = static_cast<int>(hand->size());
  if (p == N) return;  // the drawn tile itself went out: the others are in order already
  if (p < 1 || p > N) return;

  const int v = (*hand)[static_cast<size_t>(N - 1)];
  // What is left of the hand without the drawn and the discarded tile: from {1, 3, 5, 7, 4} with p
  // = 4 it becomes {1, 3, 5}.
  CardList working = *hand;
  working.pop_back();
  working.erase(working.begin() + (p - 1));

  lockHandCards();
  // A copy of the pointer, which stays valid if the list grows.
  CSelfHandCard3DPtr moving = getHandCard(N);

  int t;
  // A custom rule gets the remaining tiles and the drawn value and answers with a slot counted
  // from 1. The default goes before the first larger value, so a drawn tile lands after its
  // equals: 4 into {1, 3, 5} gives slot 3.
  if (_find_position_func) {
    t = _find_position_func(working, v);
  } else {
    const auto above = std::find_if(working.begin(), working.end(), [v](int x) { return x > v; });
    t = static_cast<int>(above - working.begin()) + 1;
  }
  const int L = static_cast<int>(working.size());
  // The hand keeps N - 1 tiles: the tile lands on one of them, whatever the callback answered.
  t = std::clamp(t, 1, N - 1);

  // Targets are taken before anything moves.
  std::vector<engine::Vec2> pos(static_cast<size_t>(N) + 1);
  // Entry 0 stays unused so that slots index the list directly.
  for (int k = 1; k <= N; ++k) pos[static_cast<size_t>(k)] = getHandCardPosition(k);

  auto slide = [&](int slot, int to) {
    if (slot < 1 || slot > static_cast<int>(_hand_cards->size())) return;
    const CSelfHandCard3DPtr& w = (*_hand_cards)[static_cast<size_t>(slot - 1)];
    // Ends a move or jump still running on the tile, which would otherwise compete with this one.
    w->stop_all_actions();
    w->run_action(engine::MoveTo::create(kRoomMove, pos[static_cast<size_t>(to)]));
  };
  // The tiles between the hole and the landing slot close up by one. With p = 1 and t = 3, slots 2
  // and 3 move left; with p = 4 and t = 3, slot 3 moves right into the hole. With p equal to t the
  // drawn tile drops straight into the hole and nothing else moves.
  if (p < t) {
    for (int k = p + 1; k <= t; ++k) slide(k, k - 1);
  } else if (p > t) {
    for (int k = t; k <= p - 1; ++k) slide(k, k + 1);
  }

  // The action may outlive the controller, so it holds it weakly and does nothing once it is gone.
  std::weak_ptr<CSelfCardsController> weak = weak_from_this();
  auto finish = engine::CallFunc::create([weak] {
    auto self = weak.lock();
    if (!self) return;
    // The order is fixed: sorting makes the model match the picture, unlocking must precede the
    // refresh, which a locked hand ignores, and the callback then finds the finished hand.
    if (self->_model) self->_model->sortHandCards(UserIndex::down);
    self->unlockHandCards();
    self->refreshHandCards();
    if (self->_insert_finish_func) self->_insert_finish_func();
  });
  const engine::Vec2 target = pos[static_cast<size_t>(t)];
  moving->stop_all_actions();
  // The drawn tile stays last, so there is nothing to cross and it slides straight along the row.
  if (t == L + 1) {
    moving->run_action(engine::Sequence::create({engine::MoveTo::create(kStraightMove, target), finish}));
  } else {
    // Otherwise it rises above the row, crosses and drops into place. The crossing time grows with
    // the distance: for N = 14, L is 12, and landing on slot 2 takes 10 * 0.0375 = 0.375 seconds.
    const double up = target.y + kInsertLift;
    moving->run_action(engine::Sequence::create({
        engine::MoveTo::create(kRoomMove, {moving->position_x(), up}),
        engine::MoveTo::create(kCrossPerTile * std::max(0, L - t), {target.x, up}),
        engine::MoveTo::create(kRoomMove, target),
        finish,
    }));
  }
}

// Makes one tile hop, or the whole hand for slot -1; another slot out of range moves nothing, but
// locking and unlocking still take place. With `lock` and no `unlock` the caller has to unlock the
// hand.
void CSelfCardsController::setSelfHandJump(int slot, double duration, double height, int jumps, bool lock,
                                           bool unlock) {
  if (lock) lockHandCards();
  auto jump = [&](const CSelfHandCard3DPtr& tile) {
    tile->stop_all_actions();
    // No net offset, so each tile comes down where it started.
    tile->run_action(engine::JumpBy::create(duration, {0, 0}, height, jumps));
  };
  if (slot == -1) {
    for (const auto& tile : *_hand_cards) jump(tile);
  } else if (slot >= 1 && slot <= static_cast<int>(_hand_cards->size())) {
    jump((*_hand_cards)[static_cast<size_t>(slot - 1)]);
  }
  if (unlock && _root) {
    std::weak_ptr<CSelfCardsController> weak = weak_from_this();
    // The unlock runs on the root node, a little after the jumps end, so the refresh cannot
    // interrupt them. Without a root no unlock is scheduled.
    _root->run_action(engine::Sequence::create({engine::DelayTime::create(std::max(0.0, duration) + 0.1),
                                                engine::CallFunc::create([weak] {
                                                  if (auto self = weak.lock()) {
                                                    self->unlockHandCards();
                                                    self->refreshHandCards();
                                                  }
                                                })}));
  }
}

// No list means every widget, hidden ones included; an empty list means none. Slots out of range
// are skipped.
template <typename Apply>
void CSelfCardsController::forSlots(const std::optional<SlotList>& slots, Apply apply) {
  auto& list = *_hand_cards;
  if (!slots) {
    for (const auto& tile : list) apply(*tile);
    return;
  }
  for (int p : *slots) {
    if (p >= 1 && p <= static_cast<int>(list.size())) apply(*list[static_cast<size_t>(p - 1)]);
  }
}

void CSelfCardsController::setHandCardsCanTouch(bool flag, const std::optional<SlotList>& slots) {
  forSlots(slots, [flag](CSelfHandCard3D& t) { t.setCanTouch(flag); });
}

void CSelfCardsController::setHandCardsCanOut(bool flag, const std::optional<SlotList>& slots) {
  forSlots(slots, [flag](CSelfHandCard3D& t) { t.setCanOut(flag); });
}

void CSelfCardsController::setHandCardsDark(bool flag, const std::optional<SlotList>& slots) {
  forSlots(slots, [flag](CSelfHandCard3D& t) {
    if (flag) {
      t.showMask();
    } else {
      t.hideMask();
    }
  });
}

// Finds the slots from the values shown now, so it does not follow tiles that move later. Passing
// none changes nothing here, whereas setHandCardsCanTouch without slots changes the whole hand.
void CSelfCardsController::setHandCardsCanTouchByValue(bool flag, const std::optional<CardList>& values) {
  const SlotList slots = getHandCardsIndexByValue(values);
  if (!slots.empty()) setHandCardsCanTouch(flag, slots);
}

void CSelfCardsController::setHandCardsCanOutByValue(bool flag, const std::optional<CardList>& values) {
  const SlotList slots = getHandCardsIndexByValue(values);
  if (!slots.empty()) setHandCardsCanOut(flag, slots);
}

void CSelfCardsController::setHandCardsDarkByValue(bool flag, const std::optional<CardList>& values) {
  const SlotList slots = getHandCardsIndexByValue(values);
  if (!slots.empty()) setHandCardsDark(flag, slots);
}

// None clears these marks. What is stored are slots, not tiles: after the hand changes, a mark
// stays at its slot until the list is set again.
void CSelfCardsController::setHandCardsTing(const std::optional<SlotList>& slots) {
  _ting_list = slots.value_or(SlotList{});
  refreshHandCards();
}

void CSelfCardsController::setHandCardsTingByValue(const std::optional<CardList>& values) {
  _ting_list = getHandCardsIndexByValue(values);
  refreshHandCards();
}

// The values become slots at once, from the tiles shown at this moment, so the hand has to be laid
// out before the call.
void CSelfCardsController::setHandCardsTingDaByValue(const std::optional<CardList>& values) {
  _ting_da_list = getHandCardsIndexByValue(values);
  refreshHandCards();
}

void CSelfCardsController::setHandCardsTingDuoByValue(const std::optional<CardList>& values) {
  _ting_duo_list = getHandCardsIndexByValue(values);
  refreshHandCards();
}

// Searches the values the widgets hold, not the model. Every copy of a value is returned, in
// ascending order: tiles 3, 5, 5 and the value 5 give slots 2 and 3. Emptied tiles never match.
CSelfCardsController::SlotList CSelfCardsController::getHandCardsIndexByValue(
    const std::optional<CardList>& values) const {
  SlotList out;
  if (!values || !_hand_cards) return out;
  const auto& list = *_hand_cards;
  for (size_t i = 0; i < list.size(); ++i) {
    const int v = list[i]->getCardValue();
    if (v != InvalidValue && contains(*values, v)) out.push_back(static_cast<int>(i) + 1);
  }
  return out;
}

void CSelfCardsController::setSelectedIndexFunc(SelectedIndexFunc func) {
  // An empty function is ignored, here and in the setters below, so a callback can be replaced but
  // not removed.
  if (func) _selected_index_func = std::move(func);
}
void CSelfCardsController::setOnAnyTouchEventFunc(AnyTouchEventFunc func) {
  if (func) _any_touch_func = std::move(func);
}
void CSelfCardsController::setOnClickCardFunc(CardFunc func) {
  if (func) _click_card_func = std::move(func);
}
void CSelfCardsController::setOnClickCardOutFunc(CardFunc func) {
  if (func) _click_card_out_func = std::move(func);
}
void CSelfCardsController::setOnMoveCardOutFunc(CardFunc func) {
  if (func) _move_card_out_func = std::move(func);
}
void CSelfCardsController::setFindCardInHandPositionFunc(FindCardInHandPositionFunc func) {
  if (func) _find_position_func = std::move(func);
}
// Called once the drawn tile has landed and the hand is sorted, unlocked and redrawn. It is not
// called when insertLastCardInHandCards returns early, as it does when the drawn tile itself went
// out.
void CSelfCardsController::setOnInsertHandCardFinishFunc(InsertHandCardFinishFunc func) {
  if (func) _insert_finish_func = std::move(func);
}

}  // namespace client
