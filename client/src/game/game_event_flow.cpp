// The hand-flow handlers: seat map, start, banker, dice, hands, flowers, the gold tile, draws and
// discards, tiles left, winning-tile hints, the end of the hand, and the leave on time-out.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/audio_engine.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/out_hint_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "client/src/table_3d_layout.h"
#include "engine/actions.h"

namespace client {
namespace {

using engine::Vec2;

int self_chair() { return static_cast<int>(get_frame_tools().get_self_chair_id()); }

// Where the gold tile rests beside the wall count once it has been revealed.
Vec2 gold_rest(const game_layer_state& s, double y_from_top) {
  return Vec2(s.visibleSize.width - 48 - s.screenGap, s.visibleSize.height - y_from_top);
}

void show_left_cards(game_layer_state& s) {
  if (s.left_card_count) s.left_card_count->set_string(std::to_string(s.int_residue_cards));
  if (s.left_card_bg) s.left_card_bg->set_visible(true);
}

// A player's ready ring as the seat map found it: whether he stood on a panel already, and the
// time his ring had left when it was running.
struct PlayersRing {
  bool shown = false;
  std::optional<double> remaining, total;
};

// The seat panel of a player who waits at the table: portrait, name, no banker mark, the offline
// mark, and the ready mark or the ready ring (neither for the own view). A player who stood on a
// panel before keeps the time his ring had; one shown for the first time gets the whole ready time.
void show_waiting_player(game_layer_state& s, int view, const Record& user, const PlayersRing& ring) {
  game_user& users = *s.game_user;
  const int64_t status = engine::json::get_int(user, "user_status");
  users.show_user(view, true);
  users.set_sex(view, engine::json::get_int(user, "user_id"), engine::json::get_int(user, "face_id"),
                engine::json::get_int(user, "sex"));
  users.set_name(view, engine::json::get_string(user, "nickname"));
  users.set_identity(view, -1);
  users.turn_outline_status(view, status != PlayerStatus::us_offline);
  if (view == VIEW_INDEX_SELF) return;
  if (status == PlayerStatus::us_ready) {
    users.set_status(view, UserStatus::ready);
  } else if (!game_layer::waits_for_hand(user)) {
    // In a hand (as after a reconnect), watching or offline: nobody counts down his ready time.
  } else if (ring.shown) {
    if (ring.remaining) users.set_clock(view, ring.remaining, ring.total);
  } else if (!game_layer::is_friend_room() && s.ready_time && *s.ready_time > 0) {
    const double seconds = static_cast<double>(*s.ready_time);
    users.set_clock(view, seconds, seconds);
  }
}

// Each chair's ring where the current seat map shows it, before a new map moves the players.
std::array<PlayersRing, GAME_PLAYER> rings_by_chair(const game_layer_state& s) {
  std::array<PlayersRing, GAME_PLAYER> rings{};
  if (!s.isGetSeat || !s.game_user) return rings;
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const int view = UIHelper::switch_to_view_id(chair);
    if (view < 1 || view > VIEW_INDEX_COUNT || view == VIEW_INDEX_SELF) continue;
    const auto i = static_cast<size_t>(view - 1);
    PlayersRing& ring = rings[static_cast<size_t>(chair)];
    ring.shown = s.game_user->player_background()[i]->is_visible();
    const user_color& clock = *s.game_user->player_clock()[i];
    if (ring.shown && clock.running()) {
      ring.remaining = clock.remaining();
      ring.total = clock.total();
    }
  }
  return rings;
}

// Where a discard the server made for the player leaves the own hand: the tile's place in the
// mirror, unless the hand shows another tile there (a drawn tile slides into its sorted place on
// screen while the mirror keeps it last), then the last place that shows the tile.
int own_discard_slot(const card_layer& cards, int tile) {
  const int slot = cards.get_card_index(tile);
  const auto& shown = get_cards_3d_layout().selfHandWidgets();
  auto shows = [&](size_t p) {
    return p >= 1 && p <= shown.size() && shown[p - 1] && shown[p - 1]->is_visible() &&
           shown[p - 1]->getCardValue() == tile;
  };
  if (shows(static_cast<size_t>(slot))) return slot;
  for (size_t p = shown.size(); p >= 1; --p) {
    if (shows(p)) return static_cast<int>(p);
  }
  return slot;
}

}  // namespace

void game_event::on_event_user_seat(const S_UserSeat& msg) {
  game_layer_state& s = game_layer::state();
  const int own = s.globals.SELFCHAIRID;
  // Without the own chair no seat is known; the map waits for the own player to enter.
  if (own < 0 || own >= GAME_PLAYER) {
    throw engine::RuntimeError("SUB_S_USER_SEAT: the own chair is not known yet (" + std::to_string(own) + ")");
  }
  // A ring belongs to its player, not to the panel: read them before the players move.
  const std::array<PlayersRing, GAME_PLAYER> rings = rings_by_chair(s);
  s.isCanChangeSeat = msg.canChange;
  s.table_user_seat.assign(msg.seat.begin(), msg.seat.end());
  s.isGetSeat = true;
  if (s.game_user && s.isCanChangeSeat != 0) s.game_user->resetChangeSeat();
  s.selfSeat = msg.seat[static_cast<size_t>(own)];
  get_table_3d_layout().setSelfDirection(s.selfSeat + 1);
  if (!s.game_user) return;
  for (int view = 1; view <= VIEW_INDEX_COUNT; ++view) {
    if (view == VIEW_INDEX_SELF) continue;
    s.game_user->show_user(view, false);
    s.game_user->set_status(view, UserStatus::null);
    s.game_user->set_clock(view, -1, -1);
  }
  frame_tools& tools = get_frame_tools();
  audio_engine& audio = get_audio_engine();
  for (int chair : s.table_wait_init) {
    const int view = UIHelper::switch_to_view_id(chair);
    if (view == -1) continue;
    show_waiting_player(s, view, tools.get_user_data(chair), rings[static_cast<size_t>(chair)]);
    if (s.set_play_effect.value_or(false)) audio.enter_effect();
  }
  // The information windows open beside the players' new places.
  game_layer::initOtherUserinfoPos(s.game_user->have_move());
}

void game_event::on_event_game_start(const S_GameStart& /*msg*/) {
  game_layer_state& s = game_layer::state();
  if (s.ptr_btn_start) s.ptr_btn_start->set_visible(false);
  if (s.ptr_btn_changetable) s.ptr_btn_changetable->set_visible(false);
  // The queue's waiting is over once a hand starts.
  game_layer::play_wait_others(false);
  s.win_count = 0;
  if (s.out_hint_layer) s.out_hint_layer->hide_hint();
  // The spring-festival skin is offered once per user and day, at the first hand.
  if (game_layer::isFestivalOpen() && game_layer::getFirstBackground(SPRING_FESTIVAL) == 0) {
    game_layer::setFirstBackground(SPRING_FESTIVAL);
    game_layer::show_festival(SPRING_FESTIVAL);
  }
}

void game_event::on_event_game_banker(const S_Banker& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  if (s.tips_bg) s.tips_bg->set_visible(false);
  get_frame_tools().set_game_status(GameStatus::playing);
  game_layer::show_new_player_hint(1);
  UIHelper::clear_data();
  if (s.friend_info && s.friend_info->currcount < s.friend_info->totalcount && s.left_count) {
    s.left_count->set_string(std::to_string(s.friend_info->currcount + 1) + "/" +
                             std::to_string(s.friend_info->totalcount));
  }
  s.banker_viewid = UIHelper::switch_to_view_id(msg.banker_id);
  if (msg.bool_action && !*msg.bool_action) UIHelper::convert_east_banker();
  if (s.game_user) {
    s.game_user->set_identity(s.banker_viewid, 1);
    for (int view = 1; view <= VIEW_INDEX_COUNT; ++view) {
      s.game_user->set_status(view, UserStatus::null);
      s.game_user->set_clock(view, -1, -1);  // no ready countdown while a hand runs
    }
  }
  if (s.game_hint_bg) s.game_hint_bg->set_visible(false);
  if (s.game_user) {
    s.game_user->move_head();
    s.game_user->show_score(true);
  }
  game_layer::initOtherUserinfoPos(true);
}

void game_event::on_event_game_dice(const S_GameDice& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  s.dice_tbl = msg.dice_num;
  UIHelper::play_start_action(UIHelper::switch_to_view_id(msg.player));
}

void game_event::on_event_hand_cards(const S_HandCards& msg) {
  if (msg.card_count == 0) return;
  game_layer_state& s = game_layer::state();
  get_cards_3d_layout().unselectAllHandCards();
  if (s.card_layer) s.card_layer->set_self_hand_card(msg.cards, msg.card_count, msg.bool_ani, msg.isReconnect);
}

void game_event::on_event_hand_cards_count(const S_HandCardsCount& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat || msg.chair == self_chair()) return;
  const int view = UIHelper::switch_to_view_id(msg.chair);
  if (view < 1 || view > VIEW_INDEX_COUNT) return;
  // Only the first count of a hand is taken; clearing the table resets them.
  int& dealt = s.int_hand_card_count[static_cast<size_t>(view - 1)];
  if (dealt != 0) return;
  dealt = msg.card_count;
  if (s.card_layer) s.card_layer->set_other_hand_card(view, msg.card_count, msg.bool_ani);
}

void game_event::on_event_a_hand_cards(const S_AHandCards& msg) {
  const bool own = msg.card_chair == self_chair();
  // The own draw goes into the hand the player discards from: a draw of no tile is refused whole,
  // as a payload without a needed field is.
  if (own && msg.card.value_or(InvalidValue) == InvalidValue) {
    throw engine::RuntimeError("SUB_S_A_HAND_CARDS: json field 'card' is needed for the own chair's draw");
  }
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  // A draw ends the decision on the last discard.
  game_layer::hide_wait_other_handle();
  // A discard nobody claimed is seen for good once the next tile is drawn.
  if (s.byte_last_out_card != 0 && s.int_last_out_card_view != -1) {
    if (s.card_layer) s.card_layer->hide_big_card(s.int_last_out_card_view);
    s.see_last_out_card();
  }
  cards_3d_layout& cards = get_cards_3d_layout();
  // The unselection clears the dark value and the own draw sets the drawn tile's: one redraw.
  const cards_3d_layout::dark_redraw_hold hold(cards);
  cards.unselectAllHandCards();
  if (own) {
    const int card = *msg.card;
    get_audio_engine().playEffect(KindSound::catch_card);
    cards.catchCard(UserIndex::down, card);
    if (s.card_layer) s.card_layer->insert_hand_card(card, 1);
    if (s.btn_ting_layer) s.btn_ting_layer->set_visible(false);
    cards.setDarkCardValue(card);
  } else {
    const int position = UIHelper::Switch_view_to_view(UIHelper::switch_to_view_id(msg.card_chair));
    if (is_user_index(position)) cards.catchCard(position, InvalidValue);
  }
  s.int_residue_cards -= 1;
  show_left_cards(s);
  if (s.m_pBtnJipaiqi) s.m_pBtnJipaiqi->set_visible(true);
  s.ting_cards.clear();
}

void game_event::on_event_out_cards(const S_OutCard& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat || get_frame_tools().get_game_status() == GameStatus::free) return;
  const int view = UIHelper::switch_to_view_id(msg.chair);
  const int position = UIHelper::Switch_view_to_view(view);
  if (!is_user_index(position)) return;
  const bool own = view == VIEW_INDEX_SELF;
  game_layer::hide_wait_other_handle();
  if (s.card_layer) s.card_layer->clear_out_card(s.int_last_out_card_view);
  // A discard still waiting is passed by this one (back at a running hand: the resent last discard).
  s.see_last_out_card();
  if (own) {
    for (size_t k = 0; k < s.ting_cards.size(); ++k) {
      if (s.ting_cards[k] != msg.card || k >= s.ting_data.size()) continue;
      const TingData& data = s.ting_data[k];
      if (s.ting_hint_layer) s.ting_hint_layer->set_hu_card(data.type, data.cards, data.count);
      if (s.btn_ting_layer) s.btn_ting_layer->set_visible(true);
    }
    s.ting_cards.clear();
  }
  // The echo of the own discard: the tile already flew when the player let it go.
  const bool echo = own && s.client_out_card == msg.card;
  if (!echo) {
    audio_engine& audio = get_audio_engine();
    audio.playEffect(KindSound::outcards);
    audio.playCardVoice(msg.card, msg.chair);
    std::optional<int> slot;
    if (own && s.card_layer) slot = own_discard_slot(*s.card_layer, msg.card);
    get_cards_3d_layout().outCard(position, msg.card, std::nullopt, slot);
    if (s.card_layer) s.card_layer->set_big_card(view, msg.card);
  }
  if (own) {
    if (s.card_layer) s.card_layer->remove_hand_card(msg.card);
    if (s.img_banker_out_hint) s.img_banker_out_hint->set_visible(false);
    if (s.ting_hint_layer) s.ting_hint_layer->showUI(false);
  }
  s.int_last_out_card_view = view;
  s.byte_last_out_card = msg.card;
  s.client_out_card = 0;
  if (s.out_hint_layer) s.out_hint_layer->hide_hint();
}

void game_event::on_event_caishen_card(const S_CaishenCard& msg) {
  if (msg.caishen == 0) return;
  game_layer_state& s = game_layer::state();
  s.byte_caishen_card = msg.caishen;
  if (s.caishen_bg) s.caishen_bg->set_visible(true);
  get_cards_3d_layout().setCornerCardValue({{msg.caishen, CornerMarkGold}});
  if (s.caishen_img) {
    auto& gold = s.caishen_img;
    gold->set_scale(1);
    gold->showCard(msg.caishen, 0);
    gold->stop_all_actions();
    gold->set_visible(false);
    if (msg.kaijin) {
      if (s.card_layer) s.card_layer->player_kaijin(s.banker_viewid);
      const int tile = msg.caishen;
      std::weak_ptr<engine::Node> weak = gold;
      if (tile < 40) {
        gold->run_action(engine::Sequence::create(
            {engine::DelayTime::create(0.3), engine::Show::create(), engine::DelayTime::create(1),
             engine::MoveTo::create(0.3, gold_rest(s, 158)), engine::ScaleTo::create(0.3, 0.8),
             engine::CallFunc::create([weak, tile] {
               if (auto node = std::static_pointer_cast<CSelfHandCard3D>(weak.lock())) node->showCard(tile, CornerMarkGold);
             })}));
      } else {
        gold->run_action(engine::Sequence::create({engine::DelayTime::create(0.3), engine::Show::create(),
                                                   engine::DelayTime::create(1), engine::Hide::create()}));
      }
    } else {
      // Restored after a reconnect: at rest at once, where a reveal left it or where it was built.
      gold->showCard(msg.caishen, CornerMarkGold);
      gold->set_scale(0.8);
      gold->set_visible(true);
    }
  }
  // A suited gold opens the discards at once, not when its flight ends.
  if (msg.kaijin && msg.caishen < 40) s.int_game_status = GameStatus::out_card;
  s.add_remain_card_count(msg.caishen, -1);
}

void game_event::on_event_zi_gang_cards(const S_ZiGangCards& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  const int view = UIHelper::switch_to_view_id(msg.chair);
  if (s.card_layer) s.card_layer->set_bu_hua(view, msg.cards, msg.count, msg.ref, msg.kaijin);
  if (s.game_user) s.game_user->set_hua_count(view, msg.count);
  if (msg.ref && !msg.kaijin) get_audio_engine().playCardVoice(KindSound::buhua, msg.chair);
}

void game_event::on_event_zi_gang_card(const S_ZiGangCard& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  const int view = UIHelper::switch_to_view_id(msg.chair);
  if (s.card_layer) s.card_layer->do_bu_hua(view, msg.card);
  if (s.game_user) s.game_user->set_hua_count(view, msg.count);
  if (view == VIEW_INDEX_SELF && s.card_layer) s.card_layer->remove_hand_card(msg.card);
  if (s.card_layer) s.card_layer->clear_out_card(s.int_last_out_card_view);
  s.see_last_out_card();
  if (msg.buhuaCount && *msg.buhuaCount < 2) get_audio_engine().playCardVoice(KindSound::buhua, msg.chair);
}

void game_event::on_event_left_card_count(const S_CardCount& msg) {
  game_layer_state& s = game_layer::state();
  s.int_residue_cards = msg.card_count;
  show_left_cards(s);
}

TingMarks split_ting_marks(const S_TingHint& msg, std::optional<int64_t> ting_da, std::optional<int64_t> ting_duo) {
  TingMarks marks;
  const size_t n = std::min(msg.cards.size(), msg.data.size());
  std::vector<bool> big(n, false);
  if (ting_da) {
    std::optional<int64_t> top;
    for (size_t k = 0; k < n; ++k) {
      for (int64_t fan : msg.data[k].type) {
        if (fan > *ting_da && (!top || fan > *top)) top = fan;
      }
    }
    if (top) {
      for (size_t k = 0; k < n; ++k) {
        const auto& fans = msg.data[k].type;
        big[k] = std::find(fans.begin(), fans.end(), *top) != fans.end();
      }
    }
  }
  std::vector<bool> many(n, false);
  if (ting_duo) {
    std::optional<int> top;
    for (size_t k = 0; k < n; ++k) {
      if (!big[k] && msg.data[k].count > *ting_duo && (!top || msg.data[k].count > *top)) top = msg.data[k].count;
    }
    if (top) {
      for (size_t k = 0; k < n; ++k) many[k] = !big[k] && msg.data[k].count == *top;
    }
  }
  for (size_t k = 0; k < msg.cards.size(); ++k) {
    if (k < n && big[k]) {
      marks.da.push_back(msg.cards[k]);
    } else if (k < n && many[k]) {
      marks.duo.push_back(msg.cards[k]);
    } else {
      marks.ting.push_back(msg.cards[k]);
    }
  }
  return marks;
}

void game_event::on_event_ting_hint(const S_TingHint& msg) {
  game_layer_state& s = game_layer::state();
  s.ting_cards = msg.cards;
  s.ting_data = msg.data;
  TingMarks marks = split_ting_marks(msg, s.ting_da, s.ting_duo);
  cards_3d_layout& cards = get_cards_3d_layout();
  cards.setHandCardsTingDaByValue(marks.da);
  cards.setHandCardsTingDuoByValue(marks.duo);
  cards.setHandCardsTingByValue(marks.ting);
}

void game_event::on_event_game_finish(const S_GameFinish& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.isGetSeat) return;
  cards_3d_layout& cards = get_cards_3d_layout();
  frame_tools& tools = get_frame_tools();
  game_layer::other_turn();
  s.ting_cards.clear();

  tools.set_game_status(GameStatus::free);
  s.see_last_out_card();
  if (s.card_layer) {
    s.card_layer->clear_out_cards();
    s.card_layer->hide_point();
  }
  UIHelper::show_clock(-1, s.ready_time.value_or(0));

  // Every seat's standing tiles face up: the winner's sorted whole, the others all but the last.
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    const int view = UIHelper::switch_to_view_id(chair);
    const int position = UIHelper::Switch_view_to_view(view);
    if (!is_user_index(position)) continue;
    CardList tiles = msg.hand_cards[static_cast<size_t>(chair)];
    const int whole = static_cast<int>(tiles.size());
    const int count = view == s.int_hu_view ? whole : std::max(whole - 1, 0);
    if (view == 1) {
      game_layer::sort_cards_by_size_reverse(tiles, count, s.byte_caishen_card);
    } else {
      game_layer::sort_cards_by_size(tiles, count, s.byte_caishen_card);
    }
    cards.setHandCards(position, tiles);
  }
  cards.laySelfHandCards(true);
  // After the hands are laid, so that no tile made for the shown hand takes touches either.
  cards.setHandCardsCanTouch(false);

  if (s.finish_layer) {
    finish_layer& finish = *s.finish_layer;
    if (msg.winner == -1) {
      finish.set_liuju(true);
    } else {
      finish.set_liuju(false);
      if (game_layer::is_friend_room() && s.friend_info) {
        finish.set_window_type(s.friend_info->currcount == s.friend_info->totalcount ? 2 : 1);
      }
      finish.init_user_item(msg.gold, msg.name, msg.status, msg.banker, msg.gold_status);
      finish.set_hu_type(msg.hu_statu);
      finish.set_fan_count(msg.fan);
      finish.set_score(msg.int_score);
      finish.set_show_cards(msg.heap_cards[static_cast<size_t>(msg.winner)], msg.show_cards, msg.king_cards,
                            (msg.hu_type & HT_QIANG_JIN) == 0);
      finish.play_animation(msg.kind);
    }
  }
  audio_engine& audio = get_audio_engine();
  switch (msg.kind) {
    case RESULT_KIND_WIN: audio.playEffect(KindSound::win); break;
    case RESULT_KIND_LOST: audio.playEffect(KindSound::lose); break;
    case RESULT_KIND_DRAW: audio.playEffect(KindSound::draw); break;
    default: break;
  }

  if (s.ting_hint_layer) s.ting_hint_layer->showUI(false);
  if (s.left_card_bg) s.left_card_bg->set_visible(false);
  if (s.out_hint_layer) s.out_hint_layer->hide_hint();
  s.int_game_status = GameStatus::free;
  if (s.label_lian_zhuang) s.label_lian_zhuang->set_visible(false);
  game_layer::showCardRecordLayer(false);
  game_layer::showSetBackgroundLayer(false);
  if (s.m_pBtnJipaiqi) s.m_pBtnJipaiqi->set_visible(false);
}

void game_event::on_start_time_over() {
  game_layer_state& s = game_layer::state();
  if (game_layer::is_friend_room() || s.time_out_left) return;
  s.time_out_left = true;
  frame_tools& tools = get_frame_tools();
  tools.get_relief_gold();
  tools.close_game();
  tools.show_sysmessage_box("长时间未开始，已自动离开房间", std::string("提示"), 0);
}

}  // namespace client
