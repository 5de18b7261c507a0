// Tile order, claim mapping, the claim answer, taps on one own tile and on the bare table, the end
// of the own turn and the unseen copies of a tile.
#include "client/src/game/game_layer.h"

namespace client {

CardList game_layer::sort_cards_by_size(CardList& cards, int count, int /*gold*/) {
  if (count == 0) return {};
  return cards;
}

void game_layer::sort_cards_by_size_reverse(CardList& /*cards*/, int /*count*/, int /*gold*/) {}

int game_layer::get_card_size(int value, int gold) {
  if (value == gold) return 0;
  if (value == 47) return gold;
  return value;
}

void game_layer::sort_zi_gang_by_size(CardList& /*cards*/, int /*count*/, int /*first*/) {}

int game_layer::switch_handle_type_to_client(int /*bits*/) { return 0; }

int game_layer::switch_handle_type_to_server(int kind) {
  const auto& table = state().table_s_handle;
  if (kind < 1 || kind > static_cast<int>(table.size())) return 0;
  return table[static_cast<size_t>(kind - 1)];
}

void game_layer::onclick_handle_btn(const HandleResult& /*choice*/) {}

void game_layer::onclick_card_once(int /*tile*/) {}

void game_layer::touch_event(engine::Widget* /*sender*/, engine::TouchEventType /*phase*/) {}

void game_layer::other_turn() {}

int game_layer::get_remain_card_count(int tile) { return state().remain_card_count(tile); }

int game_layer::switch_view_to_feng(int view) {
  const int banker = state().banker_viewid;
  return view <= banker ? banker - view + 1 : banker - view + 5;
}

}  // namespace client
