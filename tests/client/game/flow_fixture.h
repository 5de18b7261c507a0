#pragma once
// A table of four in the middle of its life: everybody seated (the own player at chair 2), the
// room settings and the seat map in, and helpers that deal a hand and touch the own tiles. With
// the seat map [0, 1, 2, 3] chair c shows at view c + 1: chair 0 opposite (up), chair 1 previous
// (right), chair 2 own (down), chair 3 next (left).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/src/frame_tools.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/card_layer.h"
#include "engine/sound.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {

class FlowTest : public GameTest {
 protected:
  // The players enter as each test says.
  FlowTest() { players_enter = false; }

  static Json default_config() {
    return Json{{"base_gold", 100}, {"consume", 20}, {"ready", 15}, {"lock_time", 8}, {"max_win", 100000},
                {"ting_da", 3},     {"ting_duo", 4}, {"ws_day", 0},  {"ws_start", 9},    {"ws_end", 23},
                {"ws_max", 3}};
  }

  // Everybody enters, the own player first, then the room settings and the seat map.
  void seat_table(const Json& config = default_config()) {
    for (int chair : {2, 0, 1, 3}) h->user_enter(chair);
    h->pump();
    message(MessageType::SUB_S_GAME_CONFIG, config);
    message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 1, 2, 3}}, {"canChange", 0}});
  }

  // A hand starts with chair 0 as banker: the own tiles shown at once, 13 backs for the others.
  void deal(const CardList& own, int gold = 0) {
    message(MessageType::SUB_S_GAME_START, Json::object());
    message(MessageType::SUB_S_BANKER, Json{{"banker_id", 0}, {"bool_action", false}});
    message(MessageType::SUB_S_HAND_CARDS,
            Json{{"cards", own}, {"card_count", own.size()}, {"bool_ani", false}});
    for (int chair : {0, 1, 3}) {
      message(MessageType::SUB_S_HAND_CARDS_COUNT, Json{{"chair", chair}, {"card_count", 13}, {"bool_ani", false}});
    }
    if (gold != 0) message(MessageType::SUB_S_CAISHEN_CARD, Json{{"caishen", gold}, {"kaijin", false}});
  }

  // The own turn: a drawn tile and the power to discard.
  void own_turn(int drawn) {
    message(MessageType::SUB_S_A_HAND_CARDS, Json{{"card_chair", self_chair}, {"card", drawn}});
    game_layer::update_button_power(BUTTON_OUTCARD, BUTTON_OUTCARD);
  }

  // The centre of the own tile at a hand slot (1 the leftmost), in screen points.
  std::optional<engine::Vec2> tile_centre(int slot) const {
    const auto& tiles = get_cards_3d_layout().selfHandWidgets();
    if (slot < 1 || static_cast<size_t>(slot) > tiles.size()) return std::nullopt;
    const auto& tile = tiles[static_cast<size_t>(slot) - 1];
    if (!tile || !tile->is_visible()) return std::nullopt;
    const engine::Rect box = tile->world_bounding_box();
    return engine::Vec2{box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  }
  // The slot that shows a value now, 0 when none does.
  int slot_of(int value) const {
    const auto& tiles = get_cards_3d_layout().selfHandWidgets();
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i] && tiles[i]->is_visible() && tiles[i]->getCardValue() == value) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  // Two taps on the tile: select, then discard.
  void tap_discard(int value) {
    const int slot = slot_of(value);
    ASSERT_NE(slot, 0) << "no own tile " << value;
    auto at = tile_centre(slot);
    h->tap(at->x, at->y);
    h->pump();
    at = tile_centre(slot);
    h->tap(at->x, at->y);
    h->pump();
  }
  // A drag from the tile up into the table.
  void drag_discard(int value) {
    const int slot = slot_of(value);
    ASSERT_NE(slot, 0) << "no own tile " << value;
    auto at = tile_centre(slot);
    h->drag(at->x, at->y, at->x, at->y + 250);
    h->pump();
  }

  card_layer& cards_overlay() { return *state().card_layer; }
  cards_3d_layout& layout() { return get_cards_3d_layout(); }
  // The model's list of a pile at a UserIndex.
  CardList pile(int position, int kind) { return layout().getLogic().getCards(position, kind); }

  size_t host_calls(const char* name) const { return h->log().count(name); }
  // Errors the client reported (each goes to the host's online log).
  size_t reported_errors() const { return h->log().count("write_online_logs"); }

  // Sound files played as effects since the last `clear_sounds`, without the folder.
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (const auto& e : engine::SoundEngine::instance().events()) {
      if (e.kind != engine::SoundEvent::Kind::play_effect) continue;
      const auto at = e.name.find("resources/sound/");
      out.push_back(at == std::string::npos ? e.name : e.name.substr(at + 16));
    }
    return out;
  }
  size_t sound_count(const std::string& file) const {
    const auto all = sounds();
    return static_cast<size_t>(std::count(all.begin(), all.end(), file));
  }
  void clear_sounds() { engine::SoundEngine::instance().clear_events(); }
};

}  // namespace client::testing
