/*
 * Routes incoming messages and pushes to handlers that turn JSON fields into calls on the game
 * layer, the frame's windows, the stored user data and the host. dispatch_frame_message decodes
 * the text once and passes the record on, while the red-packet push handlers get the raw text and
 * decode it themselves through push_record. Handlers read and check their typed fields before they
 * store or show something, because the field readers throw on a wrong kind. Where a handler both
 * stores data and raises an event, the store comes first, so listeners see the new values. The
 * handlers keep no state here; it lives in frame_logic, the windows and the game.
 */
#include "client/frame/src/frame_messages.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/frame_window_services.h"
#include "client/frame/src/game_layer_base.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/src/g_tools/game_tools.h"

namespace client {
namespace {

using engine::Json;
using game_tools::field_array;
using game_tools::field_int;
using game_tools::field_object;
using game_tools::field_string;
using game_tools::item_int;

// Gives callers a reference they can use without a null test; a message that needs the game while
// none is attached ends with the error instead.
game_layer_base& game_of(frame_interface& frame) {
  game_layer_base* game = frame.game();
  if (game == nullptr) throw engine::RuntimeError("frame message: no game");
  return *game;
}

// A chair as the game interface takes it; the stored record's chair must fit.
int chair_int(int64_t chair) {
  // The test must come before the cast: 2147483648 would otherwise turn into another, negative
  // chair number.
  if (chair < std::numeric_limits<int>::min() || chair > std::numeric_limits<int>::max()) {
    throw engine::RuntimeError("frame message: chair " + std::to_string(chair) + " out of range");
  }
  return static_cast<int>(chair);
}

// The chair of a user among the stored seat records, -1 when none holds the id (or no id).
int64_t chair_of(std::optional<int64_t> user_id) {
  return get_frame_logic().get_chair_id_with_userid(user_id).value_or(-1);
}

// The `cnt` of the last entry of an award list whose `id` is `id`; 0 when none is.
int64_t award_count(const Json& list, int64_t id, const char* what) {
  // Each entry's `id` and `cnt` are read even when the id does not match, so one malformed entry
  // rejects the whole list. A later match overwrites an earlier one, also when it has no count:
  // cnt 5 followed by the same id without cnt gives 0.
  int64_t count = 0;
  for (const auto& entry : list) {
    if (!entry.is_object()) throw engine::RuntimeError(std::string(what) + ": an entry is not a record");
    auto entry_id = field_int(entry, "id");
    auto cnt = field_int(entry, "cnt");
    if (entry_id == id) count = cnt.value_or(0);
  }
  return count;
}

// A push's payload as a record; none when the push carries no payload (no text, JSON null, or the
// empty request ""), which the frame ignores.
std::optional<Json> push_record(const std::string& text, std::string_view what) {
  // No text at all is tested before decoding, since it is not JSON; a JSON null or an empty JSON
  // string can only be recognised after decoding.
  if (text.empty()) return std::nullopt;
  Json value = game_tools::decode(text, what);
  if (value.is_null() || value == Json("")) return std::nullopt;
  if (!value.is_object()) throw engine::RuntimeError(std::string(what) + ": not a record");
  return value;
}

}  // namespace

namespace frame_handlers {

// Passes a chat on by chair, so a message from a user who holds no stored seat is dropped.
void on_frame_user_chat(frame_interface& frame, const Json& data) {
  auto userid = field_int(data, "userid");
  auto id = field_int(data, "id");
  int64_t chair = chair_of(userid);
  // The user id is dereferenced below only because chair_of answers -1 for an absent id; keep this
  // test ahead of that call.
  if (chair == -1 || !id) return;
  game_of(frame).on_game_user_chat(*userid, chair_int(chair), *id);
}

// Tells the player who used the kick card how it went. The toast text is chosen here from the
// flag; the server's own msg goes to the log only.
void on_frame_game_kickout_ret(frame_interface& /*frame*/, const Json& data) {
  // Read leniently: a flag that is no number is an unknown result, which the player is still told.
  auto flag = engine::json::as_int(engine::json::get(data, "flag"));
  auto touserid = engine::json::as_int(engine::json::get(data, "touserid"));
  // A msg that is not a string is logged as its JSON text, so an odd value cannot stop the toast.
  if (const Json& msg = engine::json::get(data, "msg"); !msg.is_null()) {
    engine::log::print("kickout_ret msg:" + (msg.is_string() ? msg.get<std::string>() : engine::json::dump(msg)));
  }
  std::string toast;
  // A missing or non-numeric flag becomes -1, which matches no case and ends at the default text.
  switch (flag.value_or(-1)) {
    case 0: {
      // The nickname needs both a target id and a stored record for it; with either absent, the
      // general success text is used.
      auto record = touserid ? get_frame_logic().get_user_data_with_userid(*touserid) : std::nullopt;
      toast = record ? "玩家【" + engine::json::get_string(*record, "nickname") + "】已被踢离房间" : "踢人卡使用成功";
      break;
    }
    case 1: toast = "正在游戏中，无法踢TA离开"; break;
    case 2: toast = "您无法将高等级或同等级的贵族玩家踢出房间"; break;
    case 3: toast = "踢人卡道具不足"; break;
    case 4: toast = "玩家不存在"; break;
    case 5: toast = "对方版本过低"; break;
    default: toast = "未知错误"; break;
  }
  get_frame_tools().show_hinting(toast);
}

// Acts only when the kicked user is the player of this client; a notice about somebody else
// changes nothing here.
void on_frame_game_kickout_notice(frame_interface& /*frame*/, const Json& data) {
  auto touserid = field_int(data, "touserid");
  if (!touserid || *touserid != get_frame_logic().get_self_user_id()) return;
  frame_tools& tools = get_frame_tools();
  tools.close_game();
  tools.show_sysmessage_box("您已被踢人卡踢出房间", "提示", 0);
}

// An absent flag equals neither 1 nor 0, so it shows no toast, and neither does another number.
void on_frame_user_praise_ret(frame_interface& /*frame*/, const Json& data) {
  auto flag = field_int(data, "flag");
  if (flag == 1) get_frame_tools().show_hinting("您今日已给该用户点过赞了");
  if (flag == 0) get_frame_tools().show_hinting("点赞成功");
}

void on_frame_game_gift_ret(frame_interface& /*frame*/, const Json& data) {
  auto flag = field_int(data, "flag");
  auto msg = field_string(data, "msg");
  // Flag 0 is silent here. An absent flag is not equal to 0, so a message that comes without one
  // is still shown.
  if (flag == 0 || !msg) return;
  frame_tools& tools = get_frame_tools();
  // The text goes through the host's GBK conversion before it is shown, which makes gbk_to_utf8 a
  // required host function for this path.
  tools.show_hinting(tools.gbk_to_utf8(*msg));
}

// Plays a gift between two seated users and then reports the charm it is worth. Both users must
// hold a seat, and gift ids below `egg` are ignored.
void on_frame_game_gift_notice(frame_interface& frame, const Json& data) {
  int64_t from = field_int(data, "from").value_or(-1);
  int64_t to = field_int(data, "to").value_or(-1);
  int64_t gift_id = field_int(data, "gift_id").value_or(0);
  int64_t count = field_int(data, "count").value_or(1);
  // However many gifts a notice carries, it is kept: the flights shown are bounded where they play.
  if (count < 0) throw engine::RuntimeError("gift notice: count " + std::to_string(count) + " out of range");
  int64_t chair_from = chair_of(from);
  int64_t chair_to = chair_of(to);
  if (chair_from == -1 || chair_to == -1 || gift_id < FRAME_USER_PROP_ID::egg) return;
  // Gift ids are turned into an index that starts at 0 for `egg`; the same index goes to the game
  // and into the room's gift values.
  int64_t gift = gift_id - FRAME_USER_PROP_ID::egg;
  game_of(frame).on_game_send_gift(chair_int(chair_from), chair_int(chair_to), gift, count);
  const std::vector<double>& values = get_frame_logic().get_gift_info();
  // A gift past the end of the value list has already been handed to the game; it just brings no
  // charm event.
  if (gift >= static_cast<int64_t>(values.size())) return;
  // With a value of 2 and a count of 3 the charm is 6; with a value of 1.5 it is 4.5.
  double charm = values[static_cast<size_t>(gift)] * static_cast<double>(count);
  // A charm from the room rule's gift values may lie beyond any whole number the records hold; it is
  // refused before it is turned into one.
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  // The bounds are uneven on purpose of the type: 2^63 itself does not fit in int64_t, but -2^63
  // does. The finite test is needed as well, because NaN compares false against both limits and
  // would pass.
  if (!std::isfinite(charm) || charm >= kLimit || charm < -kLimit) {
    throw engine::RuntimeError("gift notice: charm " + std::to_string(charm) + " out of range");
  }
  // A whole charm is sent as a JSON integer and a fractional one as a double, so 6.0 goes out as 6
  // while 4.5 stays as it is.
  Json charm_value = charm == std::trunc(charm) ? Json(static_cast<int64_t>(charm)) : Json(charm);
  get_frame_tools().call_event("update_gift_charm", Json{{"userid", from}, {"touserid", to}, {"charm", charm_value}});
}

// Takes up to three independent parts, each of which may be absent. It works in two passes: first
// check and collect, then store.
void on_frame_game_check_awawd_ret(frame_interface& /*frame*/, const Json& data) {
  const Json* award = field_object(data, "award");
  const Json* original = field_object(data, "original");
  const Json* headframe = field_object(data, "headframe");
  // The relief data is used in arithmetic later: its parts, when given, must be numbers.
  if (award) {
    // The results are thrown away; the calls are made for their error on a value of the wrong
    // kind. An absent key passes.
    for (const char* key : {"threshold", "total", "times", "bank", "value"}) field_int(*award, key);
  }
  if (original) {
    // The same check for the original amounts, made before set_original_data can take them.
    for (const char* key : {"gold", "charm", "score"}) field_int(*original, key);
  }
  std::vector<std::pair<int64_t, int64_t>> frames;
  if (headframe) {
    const Json* users = field_array(*headframe, "userid");
    const Json* ids = field_array(*headframe, "id");
    // The two lists are parallel; where one is longer, its extra entries have no partner.
    size_t n = users && ids ? std::min(users->size(), ids->size()) : 0;
    // With 3 user ids and 2 frame ids, two pairs are made and the third user is left alone. Pairs
    // are collected first, so a bad id in the last one stops the handler before the first is
    // stored.
    for (size_t k = 0; k < n; ++k) {
      frames.emplace_back(item_int((*users)[k], "headframe userid"), item_int((*ids)[k], "headframe id"));
    }
  }
  frame_logic& logic = get_frame_logic();
  // Storing starts only after all three parts have been read. Moving one of these calls up would
  // let a bad later part leave the data half updated.
  if (award) logic.set_alms_data(*award);
  if (original) logic.set_original_data(*original);
  for (const auto& [user, id] : frames) logic.set_user_head_frame_id(user, id);
  // Several users may have changed, so the event carries -1 where on_frame_game_user_come sends
  // one user id.
  get_frame_tools().call_event("update_user_data", -1);
}

// Writes the test line for each reply, then goes on only with flag 0; an absent flag counts as a
// failure.
void on_frame_game_award_ret(frame_interface& frame, const Json& data) {
  auto flag = field_int(data, "flag");
  auto type = field_int(data, "type");
  get_frame_tools().add_test_win_text("on_frame_game_award_ret:" + (type ? std::to_string(*type) : std::string("nil")));
  if (flag != 0) return;
  // The count is changed before the hint window opens, so the window can already find the new
  // value. An absent type leaves the count alone and opens the hint with 0.
  if (type == 1) get_frame_logic().award_count_change(1);
  frame.windows().open_relief_hint(type.value_or(0));
}

void on_frame_game_result_notice(frame_interface& /*frame*/, const Json& data) {
  for (const char* key : {"userid", "gold_change", "free_tax_deducted"}) {
    if (const Json* list = field_array(data, key)) {
      // item_int is called for its error alone: set_user_win_lose then receives lists whose
      // entries are known to be numbers. A list that is absent is skipped.
      for (const auto& item : *list) item_int(item, key);
    }
  }
  get_frame_logic().set_user_win_lose(data);
  get_frame_tools().call_event("frame_game_result");
}

void on_frame_game_user_come(frame_interface& /*frame*/, const Json& data) {
  int64_t userid = field_int(data, "userid").value_or(0);
  int64_t headframe = field_int(data, "headframeid").value_or(0);
  // The head frame is stored before the event, so a listener that reads it back gets the new one.
  // Absent fields store 0 for user 0.
  get_frame_logic().set_user_head_frame_id(userid, headframe);
  get_frame_tools().call_event("update_user_data", userid);
}

void on_frame_broke_guide_ret(frame_interface& frame, const Json& data) {
  auto type = field_int(data, "type");
  const Json* list = field_array(data, "list");
  frame_tools& tools = get_frame_tools();
  // Only an absent type or list leads to the shop. An empty list is still a list: it passes and is
  // handed on as guide data.
  if (!type || !list) {
    if (tools.is_func("show_simple_shop")) tools.show_simple_shop("金币不足", "");
    return;
  }
  // All offers are checked before either the window or the frame logic gets the record, so the two
  // never hold different data because of a bad entry.
  for (const auto& item : *list) item_int(item, "broke offers");
  frame.windows().set_broke_guide_data(data);
  get_frame_logic().set_broke_guide_info(data);
}

void on_frame_lose_refund_ret(frame_interface& frame, const Json& data) {
  frame_tools& tools = get_frame_tools();
  // The module bit is tested before the fields are read. A host that does not report the second
  // mask gives 0, which leaves this window closed.
  if ((tools.get_module_mask2() & FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL) == 0) return;
  const Json* cost = field_array(data, "cost");
  const Json* reward = field_array(data, "reward");
  auto times_left = field_int(data, "timesleft");
  auto key = field_string(data, "key");
  if (!cost || !reward || !times_left || !key) return;
  // Price and gold are picked out of two award lists by prop id. A list without the wanted id
  // gives 0, and the window still opens.
  int64_t price = award_count(*cost, FRAME_USER_PROP_ID::ingot, "cost");
  int64_t gold = award_count(*reward, FRAME_USER_PROP_ID::gold, "reward");
  int64_t ingots = tools.get_self_ingot();
  frame.windows().open_lose_compensate(*times_left, gold, ingots, price, *key);
}

void on_frame_oracle_ret(frame_interface& /*frame*/, const Json& data) {
  frame_tools& tools = get_frame_tools();
  // With the module bit off, the record is ignored without a look at its fields.
  if ((tools.get_module_mask2() & FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE) == 0) return;
  auto gold = field_int(data, "gold");
  if (!gold) return;
  tools.call_event("oracle_gold_ani", *gold);
}

// Drives the red-packet rain through its status: 0 announces a start time, 1 starts the rain, and
// another or absent status hides it.
void on_redpack_rain(frame_interface& frame, const std::string& text) {
  const std::optional<Json> push = push_record(text, "red-packet push");
  if (!push) return;
  const Json& data = *push;
  auto status = field_int(data, "status");
  if (status == 0) {
    int64_t start = field_int(data, "start_time").value_or(0);
    std::string message = field_string(data, "message").value_or("");
    frame.redpack_rain_hint()->setStartTime(start, message);
  } else if (status == 1) {
    int64_t packet = field_int(data, "redpacketid").value_or(0);
    // The announced start is reset to 0 with no text before the rain plays, so the hint does not
    // keep the old announcement.
    frame.redpack_rain_hint()->setStartTime(0, "");
    frame.redpack_rain()->play_redpack(packet);
  } else {
    frame.redpack_rain()->hide_rain();
  }
}

void on_redpack_res(frame_interface& /*frame*/, const std::string& text) {
  const std::optional<Json> push = push_record(text, "red-packet result");
  if (!push) return;
  const Json& data = *push;
  auto result = field_int(data, "result");
  auto message = field_string(data, "message");
  frame_tools& tools = get_frame_tools();
  // Success needs an explicit 0; an absent result is treated like a failure, and without a message
  // it stays silent.
  if (result != 0) {
    if (message) tools.show_hinting(*message);
    return;
  }
  // On success the message is itself JSON text, so it is decoded a second time. It happens before
  // show_award, so an unreadable award opens no panel.
  Json award = game_tools::decode_record(message, "red-packet award");
  tools.show_award(Json{{"resdata", award}});
}

}  // namespace frame_handlers

void dispatch_frame_message(frame_interface& frame, int id, const std::string& data) {
  if (!is_frame_message(id)) {
    // The text is passed on undecoded, so a game is free to use a format other than JSON for its
    // own ids.
    game_of(frame).on_game_message(id, data);
    return;
  }
  // The guard spares building a string from the whole payload when logging is off.
  if (engine::log::enabled()) engine::log::print("frame message " + std::to_string(id) + ":" + data);
  const Json record = game_tools::decode_record(data, "frame message " + std::to_string(id));
  using namespace frame_handlers;
  // Fetched ahead of the switch, so a frame message without a game ends with the error even if its
  // handler would not use the game.
  game_layer_base& game = game_of(frame);
  switch (id) {
    case FRAME_MESSAGE::SUB_GAME_CHAT: return on_frame_user_chat(frame, record);
    case FRAME_MESSAGE::SUB_GAME_KICKOUT_RET: return on_frame_game_kickout_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_KICKOUT_NOTICE: return on_frame_game_kickout_notice(frame, record);
    case FRAME_MESSAGE::SUB_GAME_PRAISE_RET: return on_frame_user_praise_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_GIFT_RET: return on_frame_game_gift_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_GIFT_NOTICE: return on_frame_game_gift_notice(frame, record);
    case FRAME_MESSAGE::SUB_GAME_CHECK_EXTRA_DATA_RET: return on_frame_game_check_awawd_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_OBTAIN_AWARD_RET: return on_frame_game_award_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_RESULT_NOTICE: return on_frame_game_result_notice(frame, record);
    case FRAME_MESSAGE::SUB_GAME_USER_COME: return on_frame_game_user_come(frame, record);
    case FRAME_MESSAGE::SUB_GAME_BROKEN_GUIDE_RET: return on_frame_broke_guide_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_LOSE_REFUND_RET: return on_frame_lose_refund_ret(frame, record);
    case FRAME_MESSAGE::SUB_GAME_ORACLE_RET: return on_frame_oracle_ret(frame, record);
    // The contest messages have no frame handler; the game gets the decoded record directly, one
    // method per id.
    case FRAME_MESSAGE::SUB_GAME_CONTEST_GAME_BEGIN: return game.on_game_contest_game_begin(record);
    case FRAME_MESSAGE::SUB_GAME_CONTEST_TOP_UPDATE: return game.on_game_contest_top_update(record);
    case FRAME_MESSAGE::SUB_GAME_CONTEST_RANK_UPDATE: return game.on_game_contest_rank_update(record);
    case FRAME_MESSAGE::SUB_GAME_CONTEST_GAME_TALLY: return game.on_game_contest_game_tally(record);
    case FRAME_MESSAGE::SUB_GAME_CONTEST_END: return game.on_game_contest_end(record);
    case FRAME_MESSAGE::SUB_GAME_CONTEST_ADVANCED: return game.on_game_contest_advanced(record);
    default: return;  // not handled here: dropped once decoded
  }
}

void dispatch_push_data(frame_interface& frame, int param_id, const std::string& param_data) {
  if (param_id == PUSH_DATA::SUB_PUSH_REDPACK) {
    if (engine::log::enabled()) engine::log::print("SUB_PUSH_REDPACK:" + param_data);
    frame_handlers::on_redpack_rain(frame, param_data);
  } else if (param_id == PUSH_DATA::SUB_PUSH_REDPACK_RESULT) {
    if (engine::log::enabled()) engine::log::print("SUB_PUSH_REDPACK_RESULT:" + param_data);
    frame_handlers::on_redpack_res(frame, param_data);
  }
  // Reached for red-packet pushes too: a frame handler that returns early on an empty payload does
  // not keep the push from the game.
  game_of(frame).on_push_data(param_id, param_data);
}

void dispatch_push_lobby_data(frame_interface& frame, const std::string& param_id, int64_t userid,
                              const std::string& param_data) {
  // This is the one lobby push that is passed on; others are dropped before the game is looked up,
  // so they need no game.
  if (param_id != "MSM_CALLBACK_SHARE") return;
  game_layer_base& game = game_of(frame);
  // The game is asked first whether it takes the share callback, and one that does not is left
  // alone.
  if (game.has_callback_share()) game.on_callback_share(param_id, userid, param_data);
}

}  // namespace client
