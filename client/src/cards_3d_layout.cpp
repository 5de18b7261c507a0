/*
 * Draws the tile table by bringing a list of widgets for each seat and pile into line with the
 * values held in _logic. A pile setter stores the values and calls refreshLayout, which hands the
 * own seat's hand and melds to _self_controller and redraws the rest one position at a time.
 * Widgets are made when a position is first needed and later hidden rather than deleted, so a
 * redraw reuses them. init has to run first, since it supplies the root, the layouts and the
 * controller; reset empties the table for reuse, and destroy lets go of the widgets and atlases.
 */
#include "client/src/cards_3d_layout.h"

#include <algorithm>
#include <utility>

#include "engine/armature_data.h"
#include "engine/error.h"
#include "engine/log.h"
#include "engine/sprite_frame_cache.h"
#include "engine/screen_ratio.h"
#include "client/src/Controls/3D/card_3d_frames.h"
#include "client/src/table_3d_layout.h"

namespace client {

namespace {

std::string atlas_file(std::string_view name) { return std::string(Layout3DpListPath) + std::string(name) + ".plist"; }

std::string animation_file() {
  return std::string(Layout3DAnimationPath) + std::string(cards_3d_layout::HandleAniFile);
}

engine::Json values_json(const std::vector<int>& values) {
  engine::Json out = engine::Json::array();
  for (int v : values) out.push_back(v);
  return out;
}

template <class List>
engine::Json optional_json(const std::optional<List>& list) {
  // A missing list is logged as null, which keeps it apart from an empty one.
  return list ? values_json(*list) : engine::Json(nullptr);
}

// The widget at a 1-based position of a pile's list, or null.
template <class Ptr>
const Ptr& at(const std::vector<Ptr>& list, int position) {
  static const Ptr none;
  // Position 0 is what last_visible_position gives when nothing shows; it yields null here, so a
  // removal from such a list does nothing.
  if (position < 1 || static_cast<size_t>(position) > list.size()) return none;
  return list[static_cast<size_t>(position) - 1];
}

// Stores a widget at a 1-based position, growing the list with empty places as needed.
template <class Ptr>
void put(std::vector<Ptr>& list, int position, Ptr widget) {
  // Writing position 5 to a list of two leaves null at 3 and 4, which is why the loops over these
  // lists test each pointer. Callers must rule out positions below 1, as 0 would wrap round to a
  // huge index.
  if (static_cast<size_t>(position) > list.size()) list.resize(static_cast<size_t>(position));
  list[static_cast<size_t>(position) - 1] = std::move(widget);
}

// Hides every widget from the last down to position `count` + 1.
template <class Ptr, class Hide>
void hide_beyond(const std::vector<Ptr>& list, int count, Hide hide) {
  // A negative count would become a huge size_t and hide nothing, so it is raised to 0 first. With
  // seven widgets and a count of 5, the seventh and then the sixth are hidden.
  for (size_t i = list.size(); i > static_cast<size_t>(std::max(count, 0)); --i) {
    if (list[i - 1]) hide(*list[i - 1]);
  }
}

bool meld_visible(const CHandledCards3D& meld) {
  const auto& tiles = meld.tiles();
  return tiles[0] && tiles[0]->is_visible();
}

// The last visible widget of a list up to position `n`: its position and index.
template <class Ptr, class Visible, class Point>
std::optional<CardPositionInfo> last_visible(const std::vector<Ptr>& list, int n, Visible visible, Point point) {
  // The pile may hold more cards than there are widgets, when the layout had no place for some of
  // them, so the search starts at the smaller of the two numbers.
  for (int p = std::min<int>(n, static_cast<int>(list.size())); p >= 1; --p) {
    const Ptr& w = list[static_cast<size_t>(p) - 1];
    if (w && visible(*w)) {
      const engine::Vec2 at = point(*w);
      return CardPositionInfo{at.x, at.y, p};
    }
  }
  return std::nullopt;
}

// The last visible position of a tile list, 0 for none.
template <class Ptr>
int last_visible_position(const std::vector<Ptr>& list) {
  for (size_t i = list.size(); i > 0; --i) {
    if (list[i - 1] && list[i - 1]->is_visible()) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

// _alive holds the address of this object and is owned here alone by a strong pointer. Callbacks
// that may outlast the object keep a weak pointer to it and find it expired once the object is
// gone.
cards_3d_layout::cards_3d_layout()
    : _alive(std::make_shared<cards_3d_layout*>(this)),
      _self_hand_cards(std::make_shared<CSelfCardsController::SelfHandList>()),
      _self_heap_cards(std::make_shared<CSelfCardsController::SelfHeapList>()),
      _dark_gang_func(std::make_shared<DarkGangFunc>()) {}

cards_3d_layout::~cards_3d_layout() {
  // Nothing may call back into a layout object that is gone: discards still in the air give their
  // hold back, the fade stops, the controller's callbacks go with it.
  try {
    landFlights(std::nullopt, false);
  } catch (const std::exception& e) {
    // An exception that left the destructor would end the program, so it is logged and goes no
    // further.
    engine::log::print(std::string("cards_3d_layout: ") + e.what());
  }
  stopFaceFade();
}


// The root is held weakly, so this throws before init and also once the node is gone. The raw
// pointer it returns does not keep the node alive; whoever owns the root does.
engine::Node* cards_3d_layout::root() const {
  auto r = _view_root.lock();
  if (!r) throw engine::RuntimeError("cards_3d_layout: not set up, or its root is gone");
  return r.get();
}

void cards_3d_layout::checkSeat(int seat) {
  // Seats index the per-seat arrays directly, so this check has to come before the first access.
  // -1, the value for no seat, throws here too.
  if (!is_user_index(seat)) {
    throw engine::RuntimeError("cards_3d_layout: seat " + std::to_string(seat) + " is not 1..4");
  }
}

void cards_3d_layout::checkPile(int pile) {
  if (pile < LayoutCardsType::hand || pile > LayoutCardsType::hua) {
    throw engine::RuntimeError("cards_3d_layout: pile " + std::to_string(pile) + " is not 1..4");
  }
}

int cards_3d_layout::cornerOf(int value) const {
  auto it = _corner_config.find(value);
  // 0 stands for no mark: passed on to a tile, it makes applyCorner hide a mark left over from an
  // earlier value.
  return it == _corner_config.end() ? 0 : it->second;
}

void cards_3d_layout::init(engine::Node& root, engine::Size visible_size, const table_3d_layout* table,
                           std::optional<int> player_count, std::optional<int> hand_size) {
  insertLog("init", [&] { return engine::Json::array({player_count ? engine::Json(*player_count) : engine::Json(nullptr),
                                         hand_size ? engine::Json(*hand_size) : engine::Json(nullptr)}); });
  int players = player_count.value_or(4);
  // Three players sit at the four-player layout: 3 players with a hand of 13 ask layout_folder for
  // 4 and 13.
  if (players == 3) players = 4;
  const int hand = hand_size.value_or(14);

  auto& frames = engine::SpriteFrameCache::instance();
  for (auto atlas : card_3d_frames::atlases) frames.add_sprite_frames(atlas_file(atlas));
  auto& armatures = engine::ArmatureDataManager::instance();
  armatures.remove_armature_file_info(animation_file());
  armatures.add_armature_file_info(animation_file());

  // Flights and the fade work on widgets of the table so far, so they are ended before the root is
  // replaced and the lists are cleared.
  landFlights(std::nullopt, false);
  stopFaceFade();
  _view_root = root.self();
  _view_size = visible_size;
  _corner_config.clear();
  _dark_card_value.reset();
  for (auto& l : _hand_cards) l.clear();
  for (auto& l : _heap_cards) l.clear();
  for (auto& l : _out_cards) l.clear();
  for (auto& l : _hua_cards) l.clear();
  // New lists instead of cleared ones, because a controller from an earlier init still shares the
  // old ones.
  _self_hand_cards = std::make_shared<CSelfCardsController::SelfHandList>();
  _self_heap_cards = std::make_shared<CSelfCardsController::SelfHeapList>();
  for (auto& a : _handle_ani) a.reset();
  // A pointer made on an earlier root stays there; the next one is made on this root.
  _last_out_card_indicator.reset();
  _card_imgs.clear();
  _card_mask.fill(false);

  initLayout(layout_folder(Layout3DPath, players, hand), visible_size, table);

  _self_controller = CSelfCardsController::create();
  // The controller and this object share the two own-seat lists and _logic, so the queries and
  // removals below see the own tiles without asking the controller.
  _self_controller->init(&root, visible_size, hand, _self_hand_cards, _self_heap_cards, &_logic);
  _self_controller->setDarkGangFunc(_dark_gang_func);
  _logic.init();

  // The controller lives no longer than this object, so its callbacks may hold `this`.
  auto& c = *_self_controller;
  c.setOnAnyTouchEventFunc([this](engine::Widget* sender, engine::TouchEventType type) {
    // The callback member is read when the touch happens, not copied here, so a handler registered
    // after init is reached as well.
    if (_any_touch_func) _any_touch_func(sender, type);
  });
  c.setSelectedIndexFunc([this](int slot) {
    const CardList& own = _logic.getCards(UserIndex::down, LayoutCardsType::hand);
    // Slot 0 means that nothing is selected and clears the dark value. Slot 3 takes the value of
    // the third card in hand, and a slot past the end changes nothing.
    if (slot == 0) {
      setDarkCardValue(std::nullopt);
    } else if (slot > 0 && static_cast<size_t>(slot) <= own.size()) {
      setDarkCardValue(own[static_cast<size_t>(slot) - 1]);
    }
  });
  c.setOnMoveCardOutFunc([this](CSelfHandCard3D* tile) { onSelfDiscard(tile, _move_card_out_func); });
  c.setOnClickCardOutFunc([this](CSelfHandCard3D* tile) { onSelfDiscard(tile, _click_card_out_func); });
  c.setOnClickCardFunc([this](CSelfHandCard3D* tile) {
    if (_click_card_func && tile) _click_card_func(tile->getCardValue());
  });
  c.setOnInsertHandCardFinishFunc([] {});
  // A finder registered before init is passed on here; one registered later reaches the controller
  // through setFindCardInHandPositionFunc.
  if (_find_card_in_hand_position_func) {
    c.setFindCardInHandPositionFunc(
        [this](CardList& cards, int value) { return _find_card_in_hand_position_func(cards, value); });
  }

  _logic.setSortCardsFunc([this](CardList& cards) -> std::optional<CardList> {
    if (!_sort_cards_func) return std::nullopt;
    return _sort_cards_func(cards);
  });

  _handle_select = CHandleSelect3D::create(visible_size);
  _handle_select->set_position(0, 0);
  root.add_child(_handle_select, LayoutZOrder::HandleSelect);
  // The bar is a child of the root and can outlive this object, so its callback takes the weak
  // handle instead of `this`. A click that comes too late fails at lock() and is dropped.
  _handle_select->setOnResultFunc([alive = std::weak_ptr(_alive)](const HandleResult& result) {
    auto self = alive.lock();
    if (self && (*self)->_handle_clicked_func) (*self)->_handle_clicked_func(result);
  });
}

void cards_3d_layout::initLayout(const std::string& folder, engine::Size visible_size, const table_3d_layout* table) {
  const double w = visible_size.width, h = visible_size.height;
  // Without a table the edges are taken as half the width to either side of 0: a width of 1280
  // gives -640 and 640.
  _layout.initLayout(folder, w, table ? table->leftTableX() : -w / 2, table ? table->rightTableX() : w / 2);
  // Sets how far the left and right seats' animations stand from the screen edge. A size of 1920
  // by 1080 is not wider than 17:9, so side is 240 and the two spots are at x 240 and 1680, both
  // at y 690.
  const double side = engine::is_wider_than(w, h, 17, 9) ? 300 : 240;
  _handle_ani_pos[UserIndex::left] = {side, h / 2 + 150};
  // The height is the divisor, so a height of 0 gives y 0. For 1280 by 720 the result is 125 *
  // 2080 / 720, about 361.
  _handle_ani_pos[UserIndex::down] = {w / 2, h > 0 ? 125 * (w + 800) / h : 0};
  _handle_ani_pos[UserIndex::right] = {w - side, h / 2 + 150};
  _handle_ani_pos[UserIndex::up] = {w / 2, h - 100};
}

void cards_3d_layout::reset() {
  insertLog("reset");
  // Discards in the air are landed before anything is hidden, so that no flight goes on with a
  // tile of the finished round.
  landFlights(std::nullopt, false);
  for (int seat = UserIndex::left; seat <= UserIndex::up; ++seat) {
    for (auto& w : _hand_cards[seat]) if (w) w->hideCard();
    for (auto& w : _heap_cards[seat]) if (w) w->hideCards();
    for (auto& w : _out_cards[seat]) if (w) w->hideCard();
    for (auto& w : _hua_cards[seat]) if (w) w->hideCard();
  }
  // The own hand and melds are kept in the shared lists and not in the per-seat arrays, so the
  // loop above does not reach them.
  for (auto& w : *_self_hand_cards) if (w) w->hideCard();
  for (auto& w : *_self_heap_cards) if (w) w->hideCards();
  _logic.reset();
  // The controller and the pointer may both be null here, since the controller is made by init and
  // the pointer is cleared by it.
  if (_self_controller) _self_controller->reset();
  _corner_config.clear();
  if (_last_out_card_indicator) _last_out_card_indicator->hidePoint();
}

void cards_3d_layout::destroy() {
  insertLog("destroy");
  landFlights(std::nullopt, false);
  for (int seat = UserIndex::left; seat <= UserIndex::up; ++seat) {
    for (auto& w : _hand_cards[seat]) if (w) w->destroy();
    for (auto& w : _heap_cards[seat]) if (w) w->destroy();
    for (auto& w : _out_cards[seat]) if (w) w->destroy();
    for (auto& w : _hua_cards[seat]) if (w) w->destroy();
    _hand_cards[seat].clear();
    _heap_cards[seat].clear();
    _out_cards[seat].clear();
    _hua_cards[seat].clear();
  }
  for (auto& w : *_self_hand_cards) if (w) w->destroy();
  for (auto& w : *_self_heap_cards) if (w) w->destroy();
  // The controller keeps the lists it was given; this object starts afresh.
  _self_hand_cards = std::make_shared<CSelfCardsController::SelfHandList>();
  _self_heap_cards = std::make_shared<CSelfCardsController::SelfHeapList>();
  stopFaceFade();
  _logic.destroy();
  auto& frames = engine::SpriteFrameCache::instance();
  // Takes back the atlases and the animation file that init loaded. Another init has to load them
  // again before the table can be drawn.
  for (auto atlas : card_3d_frames::atlases) frames.remove_sprite_frames_from_file(atlas_file(atlas));
  engine::ArmatureDataManager::instance().remove_armature_file_info(animation_file());
}

// ---- pile setters ----

void cards_3d_layout::setHandCards(int seat, const std::optional<CardList>& cards, std::optional<int> show_count) {
  insertLog("setHandCards", [&] { return engine::Json::array({seat, optional_json(cards),
                                                 show_count ? engine::Json(*show_count) : engine::Json(nullptr)}); });
  checkSeat(seat);
  // No list means that the stored hand is drawn again, perhaps with another shown count; an empty
  // list empties the hand.
  if (cards) _logic.setCards(seat, LayoutCardsType::hand, CardList(*cards));
  refreshLayout(seat, LayoutCardsType::hand, show_count);
}

void cards_3d_layout::setOutCards(int seat, const CardList& cards) {
  insertLog("setOutCards", [&] { return engine::Json::array({seat, values_json(cards)}); });
  checkSeat(seat);
  _logic.setCards(seat, LayoutCardsType::out, CardList(cards));
  refreshLayout(seat, LayoutCardsType::out);
}

void cards_3d_layout::setHeapCards(int seat, const std::vector<HeapDescription>& heaps) {
  insertLog("setHeapCards", [&] {
    engine::Json args = engine::Json::array();
    for (const auto& h : heaps) args.push_back({{"_type", h._type}, {"_value", h._value}, {"_from", h._from}});
    return engine::Json::array({seat, args});
  });
  checkSeat(seat);
  HeapList list;
  list.reserve(heaps.size());
  for (const auto& h : heaps) list.push_back(HeapEntry{h._type, h._value, h._from});
  _logic.setHeaps(seat, std::move(list));
  refreshLayout(seat, LayoutCardsType::heap);
}

void cards_3d_layout::setHuaCards(int seat, const CardList& cards) {
  insertLog("setHuaCards", [&] { return engine::Json::array({seat, values_json(cards)}); });
  checkSeat(seat);
  _logic.setCards(seat, LayoutCardsType::hua, CardList(cards));
  refreshLayout(seat, LayoutCardsType::hua);
}

CardPositionInfo cards_3d_layout::getLastHandCardInfo(int seat) {
  insertLog("getLastHandCardInfo", [&] { return engine::Json::array({seat}); });
  checkSeat(seat);
  const CardPositionInfo none{NoPoint, NoPoint, 0};
  const int n = _logic.getCardsLength(seat, LayoutCardsType::hand);
  if (n == 0) return none;
  CTiledCard3DPtr tile = at(_out_cards[seat], n);
  if (!tile) {
    const auto info = _layout.getLayoutInfo(seat, "out", "items", n);
    if (!is_entry_for(info.entry, n)) return none;
    tile = CTiledCard3D::create(info.entry->tile, info.x, info.y, info.zorder);
    root()->add_child(tile, tile->local_z_order());
    put(_out_cards[seat], n, tile);
    tile->hideCard();
  }
  const engine::Vec2 p = tile->position() + tile->faceOffset();
  return {p.x, p.y, n};
}

engine::Button* cards_3d_layout::getHandleSelectButton(int index) const {
  return _handle_select ? _handle_select->getButton(index) : nullptr;
}

// ---- callbacks ----

void cards_3d_layout::setSortCardsFunc(SortCardsFunc func) {
  insertLog("setSortCardsFunc");
  // An empty function is ignored, so a callback can be replaced but not taken away. The other
  // callback setters below keep the same rule.
  if (func) _sort_cards_func = std::move(func);
}
void cards_3d_layout::setOutCardEndFunc(OutCardEndFunc func) {
  insertLog("setOutCardEndFunc");
  if (func) _out_card_end_func = std::move(func);
}
void cards_3d_layout::setOnConfigDarkGangFunc(DarkGangFunc func) {
  insertLog("setOnConfigDarkGangFunc");
  // The meld piles share this slot, so a later registration reaches the piles already made.
  if (func) *_dark_gang_func = std::move(func);
}
void cards_3d_layout::setOnAnyTouchEventFunc(AnyTouchEventFunc func) {
  insertLog("setOnAnyTouchEventFunc");
  if (func) _any_touch_func = std::move(func);
}
void cards_3d_layout::setMoveCardOutFunc(CardValueFunc func) {
  insertLog("setMoveCardOutFunc");
  if (func) _move_card_out_func = std::move(func);
}
void cards_3d_layout::setClickCardOutFunc(CardValueFunc func) {
  insertLog("setClickCardOutFunc");
  if (func) _click_card_out_func = std::move(func);
}
void cards_3d_layout::setClickCardFunc(CardValueFunc func) {
  insertLog("setClickCardFunc");
  if (func) _click_card_func = std::move(func);
}
void cards_3d_layout::setFindCardInHandPositionFunc(FindCardInHandPositionFunc func) {
  if (!func) return;
  _find_card_in_hand_position_func = std::move(func);
  // Before init there is no controller; the function stored above is then handed over by init.
  if (_self_controller) {
    _self_controller->setFindCardInHandPositionFunc(
        [this](CardList& cards, int value) { return _find_card_in_hand_position_func(cards, value); });
  }
}
void cards_3d_layout::setHandleClickedFunc(HandleClickedFunc func) {
  insertLog("setHandleClickedFunc");
  if (func) _handle_clicked_func = std::move(func);
}

void cards_3d_layout::onSelfDiscard(CSelfHandCard3D* tile, const CardValueFunc& after) {
  if (!tile) return;
  // outCard hides the tile, which clears its value: read it first.
  const int value = tile->getCardValue();
  // The slot and the touch point are read before outCard as well, while the tile is still as the
  // player left it.
  const int slot = _self_controller->FindCardIndex(tile);
  const std::optional<engine::Vec2> start = tile->touchPos();
  // An index of 0 or less is no position in the hand and is passed on as no slot.
  outCard(UserIndex::down, value, start, slot > 0 ? std::optional<int>(slot) : std::nullopt);
  // The client's callback runs last, when outCard has returned, and gets the value saved above
  // because the tile no longer holds it.
  if (after) after(value);
}

// ---- own-hand operations ----

void cards_3d_layout::setHandCardsCanTouch(bool flag, const std::optional<SlotList>& slots) {
  insertLog("setHandCardsCanTouch", [&] { return engine::Json::array({flag, optional_json(slots)}); });
  // The controller is used without a null test here and in the own-hand calls that follow, so init
  // must have run before any of them.
  _self_controller->setHandCardsCanTouch(flag, slots);
}
void cards_3d_layout::setHandCardsCanTouchByValue(bool flag, const std::optional<CardList>& values) {
  insertLog("setHandCardsCanTouchByValue", [&] { return engine::Json::array({flag, optional_json(values)}); });
  _self_controller->setHandCardsCanTouchByValue(flag, values);
}
void cards_3d_layout::setHandCardsCanOut(bool flag, const std::optional<SlotList>& slots) {
  insertLog("setHandCardsCanOut", [&] { return engine::Json::array({flag, optional_json(slots)}); });
  _self_controller->setHandCardsCanOut(flag, slots);
}
void cards_3d_layout::setHandCardsCanOutByValue(bool flag, const std::optional<CardList>& values) {
  insertLog("setHandCardsCanOutByValue", [&] { return engine::Json::array({flag, optional_json(values)}); });
  _self_controller->setHandCardsCanOutByValue(flag, values);
}
void cards_3d_layout::setHandCardsDark(bool flag, const std::optional<SlotList>& slots) {
  insertLog("setHandCardsDark", [&] { return engine::Json::array({flag, optional_json(slots)}); });
  _self_controller->setHandCardsDark(flag, slots);
}
void cards_3d_layout::setHandCardsDarkByValue(bool flag, const std::optional<CardList>& values) {
  insertLog("setHandCardsDarkByValue", [&] { return engine::Json::array({flag, optional_json(values)}); });
  _self_controller->setHandCardsDarkByValue(flag, values);
}
void cards_3d_layout::setHandCardsTing(const std::optional<SlotList>& slots) {
  insertLog("setHandCardsTing", [&] { return engine::Json::array({optional_json(slots)}); });
  _self_controller->setHandCardsTing(slots);
}
void cards_3d_layout::setHandCardsTingByValue(const std::optional<CardList>& values) {
  insertLog("setHandCardsTingByValue", [&] { return engine::Json::array({optional_json(values)}); });
  _self_controller->setHandCardsTingByValue(values);
}
void cards_3d_layout::setHandCardsTingDaByValue(const std::optional<CardList>& values) {
  insertLog("setHandCardsTingDaByValue", [&] { return engine::Json::array({optional_json(values)}); });
  _self_controller->setHandCardsTingDaByValue(values);
}
void cards_3d_layout::setHandCardsTingDuoByValue(const std::optional<CardList>& values) {
  insertLog("setHandCardsTingDuoByValue", [&] { return engine::Json::array({optional_json(values)}); });
  _self_controller->setHandCardsTingDuoByValue(values);
}
void cards_3d_layout::setLayIndex(int slot) { _self_controller->setLayIndex(slot); }

void cards_3d_layout::setSelectType(int mode) {
  // The selection is cleared while the old mode still holds, so tiles picked under one mode are
  // not carried into the next.
  unselectAllHandCards();
  _self_controller->setSelectType(mode);
}

void cards_3d_layout::setSelfHandJump(int slot, double duration, double height, int jumps, bool lock, bool unlock) {
  _self_controller->setSelfHandJump(slot, duration, height, jumps, lock, unlock);
}

CardList cards_3d_layout::getSelectTable() const { return _self_controller->getSelectedTable(); }
cards_3d_layout::SlotList cards_3d_layout::getSelectIndexTable() const {
  return _self_controller->getSelectIndexTable();
}

void cards_3d_layout::selectMoveHandCards(SlotList& slots) {
  // The single selected slot is cleared before the new list is set, and the redraw comes last so
  // that both changes show together.
  _self_controller->setSelectedIndex(0);
  _self_controller->setSelectedTable(slots);
  _self_controller->refreshHandCards();
}

void cards_3d_layout::selectMoveHandCardsWithValue(CardList& values) {
  _self_controller->setSelectedIndex(0);
  _self_controller->setSelectedValue(values);
  _self_controller->refreshHandCards();
}

void cards_3d_layout::unselectAllHandCards() {
  // selectMoveHandCards takes a reference it may write to, so the empty list needs a variable of
  // its own.
  SlotList none;
  selectMoveHandCards(none);
}

// ---- redraw ----

void cards_3d_layout::refreshSelfCards(int pile, std::optional<int> show_count) {
  if (pile == LayoutCardsType::hand) {
    const CardList& hand = _logic.getCards(UserIndex::down, LayoutCardsType::hand);
    const int n = static_cast<int>(hand.size());
    // A count is held within the hand: with 14 cards, 20 becomes 14 and -1 becomes 0. Without a
    // count the whole hand is passed on.
    _self_controller->setHandCards(hand, show_count ? std::clamp(*show_count, 0, n) : n);
  } else if (pile == LayoutCardsType::heap) {
    _self_controller->setHeapCards(_logic.getHeaps(UserIndex::down));
  }
}

void cards_3d_layout::laySelfHandCards(bool laid) { _self_controller->layHandCards(laid); }

CSelfHandCard3DPtr cards_3d_layout::getNewHandCard(bool laid) const {
  // The tile made here joins no list and has no parent, so the caller has to keep it and add it to
  // a node. Before init there is no controller to ask, and it is made without layout information.
  auto tile = CSelfHandCard3D::create(_self_controller ? std::optional(_self_controller->makeHandCardLayoutInfo(1, laid))
                                                       : std::nullopt);
  // Replaces the place taken from the layout of slot 1, leaving the caller to position the tile.
  tile->set_position(0, 0);
  return tile;
}

void cards_3d_layout::refreshLayout(int seat, int pile, std::optional<int> show_count) {
  checkSeat(seat);
  checkPile(pile);
  // Only the hand and melds of the own seat belong to the controller. Its discards and flowers are
  // drawn below like those of the other seats.
  if (isSelfIndex(seat) && (pile == LayoutCardsType::hand || pile == LayoutCardsType::heap)) {
    refreshSelfCards(pile, show_count);
    return;
  }
  switch (pile) {
    case LayoutCardsType::hand: redrawOtherHand(seat, show_count); break;
    case LayoutCardsType::out: redrawOut(seat); break;
    case LayoutCardsType::heap: redrawHeap(seat); break;
    // checkPile has let through only 1 to 4, so the flower pile is what remains.
    default: redrawHua(seat); break;
  }
}

void cards_3d_layout::redrawOtherHand(int seat, std::optional<int> show_count) {
  const CardList& hand = _logic.getCards(seat, LayoutCardsType::hand);
  const int c = static_cast<int>(hand.size());
  // A shown count beyond the hand would name tiles that do not exist.
  const int s = show_count && *show_count != 0 ? std::clamp(*show_count, 0, c) : c;
  // The list is chosen by the full hand size and not by the shown count, so a partly shown hand
  // stands where its tiles belong in the whole one.
  const std::string list(_layout.handListName(c));
  for (int p = 1; p <= s; ++p) addHandCard(seat, list, hand[static_cast<size_t>(p) - 1], p);
  hide_beyond(_hand_cards[seat], s, [](CHandCard3D& w) { w.hideCard(); });
}

void cards_3d_layout::redrawOut(int seat) {
  const CardList& out = _logic.getCards(seat, LayoutCardsType::out);
  const int n = static_cast<int>(out.size());
  // A redraw puts each tile in its place; a tile in the air keeps flying from where it is.
  const auto flying = keepFlights(seat);
  for (int p = 1; p <= n; ++p) addOutCard(seat, out[static_cast<size_t>(p) - 1], p);
  hide_beyond(_out_cards[seat], n, [](CTiledCard3D& w) { w.hideCard(); });
  resumeFlights(flying, n);
}

void cards_3d_layout::redrawHeap(int seat) {
  const HeapList& heaps = _logic.getHeaps(seat);
  const int n = static_cast<int>(heaps.size());
  for (int i = 1; i <= n; ++i) {
    const HeapEntry& h = heaps[static_cast<size_t>(i) - 1];
    addHeapCard(seat, h.from, h.type, h.value, i);
  }
  hide_beyond(_heap_cards[seat], n, [](CHandledCards3D& w) { w.hideCards(); });
}

void cards_3d_layout::redrawHua(int seat) {
  const CardList& hua = _logic.getCards(seat, LayoutCardsType::hua);
  int shown = 0;
  if (LayoutConfig().tile_hua_card) {
    // Each distinct flower once, in the order of its first appearance, with a count mark.
    std::vector<std::pair<int, int>> groups;
    for (int v : hua) {
      // A linear search over a vector keeps the groups in order of first appearance, which a map
      // sorted by value would lose.
      auto it = std::find_if(groups.begin(), groups.end(), [v](const auto& g) { return g.first == v; });
      if (it == groups.end()) {
        groups.emplace_back(v, 1);
      } else {
        ++it->second;
      }
    }
    for (const auto& [value, copies] : groups) {
      // Two copies give mark 4, three give 5, four or more give 6, and a single flower has none.
      // Flowers 51, 53, 51 become the groups (51, 2) and (53, 1): the first tile shows 51 with
      // mark 4, the second 53 without a mark.
      const int k = std::clamp(copies, 1, 4);
      addHuaCard(seat, value, ++shown, k > 1 ? k + 2 : 0);
    }
  } else {
    for (int v : hua) addHuaCard(seat, v, ++shown, cornerOf(v));
  }
  // The limit is the number of tiles drawn and not the pile's size. Three flowers in two groups
  // leave the third widget to be hidden.
  hide_beyond(_hua_cards[seat], shown, [](CTiledCard3D& w) { w.hideCard(); });
}

// ---- one widget of a pile ----

void cards_3d_layout::addHandCard(int seat, std::string_view list, int value, std::optional<int> position) {
  checkSeat(seat);
  // The own hand is drawn by the controller, so a call for the own seat does nothing here.
  if (isSelfIndex(seat)) return;
  auto& widgets = _hand_cards[seat];
  const int p = position.value_or(static_cast<int>(widgets.size()) + 1);
  if (p < 1) return;
  // A tile without a value is placed by the "wall" layout, one with a value by the "show" layout,
  // so a hand that is revealed takes new places.
  const auto info = _layout.getLayoutInfo(seat, value == InvalidValue ? "wall" : "show", list, p);
  CHandCard3DPtr tile = at(widgets, p);
  if (!info.entry) {
    // No place for this tile in the list: it is not drawn.
    if (tile) tile->hideCard();
    return;
  }
  if (!tile) {
    tile = CHandCard3D::create();
    root()->add_child(tile);
    put(widgets, p, tile);
  }
  // Runs at each draw, because the same widget can change between the wall and show layouts and
  // between the lists for different hand sizes. Discards, flowers and melds are laid out only when
  // they are made.
  tile->init(info.entry->tile, info.x, info.y, info.zorder);
  tile->showCard(value, cornerOf(value), false);
  // The seat's mask is put on again after each draw for as long as _card_mask is set.
  if (_card_mask[seat]) tile->showMask();
}

void cards_3d_layout::addOutCard(int seat, int value, std::optional<int> position) {
  checkSeat(seat);
  auto& widgets = _out_cards[seat];
  // Without a position the card goes behind the last visible tile, not to the end of the list.
  // With ten widgets of which seven show, it takes position 8 and reuses the hidden widget there.
  const int p = position ? *position : last_visible_position(widgets) + 1;
  if (p < 1) return;
  CTiledCard3D* tile = at(widgets, p).get();
  if (!tile) {
    const auto info = _layout.getLayoutInfo(seat, "out", "items", p);
    // A position for which the layout has no fitting entry is left undrawn, and the list stays as
    // it was.
    if (!is_entry_for(info.entry, p)) return;
    CTiledCard3DPtr made = CTiledCard3D::create(info.entry->tile, info.x, info.y, info.zorder);
    root()->add_child(made, made->local_z_order());
    tile = made.get();
    // The list takes over the shared pointer, so the raw pointer kept above stays valid for
    // showCard.
    put(widgets, p, std::move(made));
  }
  tile->showCard(value, cornerOf(value), isDark(value));
}

void cards_3d_layout::addHeapCard(int seat, std::optional<int> giver, int handle_type, int value,
                                  std::optional<int> position) {
  checkSeat(seat);
  if (isSelfIndex(seat)) {
    // Own melds go to the controller, which fills the shared list; giver and position are passed
    // on as they came, absent or not.
    _self_controller->addHeapCard(giver, handle_type, value, position);
    return;
  }
  auto& widgets = _heap_cards[seat];
  const int p = position.value_or(static_cast<int>(widgets.size()) + 1);
  if (p < 1) return;
  CHandledCards3DPtr meld = at(widgets, p);
  if (!meld) {
    const auto info = _layout.getLayoutInfo(seat, "heap", "items", p);
    if (!is_entry_for(info.entry, p)) return;
    if (!info.entry->meld) return;
    meld = CHandledCards3D::create(*info.entry->meld, info.x, info.y, info.zorder);
    meld->setDarkGangFunc(_dark_gang_func);
    meld->addTo(*root());
    put(widgets, p, meld);
  }
  // Runs for a meld that exists already too, so one that changes from b_peng to a_gang is drawn on
  // the same widget. The data has to be set before showCards, which is given only the corner marks
  // and the dark value.
  meld->setHandledData(giver, handle_type, value);
  meld->showCards(_corner_config, _dark_card_value);
}

void cards_3d_layout::addHuaCard(int seat, int value, std::optional<int> position, int corner) {
  checkSeat(seat);
  auto& widgets = _hua_cards[seat];
  const int p = position.value_or(static_cast<int>(widgets.size()) + 1);
  if (p < 1) return;
  CTiledCard3D* tile = at(widgets, p).get();
  if (!tile) {
    const auto info = _layout.getLayoutInfo(seat, "hua", "items", p);
    if (!is_entry_for(info.entry, p)) return;
    CTiledCard3DPtr made = CTiledCard3D::create(info.entry->tile, info.x, info.y, info.zorder);
    root()->add_child(made, made->local_z_order());
    tile = made.get();
    put(widgets, p, std::move(made));
  }
  // The corner mark comes from the caller because in stacked mode it counts copies, while the mask
  // still follows the flower's value.
  tile->showCard(value, corner, isDark(value));
}

void cards_3d_layout::removeHandCard(int seat, std::optional<int> position) {
  // Removals ignore a bad seat, where the adding functions throw. They hide only the widget and
  // leave _logic as it is, so the next redraw of the pile shows the card again if it is still
  // stored there.
  if (!is_user_index(seat)) return;
  if (isSelfIndex(seat)) {
    const auto& widgets = *_self_hand_cards;
    if (auto tile = at(widgets, position ? *position : last_visible_position(widgets))) tile->hideCard();
    return;
  }
  const auto& widgets = _hand_cards[seat];
  if (auto tile = at(widgets, position ? *position : last_visible_position(widgets))) tile->hideCard();
}

void cards_3d_layout::removeOutCard(int seat, std::optional<int> position) {
  if (!is_user_index(seat)) return;
  const auto& widgets = _out_cards[seat];
  if (auto tile = at(widgets, position ? *position : last_visible_position(widgets))) tile->hideCard();
}

void cards_3d_layout::removeHeapCard(int seat, std::optional<int> position) {
  if (!is_user_index(seat)) return;
  const auto& widgets = isSelfIndex(seat) ? *_self_heap_cards : _heap_cards[seat];
  if (auto meld = at(widgets, position.value_or(static_cast<int>(widgets.size())))) meld->hideCards();
}

void cards_3d_layout::removeHuaCard(int seat, std::optional<int> position) {
  if (!is_user_index(seat)) return;
  const auto& widgets = _hua_cards[seat];
  if (auto tile = at(widgets, position.value_or(static_cast<int>(widgets.size())))) tile->hideCard();
}

// ---- position queries ----

std::optional<CardPositionInfo> cards_3d_layout::getLastVisibleCardInfo(int seat, int pile) const {
  checkSeat(seat);
  checkPile(pile);
  // The stored number of cards bounds the search, so a widget beyond it is not reported even if it
  // still shows.
  const int n = _logic.getCardsLength(seat, pile);
  auto visible = [](const auto& w) { return w.is_visible(); };
  auto place = [](const auto& w) { return w.position(); };
  switch (pile) {
    case LayoutCardsType::hand:
      if (isSelfIndex(seat)) return last_visible(*_self_hand_cards, n, visible, place);
      return last_visible(_hand_cards[seat], n, visible, place);
    case LayoutCardsType::heap: {
      // A meld stands where its middle tile stands.
      auto middle = [](const CHandledCards3D& m) { return m.tiles()[1] ? m.tiles()[1]->position() : engine::Vec2{}; };
      if (isSelfIndex(seat)) return last_visible(*_self_heap_cards, n, meld_visible, middle);
      return last_visible(_heap_cards[seat], n, meld_visible, middle);
    }
    case LayoutCardsType::out:
      // A discard is reported at the place of its face, while hand tiles and flowers are reported
      // at the position of the tile itself.
      return last_visible(_out_cards[seat], n, visible,
                          [](const CTiledCard3D& t) { return t.position() + t.faceOffset(); });
    default:
      return last_visible(_hua_cards[seat], n, visible, place);
  }
}

std::optional<CardPositionInfo> cards_3d_layout::getLastVisibleCardInfoEX(int seat, int pile, int value) const {
  checkSeat(seat);
  checkPile(pile);
  // Only discards and flowers can be searched by value; a hand or meld pile gives no result
  // instead of an error.
  if (pile != LayoutCardsType::out && pile != LayoutCardsType::hua) return std::nullopt;
  const int n = _logic.getCardsLength(seat, pile);
  auto matches = [value](const CTiledCard3D& t) { return t.is_visible() && t.getCardValue() == value; };
  if (pile == LayoutCardsType::out) {
    return last_visible(_out_cards[seat], n, matches, [](const CTiledCard3D& t) {
      const engine::Size body = t.content_size();
      // Taking off half the body cancels the half that faceOffset added, which leaves the tile's
      // position plus the entry's face x and y. A tile at (300, 200) with a face at x -30 and y
      // -40 gives (270, 160).
      return t.position() + t.faceOffset() - engine::Vec2{body.width / 2, body.height / 2};
    });
  }
  return last_visible(_hua_cards[seat], n, matches, [](const CTiledCard3D& t) { return t.position(); });
}

// ---- for looking at the table ----

engine::Armature* cards_3d_layout::handleAni(int seat) const {
  // Null for a bad seat and also for a seat that has no animation at the moment, so callers have
  // to test the result.
  return is_user_index(seat) ? _handle_ani[seat].get() : nullptr;
}

engine::Vec2 cards_3d_layout::handleAniPosition(int seat) const {
  checkSeat(seat);
  return _handle_ani_pos[seat];
}

const std::vector<CHandCard3DPtr>& cards_3d_layout::handWidgets(int seat) const {
  checkSeat(seat);
  // addHandCard puts nothing here for the own seat, whose tiles are in _self_hand_cards.
  return _hand_cards[seat];
}
const std::vector<CTiledCard3DPtr>& cards_3d_layout::outWidgets(int seat) const {
  checkSeat(seat);
  return _out_cards[seat];
}
const std::vector<CTiledCard3DPtr>& cards_3d_layout::huaWidgets(int seat) const {
  checkSeat(seat);
  return _hua_cards[seat];
}
const std::vector<CHandledCards3DPtr>& cards_3d_layout::heapWidgets(int seat) const {
  checkSeat(seat);
  // Own melds come from the list shared with the controller. The reference lasts only until init
  // or destroy puts a new list in its place.
  return isSelfIndex(seat) ? *_self_heap_cards : _heap_cards[seat];
}

}  // namespace client
