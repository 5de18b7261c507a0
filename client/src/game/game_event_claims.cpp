// The claim handlers: the claim offer to the own player, the chi, peng and kong results of any
// player, and the win.
#include "client/src/game/game_event.h"

#include <optional>
#include <vector>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_config.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "engine/actions.h"

namespace client {
namespace {

// Tag of the win's timed sequence on the game's layer.
constexpr int kWinSequenceTag = 0x4855;
constexpr double kStrikeDelay = 0.1;
constexpr double kFlashDelay = 1.2;
constexpr double kFlashWait = 0.2;

bool is_self(int chair) { return chair == get_frame_tools().get_self_chair_id(); }

// The tile table's position of a chair's view, or none for chair -1 (no giver).
std::optional<int> position_of(int chair) {
  if (chair == -1) return std::nullopt;
  return UIHelper::Switch_view_to_view(UIHelper::switch_to_view_id(chair));
}

void hide_ting_button() {
  if (auto& btn = game_layer::state().btn_ting_layer) btn->set_visible(false);
}

// The last discard is no longer pending: its big tile goes. A meld of it counts it among its tiles;
// a meld of the own tiles only (no giver) leaves it passed, seen.
void clear_pending_discard(bool claimed) {
  game_layer_state& s = game_layer::state();
  if (claimed) {
    s.byte_last_out_card = 0;
  } else {
    s.see_last_out_card();
  }
  if (s.card_layer) s.card_layer->clear_out_card(s.int_last_out_card_view);
}

void take_from_mirror(int tile, int times) {
  auto& layer = game_layer::state().card_layer;
  if (!layer) return;
  for (int i = 0; i < times; ++i) layer->remove_hand_card(tile);
}

// A meld of a discard: the tiles move on the table, the claim animation plays, the discard is no
// longer pending and the claim is called out. Without a giver (chair -1) no discard is taken.
void meld(int chair_to, int chair_from, int kind, int tile, int sound) {
  game_layer::hide_wait_other_handle();
  cards_3d_layout& layout = get_cards_3d_layout();
  const int seat = *position_of(chair_to);
  layout.handle(seat, position_of(chair_from), kind, tile);
  layout.playHandleAnimation(seat, kind, tile);
  clear_pending_discard(chair_from != -1 && kind != HandleType::d_gang && kind != HandleType::a_gang);
  get_audio_engine().playCardVoice(sound, chair_to);
}

}  // namespace

void game_event::on_event_handle_type(const S_Operation& msg) {
  game_layer_state& s = game_layer::state();
  s.table_handle_type = msg;
  // The decision is the player's now.
  game_layer::hide_wait_other_handle();
  const int bits = msg.handle_type;
  std::vector<HandleChoice> choices{{HandleType::pass, msg.card}};
  CardList raise;
  if (bits & HT_MJ_LEFTCHI) choices.push_back({HandleType::b_chi_left, msg.card});
  if (bits & HT_MJ_ZHONGCHI) choices.push_back({HandleType::b_chi_mid, msg.card});
  if (bits & HT_MJ_RIGHTCHI) choices.push_back({HandleType::b_chi_right, msg.card});
  if (bits & HT_MJ_PENG) {
    choices.push_back({HandleType::b_peng, msg.card});
    raise = {msg.card};
  }
  // A single kong bit wins over a several-kong list.
  if (bits & (HT_MJ_ANGANG | HT_MJ_MINGGANG1 | HT_MJ_MINGGANG2)) {
    const int kind = (bits & HT_MJ_ANGANG)      ? HandleType::d_gang
                     : (bits & HT_MJ_MINGGANG1) ? HandleType::b_gang
                                                : HandleType::a_gang;
    choices.push_back({kind, msg.card});
    raise = {msg.card};
  } else if (bits & HT_MJ_DUOGANG) {
    raise.clear();
    for (const GangChoice& gang : msg.gang) {
      choices.push_back({game_layer::switch_handle_type_to_client(gang.type), gang.card});
      raise.push_back(gang.card);
    }
  }
  if (bits & HT_MJ_HU) choices.push_back({HandleType::hu, msg.card});
  cards_3d_layout& layout = get_cards_3d_layout();
  layout.showHandleSelect(choices);
  layout.selectMoveHandCardsWithValue(raise);
}

void game_event::on_event_chi_result(const S_ChiResult& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  const int kind = msg.handle_type == HT_MJ_RIGHTCHI   ? HandleType::b_chi_right
                   : msg.handle_type == HT_MJ_ZHONGCHI ? HandleType::b_chi_mid
                                                       : HandleType::b_chi_left;
  meld(msg.chair_to, msg.chair_from, kind, msg.eye_card, KindSound::chi);
  const bool own = is_self(msg.chair_to);
  for (int tile : msg.result_cards) {
    s.add_remain_card_count(tile, -1);
    if (own && tile != msg.eye_card) take_from_mirror(tile, 1);
  }
  if (own) hide_ting_button();
  if (s.card_layer) s.card_layer->hide_point();
}

void game_event::on_event_peng_result(const S_PengResult& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  meld(msg.chair_to, msg.chair_from, HandleType::b_peng, msg.eye_card, KindSound::peng);
  s.add_remain_card_count(msg.eye_card, -3);
  const bool own = is_self(msg.chair_to);
  if (own) {
    take_from_mirror(msg.eye_card, 2);
    hide_ting_button();
  }
  if (s.card_layer) s.card_layer->hide_point();
}

void game_event::on_event_gang_result(const S_GangResult& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  const int kind = msg.handle_type == HT_MJ_ANGANG     ? HandleType::d_gang
                   : msg.handle_type == HT_MJ_MINGGANG2 ? HandleType::a_gang
                                                        : HandleType::b_gang;
  meld(msg.chair_to, msg.chair_from, kind, msg.eye_card, KindSound::gang);
  const bool own = is_self(msg.chair_to);
  if (kind == HandleType::a_gang) {
    s.add_remain_card_count(msg.eye_card, -1);
    if (own) take_from_mirror(msg.eye_card, 1);
  } else {
    s.add_remain_card_count(msg.eye_card, -4);
    if (own) take_from_mirror(msg.eye_card, kind == HandleType::d_gang ? 4 : 3);
  }
  if (own) hide_ting_button();
  if (kind != HandleType::d_gang && s.card_layer) s.card_layer->hide_point();
}

void game_event::on_event_hu_result(const S_HuResult& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  game_layer::other_turn();
  cards_3d_layout& layout = get_cards_3d_layout();
  const int view = UIHelper::switch_to_view_id(msg.chair_to);
  const int seat = UIHelper::Switch_view_to_view(view);
  const int giver_view = msg.chair_from == -1 ? -1 : UIHelper::switch_to_view_id(msg.chair_from);
  const int giver = UIHelper::Switch_view_to_view(giver_view);
  const bool own = view == VIEW_INDEX_SELF;
  const int gold = s.byte_caishen_card;
  // The opposite seat is drawn upside down: its hand sorts the other way.
  auto sorted = [&](CardList tiles) {
    const int n = static_cast<int>(tiles.size());
    if (view == 1) {
      game_layer::sort_cards_by_size_reverse(tiles, n, gold);
    } else {
      game_layer::sort_cards_by_size(tiles, n, gold);
    }
    return tiles;
  };

  if (msg.hu_type & HT_QIANG_JIN) {
    layout.setHandCards(seat, sorted(msg.cards));
    layout.laySelfHandCards(true);
    if (s.card_layer) s.card_layer->player_qiangjin(view);
  } else {
    CardList rest = msg.cards;
    int winning = msg.eye_card;
    if (winning == 0 && !rest.empty()) {
      winning = rest.back();
      rest.pop_back();
    }
    layout.setHandCardsCanOut(false);
    layout.setHandCardsCanTouch(false);
    if (own) {
      // A win on another's discard takes the tile in first; a self-drawn one holds it already.
      if (giver_view != -1 && giver_view != VIEW_INDEX_SELF) layout.catchCard(UserIndex::down, winning);
      layout.laySelfHandCards(true);
    } else {
      CardList shown = sorted(rest);
      shown.push_back(winning);
      layout.setHandCards(seat, shown);
    }
    // The strike at the won tile, then the won discard leaves its pile and the flash goes over the
    // winner's hand. Clearing the table for the next hand in between ends the sequence.
    auto same_hand = [view] { return game_layer::state().int_hu_view == view; };
    auto strike = engine::CallFunc::create([seat, giver, same_hand] {
      if (!same_hand()) return;
      if (auto& cards = game_layer::state().card_layer) cards->showAniShuShan(seat, giver);
    });
    auto flash = engine::CallFunc::create([seat, giver, same_hand] {
      if (!same_hand()) return;
      cards_3d_layout& table = get_cards_3d_layout();
      if (giver != -1) table.removeOutCard(giver);
      table.playHandleAnimation(seat, HandleType::hu);
      if (auto& cards = game_layer::state().card_layer) cards->showAniQuanShan(seat, kFlashWait);
    });
    auto sequence = engine::Sequence::create(
        {engine::DelayTime::create(kStrikeDelay), strike, engine::DelayTime::create(kFlashDelay), flash});
    sequence->set_tag(kWinSequenceTag);
    if (s.layer) s.layer->run_action(sequence);
  }

  s.int_hu_view = view;
  if (s.card_layer) s.card_layer->clear_out_cards();
  s.see_last_out_card();
  if (s.ting_hint_layer) s.ting_hint_layer->showUI(false);
  hide_ting_button();
  get_audio_engine().playCardVoice(KindSound::hu, msg.chair_to);
  if (msg.chair_from != -1 && s.card_layer) s.card_layer->hide_point();
  s.int_game_status = GameStatus::hu;
}

}  // namespace client
