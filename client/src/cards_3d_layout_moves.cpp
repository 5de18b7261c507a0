// The layout object's moves: draws, discards with their flight, flower replacement and claims;
// the table's grey mask and corner marks, the last-discard pointer, the claim bar, the claim
// animations with their face fade, and the call log.
#include <algorithm>
#include <exception>
#include <sstream>

#include "engine/actions.h"
#include "engine/callback.h"
#include "engine/error.h"
#include "engine/log.h"
#include "client/src/cards_3d_layout.h"

namespace client {

namespace {

constexpr const char* kFaceFadeKey = "cards_3d_layout.face_fade";

}  // namespace

// One discard in the air. The flight's action owns it; when the action ends early (stopped, its
// tile removed, the director reset) the flight goes with it and gives the message hold back, so
// the host's delivery is never left held.
struct cards_3d_layout::flight {
  cards_3d_layout* owner = nullptr;  // cleared when the owner lands it or goes
  int seat = 0;
  std::weak_ptr<CTiledCard3D> tile;
  std::weak_ptr<engine::Action> action;
  int zorder = 0;
  engine::Vec2 place;      // the tile's own position
  engine::Vec2 end_point;  // the face's point, reported to the end callback
  std::function<void()> restore;  // gives the message hold back
  bool done = false;

  ~flight() {
    if (done) return;
    done = true;
    restoreTile();
    if (restore) engine::call_guarded(restore);
  }

  void restoreTile() {
    if (auto t = tile.lock()) {
      if (auto a = action.lock()) t->stop_action(a);
      t->set_local_z_order(zorder);
      t->set_position(place);
    }
  }

  // Lands the tile: its order back, the end callback when `report`, then the hold released.
  void land(bool report) {
    if (done) return;
    done = true;
    restoreTile();
    std::exception_ptr failed;
    if (report && owner && owner->_out_card_end_func) {
      try {
        owner->_out_card_end_func(seat, end_point);
      } catch (...) {
        failed = std::current_exception();
      }
    }
    if (restore) restore();
    if (failed) std::rethrow_exception(failed);
  }
};

int cards_3d_layout::flightCount() const {
  int n = 0;
  for (const auto& f : _flights) {
    auto live = f.lock();
    n += live && !live->done;
  }
  return n;
}

void cards_3d_layout::landFlights(std::optional<int> seat, bool report) {
  // Landing runs callbacks, which may start or land flights: work on a copy.
  std::vector<std::shared_ptr<flight>> landing;
  for (const auto& f : _flights) {
    auto live = f.lock();
    if (live && !live->done && (!seat || live->seat == *seat)) landing.push_back(std::move(live));
  }
  std::erase_if(_flights, [](const std::weak_ptr<flight>& f) {
    auto live = f.lock();
    return !live || live->done;
  });
  std::exception_ptr failed;
  for (const auto& f : landing) {
    if (!report) f->owner = nullptr;
    try {
      f->land(report);
    } catch (...) {
      if (!failed) failed = std::current_exception();
    }
  }
  if (failed) std::rethrow_exception(failed);
}

std::vector<cards_3d_layout::kept_flight> cards_3d_layout::keepFlights(int seat) const {
  std::vector<kept_flight> kept;
  for (const auto& weak : _flights) {
    auto f = weak.lock();
    if (!f || f->done || f->seat != seat) continue;
    auto tile = f->tile.lock();
    if (!tile) continue;
    const auto& widgets = _out_cards[seat];
    auto it = std::find(widgets.begin(), widgets.end(), tile);
    if (it == widgets.end()) continue;
    kept.push_back({f, static_cast<int>(it - widgets.begin()) + 1, tile->position()});
  }
  return kept;
}

void cards_3d_layout::resumeFlights(const std::vector<kept_flight>& flying, int count) {
  for (const auto& k : flying) {
    if (k.f->done) continue;
    if (k.position <= count) {
      if (auto tile = k.f->tile.lock()) tile->set_position(k.at);
    } else {
      // The discard left the pile while in the air: nothing lands.
      k.f->owner = nullptr;
      k.f->land(false);
    }
  }
}

void cards_3d_layout::startFlight(int seat, const CTiledCard3DPtr& tile, engine::Vec2 start, engine::Vec2 end_point) {
  const engine::Vec2 place = tile->position();
  if (engine::log::enabled()) {
    engine::log::print("bezier end:x:" + engine::json::dump(place.x) + " y:" + engine::json::dump(place.y));
  }
  // Straight out towards the pile's row (up, down) or column (left, right), then into its place.
  const bool vertical = seat == UserIndex::up || seat == UserIndex::down;
  const engine::Vec2 control = vertical ? engine::Vec2{start.x, place.y} : engine::Vec2{place.x, start.y};

  if (_message_hold.pause) _message_hold.pause();
  auto f = std::make_shared<flight>();
  f->owner = this;
  f->restore = _message_hold.restore;
  f->seat = seat;
  f->tile = tile;
  f->zorder = tile->local_z_order();
  f->place = place;
  f->end_point = end_point;
  tile->set_local_z_order(LayoutZOrder::Topest);
  tile->set_position(start);
  auto action = engine::Sequence::create(
      {engine::BezierTo::create(OutCardFlightTime, engine::BezierConfig{control, control, place}),
       engine::CallFunc::create([f] { f->land(true); })});
  f->action = action;
  // Landed flights leave only an expired handle behind: dropped here, so that the list stays as
  // short as the flights in the air however long the table runs.
  std::erase_if(_flights, [](const std::weak_ptr<flight>& w) { return w.expired(); });
  _flights.push_back(f);
  tile->run_action(action);
}

void cards_3d_layout::catchCard(int seat, int value) {
  insertLog("catchCard", [&] { return engine::Json::array({seat, value}); });
  checkSeat(seat);
  _logic.catchCard(seat, value);
  refreshLayout(seat, LayoutCardsType::hand);
}

void cards_3d_layout::outCard(int seat, int value, std::optional<engine::Vec2> start, std::optional<int> own_slot) {
  insertLog("outCard", [&] { return engine::Json::array({seat, value, start ? engine::Json{{"x", start->x}, {"y", start->y}} : engine::Json(nullptr),
                                            own_slot ? engine::Json(*own_slot) : engine::Json(nullptr)}); });
  checkSeat(seat);
  std::optional<engine::Vec2> from = start;
  if (!from) {
    if (auto last = getLastVisibleCardInfo(seat, LayoutCardsType::hand)) from = engine::Vec2{last->x, last->y};
  }
  const bool insert = isSelfIndex(seat) && LayoutConfig().play_insert_card;
  if (insert) {
    const CardList& hand = _logic.getCards(seat, LayoutCardsType::hand);
    const int n = static_cast<int>(hand.size());
    int slot = own_slot.value_or(0);
    if (slot < 1 || slot > n) {
      // No usable slot given: the tile the model will remove, its last copy (else the last tile).
      auto it = std::find(hand.rbegin(), hand.rend(), value);
      slot = it == hand.rend() ? n : static_cast<int>(hand.rend() - it);
    }
    if (slot >= 1) {
      if (auto tile = at_self(slot)) tile->hideCard();
      _self_controller->insertLastCardInHandCards(slot);
    }
  }
  _logic.outCard(seat, value);
  if (!insert) refreshLayout(seat, LayoutCardsType::hand);
  refreshLayout(seat, LayoutCardsType::out);

  const auto end = getLastVisibleCardInfo(seat, LayoutCardsType::out);
  // No place for the discard in its pile (the last tile shown is an older one): nothing to fly
  // to and nothing landed.
  if (!end || end->index != _logic.getCardsLength(seat, LayoutCardsType::out)) return;
  const engine::Vec2 end_point{end->x, end->y};
  if (!from) {
    if (_out_card_end_func) _out_card_end_func(seat, end_point);
    return;
  }
  startFlight(seat, _out_cards[seat][static_cast<size_t>(end->index) - 1], *from, end_point);
}

CSelfHandCard3DPtr cards_3d_layout::at_self(int slot) const {
  const auto& widgets = *_self_hand_cards;
  if (slot < 1 || static_cast<size_t>(slot) > widgets.size()) return nullptr;
  return widgets[static_cast<size_t>(slot) - 1];
}

void cards_3d_layout::buHua(int seat, int value) {
  insertLog("buHua", [&] { return engine::Json::array({seat, value}); });
  checkSeat(seat);
  _logic.buHua(seat, value);
  _logic.sortHandCards(seat);
  refreshLayout(seat, LayoutCardsType::hand);
  refreshLayout(seat, LayoutCardsType::hua);
}

void cards_3d_layout::handle(int seat, std::optional<int> giver, int handle_type, int value) {
  insertLog("handle", [&] { return engine::Json::array({seat, giver ? engine::Json(*giver) : engine::Json(nullptr), handle_type, value}); });
  checkSeat(seat);
  if (isSelfIndex(seat) && (handle_type == HandleType::d_gang || handle_type == HandleType::a_gang)) {
    // A just-drawn tile takes its place before the kong's tiles leave.
    _logic.sortHandCards(seat);
  }
  _logic.handle(seat, giver, handle_type, value);
  refreshLayout(seat, LayoutCardsType::hand);
  refreshLayout(seat, LayoutCardsType::heap);
  if (giver && is_user_index(*giver)) refreshLayout(*giver, LayoutCardsType::out);
}

void cards_3d_layout::setDarkCardValue(std::optional<int> value) {
  insertLog("setDarkCardValue", [&] { return engine::Json::array({value ? engine::Json(*value) : engine::Json(nullptr)}); });
  if (_self_controller) _self_controller->setDarkCardValue(value);
  // Every pile is drawn with the dark value it holds: the same value again redraws nothing new (a
  // tap on the drawn tile sets the value its draw set).
  if (value == _dark_card_value) return;
  _dark_card_value = value;
  if (_dark_holds > 0) {
    _dark_redraw_due = true;
    return;
  }
  redrawForDarkValue();
}

void cards_3d_layout::redrawForDarkValue() {
  static constexpr int kOrder[] = {UserIndex::down, UserIndex::up, UserIndex::left, UserIndex::right};
  for (int pile : {LayoutCardsType::out, LayoutCardsType::heap, LayoutCardsType::hua}) {
    for (int seat : kOrder) refreshLayout(seat, pile);
  }
}

cards_3d_layout::dark_redraw_hold::dark_redraw_hold(cards_3d_layout& layout)
    : _layout(layout._alive), _unwinding(std::uncaught_exceptions()) {
  ++layout._dark_holds;
}

cards_3d_layout::dark_redraw_hold::~dark_redraw_hold() noexcept(false) {
  const auto alive = _layout.lock();
  if (!alive) return;
  cards_3d_layout& layout = **alive;
  if (--layout._dark_holds > 0 || !layout._dark_redraw_due) return;
  layout._dark_redraw_due = false;
  if (std::uncaught_exceptions() > _unwinding) {
    // Left by a failure: the piles are still drawn with the value, and that failure is the one
    // reported.
    try {
      layout.redrawForDarkValue();
    } catch (...) {
    }
    return;
  }
  layout.redrawForDarkValue();
}

void cards_3d_layout::setCornerCardValue(const std::map<int, int>& config) {
  insertLog("setCornerCardValue", [&] {
    engine::Json args = engine::Json::object();
    for (const auto& [value, mark] : config) args[std::to_string(value)] = mark;
    return engine::Json::array({args});
  });
  _corner_config = config;
  if (_self_controller) _self_controller->setCornerCardValue(_corner_config);
}

void cards_3d_layout::showLastOutCardIndicator(std::optional<int> seat) {
  if (!_last_out_card_indicator) {
    _last_out_card_indicator = CCardPoint3D::create();
    root()->add_child(_last_out_card_indicator, LayoutZOrder::LastOutCardIndicator);
  }
  if (!seat || *seat == 0) {
    _last_out_card_indicator->hidePoint();
    return;
  }
  if (auto last = getLastVisibleCardInfo(*seat, LayoutCardsType::out)) {
    _last_out_card_indicator->set_position(last->x, last->y);
    _last_out_card_indicator->showPoint();
  }
}

void cards_3d_layout::showHandleSelect(const std::vector<HandleChoice>& choices) {
  insertLog("showHandleSelect", [&] {
    engine::Json args = engine::Json::array();
    for (const auto& c : choices) args.push_back({{"type", c.type}, {"value", c.value}});
    return engine::Json::array({args});
  });
  if (!_handle_select) return;
  _handle_select->setHandleData(std::vector<HandleChoice>(choices));
  _handle_select->show();
}

void cards_3d_layout::hideHandleSelect() {
  insertLog("hideHandleSelect");
  if (_handle_select) _handle_select->hide();
}

void cards_3d_layout::showCardsMask(int seat, bool flag) {
  checkSeat(seat);
  if (isSelfIndex(seat)) return;
  _card_mask[seat] = flag;
  refreshLayout(seat, LayoutCardsType::hand);
  refreshLayout(seat, LayoutCardsType::heap);
}

// ---- claim animations ----

void cards_3d_layout::playHandleAnimation(int seat, int handle_type, std::optional<int> value) {
  insertLog("playHandleAnimation", [&] { return engine::Json::array({seat, handle_type, value ? engine::Json(*value) : engine::Json(nullptr)}); });
  checkSeat(seat);
  namespace H = HandleType;
  const int v = value.value_or(InvalidValue);
  std::vector<int> tiles;
  const char* movement = nullptr;
  double visible_for = HandleAniTime;
  switch (handle_type) {
    case H::b_peng: movement = "dh_peng", tiles = {v, v, v}; break;
    case H::b_chi_left: movement = "dh_chi", tiles = {v, v + 1, v + 2}; break;
    case H::b_chi_mid: movement = "dh_chi", tiles = {v - 1, v, v + 1}; break;
    case H::b_chi_right: movement = "dh_chi", tiles = {v - 2, v - 1, v}; break;
    case H::b_gang: movement = "dh_gang", tiles = {v, v, v, v}; break;
    case H::d_gang:
    case H::a_gang: movement = "dh_gang_an"; break;
    case H::hu: movement = "dh_hu", visible_for = HandleAniLongTime; break;
    case H::ting: movement = "dh_ting", visible_for = HandleAniLongTime; break;
    default: return;  // no animation for this kind: nothing is shown
  }
  engine::ArmaturePtr& ani = _handle_ani[seat];
  if (!ani) {
    ani = engine::Armature::create(std::string(HandleAniName));
    if (!ani) return;  // the animation file is missing; the engine has said so
    ani->set_position(_handle_ani_pos[seat]);
    root()->add_child(ani, LayoutZOrder::HandleAni);
  }
  ani->set_visible(true);
  _card_imgs.clear();
  for (size_t i = 0; i < tiles.size() && i < HandleAniBones.size(); ++i) {
    if (engine::Bone* bone = ani->get_bone(HandleAniBones[i])) _card_imgs.push_back(replayBoneCard(*bone, tiles[i], 1));
  }
  ani->animation()->play(movement);

  if (auto running = _handle_ani_action[seat].lock()) ani->stop_action(running);
  auto sequence = engine::Sequence::create(
      {engine::DelayTime::create(visible_for), engine::CallFunc::create([alive = std::weak_ptr(_alive), seat] {
        if (auto self = alive.lock()) (*self)->commonHandleAniFinished(seat);
      })});
  _handle_ani_action[seat] = sequence;
  ani->run_action(sequence);

  stopFaceFade();
  _card_fade_out_time = HandleAniTime;
  root()->schedule([this](double dt) { scheduleTimer(dt); }, kFaceFadeKey, FaceFadeInterval);
  _time_schedule = true;
}

CSelfHandCard3DPtr cards_3d_layout::replayBoneCard(engine::Bone& bone, int value, double scale) {
  auto tile = getNewHandCard(true);
  tile->set_scale(tile->scale_x() * scale, tile->scale_y() * scale);
  tile->showCard(value, cornerOf(value));
  bone.add_display(tile, 0);
  bone.change_display_with_index(0, true);
  return tile;
}

void cards_3d_layout::scheduleTimer(double dt) {
  _card_fade_out_time -= dt;
  if (_card_fade_out_time < 0) {
    stopFaceFade();
    for (const auto& tile : _card_imgs) {
      if (auto* face = tile->faceImage()) face->set_visible(false);
    }
    return;
  }
  const double share = std::clamp(_card_fade_out_time / HandleAniTime, 0.0, 1.0);
  for (const auto& tile : _card_imgs) {
    if (auto* face = tile->faceImage()) face->set_opacity(static_cast<uint8_t>(share * 255));
  }
}

void cards_3d_layout::stopFaceFade() {
  if (!_time_schedule) return;
  _time_schedule = false;
  if (auto r = _view_root.lock()) r->unschedule(kFaceFadeKey);
}

void cards_3d_layout::commonHandleAniFinished(int seat) {
  if (auto* ani = handleAni(seat)) ani->set_visible(false);
}

// ---- call log ----

bool cards_3d_layout::logging() const { return LayoutConfig().log_enable || LayoutConfig().print_enable; }

void cards_3d_layout::insertLog(std::string_view operation) {
  if (logging()) insertLog(operation, engine::Json::array());
}

void cards_3d_layout::insertLog(std::string_view operation, const engine::Json& arguments) {
  if (!logging()) return;
  const std::string entry = "cards_3d_layout:" + std::string(operation) + ":\t" + dumpTab(arguments) + "\n";
  if (LayoutConfig().print_enable) engine::log::print(entry);
  if (LayoutConfig().log_enable) _log += entry;
}

void cards_3d_layout::printLog() const {
  if (LayoutConfig().log_enable && !_log.empty()) engine::log::print(_log);
}

std::string cards_3d_layout::dumpTab(const engine::Json& record, int indent) {
  auto value_text = [&](const engine::Json& v) -> std::string {
    if (v.is_null()) return "nil";
    if (v.is_string()) return "\"" + v.get<std::string>() + "\"";
    if (v.is_object() || v.is_array()) return dumpTab(v, indent + 2);
    return engine::json::dump(v);
  };
  if (!record.is_object() && !record.is_array()) return value_text(record);
  const std::string pad(static_cast<size_t>(indent) + 2, ' ');
  std::vector<std::string> lines;
  if (record.is_array()) {
    for (size_t i = 0; i < record.size(); ++i) lines.push_back(pad + std::to_string(i + 1) + " = " + value_text(record[i]));
  } else {
    for (const auto& [key, v] : record.items()) lines.push_back(pad + key + " = " + value_text(v));
  }
  std::string out = "{\n";
  for (size_t i = 0; i < lines.size(); ++i) out += lines[i] + (i + 1 < lines.size() ? " ,\n" : "\n");
  return out + std::string(static_cast<size_t>(indent), ' ') + "}";
}

}  // namespace client
