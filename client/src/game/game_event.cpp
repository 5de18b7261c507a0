// The dispatcher of the game's messages and the handlers that keep the table and the room around
// the hand.
#include "client/src/game/game_event.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/src/cards_3d_layout.h"
#include "client/src/game/button_event.h"
#include "client/src/game/game_layer.h"
#include "client/src/game/game_user.h"
#include "client/src/overlays/UIHelper.h"
#include "client/src/overlays/background_layer.h"
#include "client/src/overlays/card_layer.h"
#include "client/src/overlays/finish_layer.h"
#include "client/src/overlays/ting_hint_layer.h"
#include "engine/actions.h"

namespace client {
namespace {

using Handler = std::function<void(game_event&, const std::string&)>;

// A handler of a record type: the text decodes into the record (raising on a bad payload), then
// the member runs with it.
template <class Record>
Handler handler(void (game_event::*member)(const Record&)) {
  // Decoding finishes before the member is called, so a payload that raises leaves the game state
  // as it was. The record is a temporary that dies when the handler returns; a handler that needs
  // it later must copy it, as on_event_friends_info does.
  return [member](game_event& events, const std::string& text) { (events.*member)(decode_payload<Record>(text)); };
}

const std::map<int, Handler>& dispatch_table() {
  using M = MessageType;
  using E = game_event;
  // Built on the first call and shared from then on. The entries hold member pointers but no
  // instance; the game_event to run on is passed with each call, so a new message needs just one
  // more row here.
  static const std::map<int, Handler> table = {
      {to_id(M::SUB_S_GAME_CONFIG), handler(&E::on_event_game_config)},
      {to_id(M::SUB_S_CHECK_VERSION), handler(&E::on_event_check_version)},
      {to_id(M::SUB_S_GAME_CHAT), handler(&E::on_event_game_chat)},
      {to_id(M::SUB_S_BUTTON_POWER), handler(&E::on_event_button_power)},
      {to_id(M::SUB_S_GAME_START), handler(&E::on_event_game_start)},
      {to_id(M::SUB_S_BANKER), handler(&E::on_event_game_banker)},
      {to_id(M::SUB_S_GAME_DICE), handler(&E::on_event_game_dice)},
      {to_id(M::SUB_S_HAND_CARDS), handler(&E::on_event_hand_cards)},
      {to_id(M::SUB_S_HAND_CARDS_COUNT), handler(&E::on_event_hand_cards_count)},
      {to_id(M::SUB_S_CARD_COUNT), handler(&E::on_event_left_card_count)},
      {to_id(M::SUB_S_ZI_GANG_CARDS), handler(&E::on_event_zi_gang_cards)},
      {to_id(M::SUB_S_ZI_GANG_CARD), handler(&E::on_event_zi_gang_card)},
      {to_id(M::SUB_S_CAISHEN_CARD), handler(&E::on_event_caishen_card)},
      {to_id(M::SUB_S_A_HAND_CARDS), handler(&E::on_event_a_hand_cards)},
      {to_id(M::SUB_S_OUT_CARD), handler(&E::on_event_out_cards)},
      {to_id(M::SUB_S_OPERATION), handler(&E::on_event_handle_type)},
      {to_id(M::SUB_S_GANG_RESULT), handler(&E::on_event_gang_result)},
      {to_id(M::SUB_S_PENG_RESULT), handler(&E::on_event_peng_result)},
      {to_id(M::SUB_S_CHI_RESULT), handler(&E::on_event_chi_result)},
      {to_id(M::SUB_S_HEAP_CARD), handler(&E::on_event_heap_cards)},
      {to_id(M::SUB_S_HEAP_OUT_CARD), handler(&E::on_event_heap_out_cards)},
      {to_id(M::SUB_S_SEND_GIFT), handler(&E::on_event_send_gift)},
      {to_id(M::SUB_S_USER_SEAT), handler(&E::on_event_user_seat)},
      {to_id(M::SUB_S_HINT_POWER), handler(&E::on_event_hint_power)},
      {to_id(M::SUB_S_WIN_STREAK), handler(&E::on_event_win_streak)},
      {to_id(M::SUB_S_WIN_STREAK_COUNT), handler(&E::on_event_win_streak_count)},
      {to_id(M::SUB_S_WIN_STREAK_HINT), handler(&E::on_event_win_streak_hint)},
      {to_id(M::SUB_S_USER_OUT_HINT), handler(&E::on_event_user_out_hint)},
      {to_id(M::SUB_S_MID_AUTUMN), handler(&E::on_event_mid_autumn)},
      {to_id(M::SUB_S_BUY_MID_AUTUMN), handler(&E::on_event_buy_mid_autumn)},
      {to_id(M::SUB_S_SHOW_ROBOT_CARDS), handler(&E::on_event_show_robot_cards)},
      {to_id(M::SUB_S_HU_RESULT), handler(&E::on_event_hu_result)},
      {to_id(M::SUB_S_GAME_CLOCK), handler(&E::on_event_game_clock)},
      {to_id(M::SUB_S_GAME_FINISH), handler(&E::on_event_game_finish)},
      {to_id(M::SUB_S_TING_HINT), handler(&E::on_event_ting_hint)},
      {to_id(M::SUB_S_USER_TRUST), handler(&E::on_event_user_trust)},
      {to_id(M::SUB_S_LIAN_ZHUANG_COUNT), handler(&E::on_event_lian_zhuang_count)},
      {to_id(M::SUB_S_READY_TIME), handler(&E::on_event_ready_time)},
      {to_id(M::SUB_S_FRIENDPARAMRTER_INFO), handler(&E::on_event_friends_info)},
      {to_id(M::SUB_S_LEAVE_CARDS_HINT), handler(&E::on_event_hint_leave_cards)},
  };
  return table;
}

}  // namespace

// Runs the handler synchronously: when this returns, the state changes of the message are done. A
// decode error passes through to the caller.
void game_event::switchMessage(int id, const std::string& data) {
  // This check comes before the lookup, so even an id with a handler is dropped when its text is
  // empty.
  if (data.empty()) return;
  const auto& table = dispatch_table();
  auto it = table.find(id);
  if (it == table.end()) return;
  it->second(*this, data);
}

// Asks the same table that switchMessage uses, so the two cannot disagree. It says nothing about
// whether a given payload will decode.
bool game_event::has_handler(int id) { return dispatch_table().count(id) > 0; }

game_event& get_game_event() { return client_module::get().slot<game_event>(); }

// ---- the table around the hand ----

namespace {

using engine::Vec2;

int self_chair() { return static_cast<int>(get_frame_tools().get_self_chair_id()); }
// Handlers that turn chairs into views test this first, because the conversion depends on the seat
// map.
bool seated() { return game_layer::state().isGetSeat; }
// Two steps: host chair to view, then view to the tile table's position. The result can lie
// outside the user positions, so callers check it with is_user_index before they touch the tiles.
int position_of_chair(int chair) { return UIHelper::Switch_view_to_view(UIHelper::switch_to_view_id(chair)); }
// Any status other than free counts as a running hand.
bool hand_running() { return get_frame_tools().get_game_status() != GameStatus::free; }

// The base stake, with the banker's run when there is one: "底分:100  连庄x2".
std::string friend_base_text(const game_layer_state& s) {
  std::string text = "底分:" + std::to_string(s.base_gold);
  // An unset run and a run of 0 both leave the text at the stake alone.
  if (s.count_lian_zhuang && *s.count_lian_zhuang > 0) text += "  连庄x" + std::to_string(*s.count_lian_zhuang);
  return text;
}

// A room code as it came: a text as it stands, a number in decimal.
std::string code_text(const engine::Json& code) {
  // A string is returned directly because dumping it as JSON would put quotes around it.
  if (code.is_string()) return code.get<std::string>();
  // Without this case a missing code would be shown as the word null.
  if (code.is_null()) return "";
  return engine::json::dump(code);
}

}  // namespace

// Stores the settings first, since the labels below are built from the stored values. Other
// handlers read them later too: the ready clocks use ready_time and the win-streak messages use
// ws_day and ws_max_award_count.
void game_event::on_event_game_config(const S_GameConfig& msg) {
  game_layer_state& s = game_layer::state();
  s.base_gold = msg.base_gold;
  s.consume_gold = msg.consume;
  s.ready_time = msg.ready;
  s.lock_time = msg.lock_time;
  s.ting_da = msg.ting_da;
  s.ting_duo = msg.ting_duo;
  s.max_win = msg.max_win;
  s.ws_day = msg.ws_day;
  s.ws_start = msg.ws_start;
  s.ws_end = msg.ws_end;
  s.ws_max_award_count = msg.ws_max;
  // Read once, so that the labels and the player panels at the end are laid out for the same
  // status.
  const bool running = hand_running();
  if (running) {
    const double w = s.visibleSize.width, h = s.visibleSize.height;
    // The two room kinds show the stake in different places. In a friend room table_id carries the
    // room number, so the stake goes to friends_base_label instead of overwriting it.
    if (!game_layer::is_friend_room()) {
      if (s.table_id_bg) {
        // A config that arrives during the slide would otherwise leave two moves pulling at the
        // same plate.
        s.table_id_bg->stop_all_actions();
        // The plate starts above the top edge and slides in within a second: with a height of 720
        // it moves from y 740 to y 703.
        s.table_id_bg->set_position(w / 2, h + 20);
        s.table_id_bg->run_action(engine::MoveTo::create(1, Vec2(w / 2, h - 17)));
        s.table_id_bg->set_visible(true);
      }
      if (s.table_id) s.table_id->set_string("底分:" + std::to_string(s.base_gold));
    } else if (s.friends_base_label) {
      s.friends_base_label->set_string(friend_base_text(s));
      s.friends_base_label->set_visible(true);
    }
  }
  // Done whether or not a hand is running, so the finish layer has the current stake and fee
  // before a result is shown.
  if (s.finish_layer) {
    s.finish_layer->set_base_tax(static_cast<double>(s.base_gold), static_cast<double>(s.consume_gold));
  }
  game_layer::initOtherUserinfoPos(running);
}

void game_event::on_event_game_chat(const S_GameChat& msg) {
  frame_tools& tools = get_frame_tools();
  // The message text is GBK, while the hint is given UTF-8; without the conversion Chinese text
  // would be garbled.
  tools.show_hinting(tools.gbk_to_utf8(msg.message));
}

void game_event::on_event_user_trust(const S_UserTrust& msg) {
  // Only the own seat's trust matters here; the same message for another chair changes nothing.
  if (msg.chair != self_chair()) return;
  game_layer_state& s = game_layer::state();
  // The layer and the automatic win follow the same flag, so a message with trust off undoes both.
  if (s.trust_layer) s.trust_layer->set_visible(msg.trust);
  if (s.ting_hint_layer) s.ting_hint_layer->setAutoHu(msg.trust);
}

void game_event::on_event_game_clock(const S_GameClock& msg) {
  if (!seated()) return;
  UIHelper::show_clock(UIHelper::switch_to_view_id(msg.chair), msg.clock);
}

void game_event::on_event_ready_time(const S_ReadyTime& msg) {
  // Besides the seat map this needs the list of times, which is optional in the record. Friend
  // rooms show no such clocks.
  if (!seated() || !msg.time || game_layer::is_friend_room()) return;
  game_layer_state& s = game_layer::state();
  if (!s.game_user) return;
  const int own = self_chair();
  // The full length of the clock comes from the config. Until one has set ready_time the total
  // stays empty and the clock is set without it.
  std::optional<double> total;
  if (s.ready_time) total = static_cast<double>(*s.ready_time);
  for (int chair = 0; chair < GAME_PLAYER; ++chair) {
    // The times are indexed by host chair, and the own chair is skipped; this handler sets the
    // clocks of the others only.
    if (chair == own) continue;
    s.game_user->set_clock(UIHelper::switch_to_view_id(chair), static_cast<double>((*msg.time)[chair]), total);
  }
}

void game_event::on_event_lian_zhuang_count(const S_LianZhuangCount& msg) {
  game_layer_state& s = game_layer::state();
  // Stored before the texts are built, because friend_base_text reads the count from the state.
  s.count_lian_zhuang = msg.zhuang;
  if (msg.zhuang == 0) {
    if (s.label_lian_zhuang) s.label_lian_zhuang->set_visible(false);
    return;
  }
  if (!game_layer::is_friend_room()) {
    if (s.label_lian_zhuang) {
      s.label_lian_zhuang->set_string("连庄x" + std::to_string(msg.zhuang));
      s.label_lian_zhuang->set_visible(true);
    }
  } else if (s.friends_base_label) {
    // The run has no label of its own in a friend room; it is appended to the stake, so the whole
    // text is rebuilt.
    s.friends_base_label->set_string(friend_base_text(s));
  }
  // The animation plays at the banker's view as the state holds it now, so the banker has to be
  // known before this message. A run of 0 has returned above and never gets here.
  if (msg.ani && s.card_layer) s.card_layer->player_lianzhuang(s.banker_viewid);
}

void game_event::on_event_friends_info(const S_FriendInfo& msg) {
  game_layer_state& s = game_layer::state();
  // A copy, because the record does not outlive the call.
  s.friend_info = msg;
  if (s.table_id_bg) s.table_id_bg->set_visible(true);
  if (s.table_id) s.table_id->set_string("房间号:" + code_text(msg.code));
  if (s.left_count_bg) s.left_count_bg->set_visible(true);
  // With 3 of 8 the label reads "3/8". When currcount has reached totalcount the label keeps the
  // text it had.
  if (msg.currcount < msg.totalcount && s.left_count) {
    s.left_count->set_string(std::to_string(msg.currcount) + "/" + std::to_string(msg.totalcount));
  }
  // The grades tip shows once in a table scene (the plate's tag marks it shown).
  if (msg.currcount > 0 && s.tips_bg && s.tips_bg->tag() == 0) {
    s.tips_bg->set_visible(true);
    s.tips_bg->set_tag(1);
  }
  frame_tools& tools = get_frame_tools();
  std::vector<GradeEntry> grades;
  // The row count is the smallest of the announced count and the two list lengths, so neither list
  // is read past its end: a count of 5 with 3 names and 4 grades gives 3 rows. A negative count is
  // raised to 0 before the cast, which would otherwise turn it into a huge size.
  const size_t rows = std::min({static_cast<size_t>(std::max(msg.data_count, 0)), msg.name.size(), msg.grade.size()});
  for (size_t i = 0; i < rows; ++i) grades.push_back({tools.gbk_to_utf8(msg.name[i]), msg.grade[i]});
  // The list is replaced as a whole, so a message without rows empties it.
  s.grade_list = std::move(grades);
}

void game_event::on_event_hint_leave_cards(const S_LeaveCardsHint& msg) {
  game_layer_state& s = game_layer::state();
  if (!s.hint_leave_count_bg || !s.hint_leave_count) return;
  const double w = s.visibleSize.width, h = s.visibleSize.height;
  auto& plate = s.hint_leave_count_bg;
  auto& number = s.hint_leave_count;
  // An earlier hint may still be fading or rising. Its actions are stopped before position and
  // opacity are reset, or they would go on changing the new hint.
  number->stop_all_actions();
  plate->stop_all_actions();
  number->set_string(std::to_string(msg.count));
  // The previous run ended at opacity 0, so both nodes must be made opaque again to be seen.
  number->set_opacity(255);
  plate->set_position(w / 2, h * 3 / 4);
  plate->set_opacity(255);
  plate->set_visible(true);
  // Both sequences wait one second and then run together for one second, so the plate fades while
  // it rises 70 points: with a height of 720 from y 540 to y 610.
  plate->run_action(engine::Spawn::create(
      {engine::Sequence::create({engine::DelayTime::create(1), engine::FadeOut::create(1)}),
       engine::Sequence::create({engine::DelayTime::create(1), engine::MoveTo::create(1, Vec2(w / 2, h * 3 / 4 + 70))})}));
  // The number has its own fade with the same timing, so that it disappears together with the
  // plate.
  number->run_action(engine::Sequence::create({engine::DelayTime::create(1), engine::FadeOut::create(1)}));
}

void game_event::on_event_heap_out_cards(const S_HeapOutCard& msg) {
  if (!seated()) return;
  game_layer_state& s = game_layer::state();
  const int view = UIHelper::switch_to_view_id(msg.chair);
  const int position = UIHelper::Switch_view_to_view(view);
  if (!is_user_index(position)) return;
  cards_3d_layout& cards = get_cards_3d_layout();
  // The resent pile replaces the one shown (a second reconnect resends it again): what the shown
  // pile counted is given back first. Its last tile, when it still waits, was not counted; the
  // resent pile takes its place.
  const CardList shown = cards.getLogic().getCards(position, LayoutCardsType::out);
  // Three things must agree: a discard is pending (0 means none), it belongs to this view, and it
  // is the last tile of the shown pile. The tile alone would not do, as another seat may have
  // discarded the same one.
  const bool waits_here = s.byte_last_out_card != 0 && s.int_last_out_card_view == view && !shown.empty() &&
                          shown.back() == s.byte_last_out_card;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (waits_here && i + 1 == shown.size()) continue;
    // Example: the pile shows 5, 7, 9 and 9 is pending. 5 and 7 get one back each and 9 is
    // skipped. If the same pile is resent as the last one, 5 and 7 are taken off again and 9 waits
    // once more, so the counts end where they began.
    s.add_remain_card_count(shown[i], 1);
  }
  // Cleared before see_last_out_card is reached below, so that the replaced tile is no longer
  // pending there.
  if (waits_here) s.byte_last_out_card = 0;
  cards.setOutCards(position, msg.cards);
  // An empty pile has no last tile, so it leaves the pending discard alone even when islast is 1;
  // this also keeps back() below from running on an empty list.
  const bool last = msg.islast == 1 && !msg.cards.empty();
  if (msg.islast == 1 && s.card_layer) s.card_layer->play_point(position);
  // The pile's tiles are seen, but the last discard may still be claimed: it waits as the pending
  // discard, seen once it is passed, so that a claim of it does not count it twice. A discard of
  // another seat that still waited has been passed.
  if (last) s.see_last_out_card();
  for (size_t i = 0; i < msg.cards.size(); ++i) {
    if (last && i + 1 == msg.cards.size()) continue;
    s.add_remain_card_count(msg.cards[i], -1);
  }
  if (last) {
    // Written only after see_last_out_card has dealt with the earlier pending discard, whose tile
    // and view are overwritten here.
    s.byte_last_out_card = msg.cards.back();
    s.int_last_out_card_view = view;
  }
  if (s.card_layer) s.card_layer->hide_point();
}

void game_event::on_event_heap_cards(const S_HeapCard& msg) {
  if (!seated() || !msg.heap) return;
  game_layer_state& s = game_layer::state();
  const int position = position_of_chair(msg.chair);
  if (!is_user_index(position)) return;
  std::vector<HeapDescription> entries;
  for (const HeapMeld& meld : *msg.heap) {
    for (int tile : meld.cards) {
      // InvalidValue ends the tiles of a meld: 5, 5, 5, InvalidValue takes three off the count of
      // 5, and the filler is not counted.
      if (tile == InvalidValue) break;
      s.add_remain_card_count(tile, -1);
    }
    // A chair_from of -1 means that no seat gave the tile. It is mapped to none directly, because
    // -1 is not a chair the view conversion could take.
    const int from = meld.chair_from == -1 ? UserIndex::none : position_of_chair(meld.chair_from);
    entries.push_back({game_layer::switch_handle_type_to_client(meld.handle_type), meld.eye_card, from});
  }
  // The melds are handed over in one call, in the order of the message.
  get_cards_3d_layout().setHeapCards(position, entries);
}

void game_event::on_event_show_robot_cards(const S_ShowRobotCards& msg) {
  if (!seated()) return;
  const int position = position_of_chair(msg.nChairId);
  // The down position is left out, so this message cannot replace the hand shown there.
  if (!is_user_index(position) || position == UserIndex::down) return;
  get_cards_3d_layout().setHandCards(position, msg.cbCardsData);
}

void game_event::on_event_mid_autumn(const S_MidAutumn& msg) {
  // No chair is involved, so this works without a seat map. The same chooser is told of purchases
  // by on_event_buy_mid_autumn.
  game_layer::background_chooser().setData(msg);
}

}  // namespace client
