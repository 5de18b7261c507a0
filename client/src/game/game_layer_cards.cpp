// Tile order, claim mapping, the claim answer, taps on one own tile and on the bare table, the end
// of the own turn and the unseen copies of a tile.
#include <algorithm>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_protocol.h"
#include "client/src/overlays/MenuLayer.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "client/src/overlays/winning_streak.h"

namespace client {
namespace {

// The sort touches at most the list's own entries, whatever count the caller gives.
size_t sorted_length(const CardList& cards, int count) {
  // Tested before the cast, since a negative count turned into size_t would become huge and select
  // the whole list.
  if (count <= 0) return 0;
  return std::min(cards.size(), static_cast<size_t>(count));
}

// A tap on the bare table counts as "above the hand" from this height (screen points) up.
constexpr double kHandTop = 200;

}  // namespace

// Sorts the first count entries in place and also returns a copy of the whole list, unsorted tail
// included. A count of 0 returns an empty list and leaves the argument as it was.
CardList game_layer::sort_cards_by_size(CardList& cards, int count, int gold) {
  if (count == 0) return {};
  const auto end = cards.begin() + static_cast<std::ptrdiff_t>(sorted_length(cards, count));
  // With gold 5, the list 9, 47, 5, 3 has the sort keys 9, 5, 0, 3 and becomes 5, 3, 47, 9.
  std::stable_sort(cards.begin(), end,
                   [gold](int a, int b) { return get_card_size(a, gold) < get_card_size(b, gold); });
  return cards;
}

void game_layer::sort_cards_by_size_reverse(CardList& cards, int count, int gold) {
  const auto end = cards.begin() + static_cast<std::ptrdiff_t>(sorted_length(cards, count));
  // Descending by plain value, every copy of the gold tile behind the rest of the sorted part.
  std::stable_sort(cards.begin(), end, [gold](int a, int b) {
    const bool a_gold = a == gold, b_gold = b == gold;
    // Exactly one of the two is gold here, and a goes first when b is the gold one. Two gold tiles
    // compare equal, as the sort requires. With gold 5, the list 3, 5, 9, 47 becomes 47, 9, 3, 5.
    if (a_gold != b_gold) return b_gold;
    return a > b;
  });
}

// Sort key, not a face value: gold comes before everything and tile 47 takes the place that gold
// left free. The gold test stands first, so when 47 itself is gold its key is 0.
int game_layer::get_card_size(int value, int gold) {
  if (value == gold) return 0;
  if (value == 47) return gold;
  return value;
}

void game_layer::sort_zi_gang_by_size(CardList& cards, int count, int first) {
  const auto end = cards.begin() + static_cast<std::ptrdiff_t>(sorted_length(cards, count));
  // Puts every copy of first in front and the rest in ascending order: 3, 9, 5 with first 9
  // becomes 9, 3, 5.
  std::stable_sort(cards.begin(), end, [first](int a, int b) {
    const bool a_first = a == first, b_first = b == first;
    if (a_first != b_first) return a_first;
    return a < b;
  });
}

int game_layer::switch_handle_type_to_client(int bits) {
  // The first bit found in this order decides.
  static constexpr std::pair<int, int> kOrder[] = {
      {HT_MJ_HU, HandleType::hu},           {HT_MJ_ANGANG, HandleType::d_gang},
      {HT_MJ_MINGGANG1, HandleType::b_gang}, {HT_MJ_MINGGANG2, HandleType::a_gang},
      {HT_MJ_PENG, HandleType::b_peng},     {HT_MJ_RIGHTCHI, HandleType::b_chi_right},
      {HT_MJ_ZHONGCHI, HandleType::b_chi_mid}, {HT_MJ_LEFTCHI, HandleType::b_chi_left},
  };
  // An offer may carry several bits at once; one with both HT_MJ_HU and HT_MJ_PENG yields hu.
  for (const auto& [bit, kind] : kOrder) {
    if ((bits & bit) != 0) return kind;
  }
  return HandleType::null;
}

int game_layer::switch_handle_type_to_server(int kind) {
  const auto& table = state().table_s_handle;
  // Kinds count from 1 and the table from 0. A kind outside the table gives 0, that is, no
  // operation bit.
  if (kind < 1 || kind > static_cast<int>(table.size())) return 0;
  return table[static_cast<size_t>(kind - 1)];
}

void game_layer::onclick_handle_btn(const HandleResult& choice) {
  const game_layer_state& s = state();
  C_Operation answer;
  answer.card = choice.card_value;
  answer.handle_type = switch_handle_type_to_server(choice.handle_type);
  // The answer repeats the seats of the standing offer; with no offer stored they keep their
  // initial values.
  if (s.table_handle_type) {
    answer.from = s.table_handle_type->from;
    answer.to = s.table_handle_type->to;
    // An added or concealed kong taken from a several-kong offer is answered with the offer's bit.
    if ((s.table_handle_type->handle_type & HT_MJ_DUOGANG) != 0 &&
        (choice.handle_type == HandleType::a_gang || choice.handle_type == HandleType::d_gang)) {
      answer.handle_type = HT_MJ_DUOGANG;
    }
  }
  get_frame_tools().send_data(to_id(MessageType::SUB_C_OPERATION), answer.encode());
  get_cards_3d_layout().unselectAllHandCards();
}

void game_layer::onclick_card_once(int tile) {
  game_layer_state& s = state();
  hide_wait_other_handle();
  get_audio_engine().hit_card_effect();
  if (!s.ting_hint_layer) return;
  // ting_cards and ting_data run in parallel: entry k of the second describes the tile at k of the
  // first. The first match decides, and a tile without a match or without data closes the hint.
  for (size_t k = 0; k < s.ting_cards.size(); ++k) {
    if (s.ting_cards[k] != tile) continue;
    if (k < s.ting_data.size()) {
      const TingData& data = s.ting_data[k];
      s.ting_hint_layer->set_hu_card(data.type, data.cards, data.count);
      s.ting_hint_layer->showUI(true, false);
      return;
    }
    break;
  }
  s.ting_hint_layer->showUI(false);
}

void game_layer::touch_event(engine::Widget* sender, engine::TouchEventType phase) {
  if (phase != engine::TouchEventType::ended) return;
  game_layer_state& s = state();
  frame_tools& tools = get_frame_tools();
  tools.close_chat_win();
  tools.close_other_user_info_win(std::nullopt);
  if (s.m_pMenuLayer) s.m_pMenuLayer->closeAll();
  // Without a sender the height counts as 0, which is below kHandTop, so the selected tile and the
  // hint stay as they are.
  const double y = sender ? sender->touch_end_position().y : 0;
  // Only a tap above the hand drops the selection, and only in the out_card state; a tap among the
  // tiles must not undo a choice being made there.
  if (y > kHandTop && s.int_game_status == GameStatus::out_card) {
    get_cards_3d_layout().unselectAllHandCards();
    if (s.ting_hint_layer) s.ting_hint_layer->showUI(false);
  }
  if (s.layer_winning_streak) s.layer_winning_streak->show_windows(false);
}

// Takes back what the own turn set up: playing is disabled before the selection is dropped, then
// the three kinds of ting marks, the claim choice and the waiting hint go.
void game_layer::other_turn() {
  cards_3d_layout& cards = get_cards_3d_layout();
  cards.setHandCardsCanOut(false);
  cards.unselectAllHandCards();
  cards.setHandCardsTingByValue(std::nullopt);
  cards.setHandCardsTingDuoByValue(std::nullopt);
  cards.setHandCardsTingDaByValue(std::nullopt);
  cards.hideHandleSelect();
  hide_wait_other_handle();
}

void game_layer::hide_wait_other_handle() {
  if (auto& hint = state().hint_wait_other_handle) hint->set_visible(false);
}

int game_layer::get_remain_card_count(int tile) {
  const game_layer_state& s = state();
  int count = s.remain_card_count(tile);
  // The state's count does not take off the own hand, so its copies are subtracted here: 3 left by
  // the state and 2 in hand give 1. Before the card layer exists the state's count is returned
  // unchanged.
  if (s.card_layer) {
    const CardList mirror = s.card_layer->get_hand_cards();
    count -= static_cast<int>(std::count(mirror.begin(), mirror.end(), tile));
  }
  return count;
}

int game_layer::switch_view_to_feng(int view) {
  const int banker = state().banker_viewid;
  // The banker gets 1 and the numbers rise as the view falls, wrapping round after view 1. With
  // the banker at view 2, views 1, 2, 3, 4 give 2, 1, 4, 3.
  return view <= banker ? banker - view + 1 : banker - view + 5;
}

}  // namespace client
