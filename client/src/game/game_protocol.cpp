/*
 * Turns the JSON payloads of game messages into typed structs and refuses those that break the
 * expected shape. Text goes through parse_payload to a JSON object, and the decode function of the
 * matching struct reads it field by field with the small readers at the top, which throw a
 * RuntimeError naming the field. The message table gives each id its name and direction and steers
 * the checks at the end. Those checks run the same decoders on server payloads and a switch of
 * field rules on client payloads, and put the message's name before the error text. Apart from the
 * tables, which are built once and then just read, no state is kept.
 */
#include "client/src/game/game_protocol.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <map>
#include <set>

#include "client/src/g_tools/game_tools.h"
#include "client/src/game/game_logic.h"

namespace client {
namespace {

using engine::Json;
using engine::RuntimeError;
namespace js = engine::json;

// Bounds of the lists a message can carry.
constexpr size_t kMaxTiles = 144;   // every tile of the set
// Matches the eight flower values isValidCard accepts, and bounds the flower counts as well as the
// flower list.
constexpr size_t kMaxFlowers = 8;
constexpr size_t kMaxMelds = 5;     // a hand of at most 17 tiles holds at most five melds
// A kong is the largest meld.
constexpr size_t kMeldTiles = 4;
constexpr size_t kMaxFan = 6;       // the total and five items

// The name of a field in an error's text, spelled out only when an error is raised: a key, an
// entry of a list ("cards[3]"), or a part of an entry ("data[1].type[0]", "heap_cards[2][0]"). A
// name made from a part keeps a pointer to the whole, which outlives it.
class field_name {
 public:
  // These constructors are left implicit so that readers can pass a plain key where a name is
  // wanted. The name holds a view of the key, not a copy, so the key's text must live as long as
  // the name does.
  field_name(const char* key) : key_(key) {}
  field_name(std::string_view key) : key_(key) {}
  field_name(const std::string& key) : key_(key) {}
  field_name(std::string_view key, size_t index) : key_(key), index_(index) {}
  field_name(const field_name& whole, std::string_view key, std::optional<size_t> index)
      : whole_(&whole), key_(key), index_(index) {}

  // Entry i of the list this names.
  field_name at(size_t i) const { return index_ ? field_name(*this, {}, i) : field_name(whole_, key_, i); }

  // Builds the text from the outermost part inwards. An empty key marks an index on an already
  // indexed name, so no dot is added and "heap_cards[2]" grows to "heap_cards[2][0]"; a named part
  // gets its dot, as in "data[1].type[0]".
  std::string str() const {
    std::string out = whole_ ? whole_->str() : std::string();
    if (!key_.empty()) out += (whole_ ? "." : "") + std::string(key_);
    if (index_) out += "[" + std::to_string(*index_) + "]";
    return out;
  }

 private:
  // Serves at(), which passes either the current name as the whole or, for a name without an
  // index, that name's own whole.
  field_name(const field_name* whole, std::string_view key, size_t index) : whole_(whole), key_(key), index_(index) {}

  const field_name* whole_ = nullptr;
  std::string_view key_;
  std::optional<size_t> index_;
};

// Being noreturn, it lets callers go on after a failed test without an else branch, for example to
// read an optional they have just checked.
[[noreturn]] void fail(const field_name& name, const std::string& why) {
  throw RuntimeError("json field '" + name.str() + "' " + why);
}

// The list name may be a temporary made from a key, since a name without an index is copied into
// the entry's name. A name that already has an index is pointed to instead and must outlive the
// result.
field_name at(const field_name& list, size_t i) { return list.at(i); }

// The range test comes before the cast, so a 64-bit number is refused rather than cut down to some
// other value.
int need_i32(const Json& j, std::string_view key) {
  return static_cast<int>(js::need_int_in(j, key, INT32_MIN, INT32_MAX));
}
// Both bounds are included, so equal bounds demand one exact value, as the client version check
// does.
int need_in(const Json& j, std::string_view key, int lo, int hi) {
  return static_cast<int>(js::need_int_in(j, key, lo, hi));
}
// The result can be used directly as an index into the by-chair arrays.
int need_chair(const Json& j, std::string_view key) { return need_in(j, key, 0, GAME_PLAYER - 1); }
// Here -1 stands for no chair, so a caller must rule it out before using the result as an index.
int need_chair_or_none(const Json& j, std::string_view key) { return need_in(j, key, -1, GAME_PLAYER - 1); }

// Absent and null give none; any other type than an integer is refused.
std::optional<int64_t> opt_int(const Json& j, std::string_view key) {
  const Json& v = js::get(j, key);
  if (v.is_null()) return std::nullopt;
  auto i = js::as_int(v);
  if (!i) fail(key, "is not an integer");
  return i;
}
// Follows opt_int in taking absent and null as none. The numbers 0 and 1 are not booleans and are
// refused.
std::optional<bool> opt_bool(const Json& j, std::string_view key) {
  const Json& v = js::get(j, key);
  if (v.is_null()) return std::nullopt;
  if (!v.is_boolean()) fail(key, "is not a boolean");
  return v.get<bool>();
}

// Reads a value already taken out of its list, which is why it needs the full name: the key alone
// would not tell which entry was wrong.
int64_t elem_int(const Json& v, const field_name& name) {
  auto i = js::as_int(v);
  if (!i) fail(name, "is not an integer");
  return *i;
}

// Says what may stand where a tile is expected: a real tile, also the empty place INVALID_CARD, or
// also a whole suit. The suit form is used for the groups of S_TingHint.
enum class TileRule { tile, tile_or_none, tile_or_suit };

bool tile_allowed(int64_t v, TileRule rule) {
  // The cast below would cut off the high bits: 4294967307 is 2^32 + 11 and could pass as tile 11.
  if (v < INT32_MIN || v > INT32_MAX) return false;
  const int card = static_cast<int>(v);
  if (GameLogic::isValidCard(card)) return true;
  if (rule == TileRule::tile_or_none) return card == INVALID_CARD;
  // A suit's tens value stands for any tile of that suit.
  return rule == TileRule::tile_or_suit && (card == 10 || card == 20 || card == 30);
}

// Reports a wrong type and a wrong value with different texts, the latter with the number
// received.
int tile_value(const Json& v, const field_name& name, TileRule rule) {
  const int64_t i = elem_int(v, name);
  if (!tile_allowed(i, rule)) fail(name, "= " + std::to_string(i) + " is no tile");
  return static_cast<int>(i);
}

int need_tile(const Json& j, std::string_view key, TileRule rule = TileRule::tile) {
  js::need_int(j, key);  // names a missing or mistyped field first
  return tile_value(js::get(j, key), key, rule);
}

// Takes the array itself instead of a key, so it also serves lists nested in other lists. It
// returns its argument so that the check can stand inside an expression.
const Json& array_at_most(const Json& arr, const field_name& name, size_t max) {
  if (!arr.is_array()) fail(name, "is not an array");
  if (arr.size() > max) fail(name, "holds " + std::to_string(arr.size()) + " entries, at most " + std::to_string(max));
  return arr;
}

const Json& need_array_at_most(const Json& j, std::string_view key, size_t max) {
  return array_at_most(js::need_array(j, key), key, max);
}

// For lists read by fixed position or in step with another list, where a missing or surplus entry
// would shift the meaning of the rest.
const Json& need_array_of(const Json& j, std::string_view key, size_t size) {
  const Json& arr = js::need_array(j, key);
  if (arr.size() != size) {
    fail(key, "holds " + std::to_string(arr.size()) + " entries, not " + std::to_string(size));
  }
  return arr;
}

std::vector<int> tiles_of(const Json& arr, const field_name& name, size_t max, TileRule rule) {
  // The length is checked before the reserve, so the memory taken is bounded by max and not by the
  // message.
  array_at_most(arr, name, max);
  std::vector<int> out;
  out.reserve(arr.size());
  for (size_t i = 0; i < arr.size(); ++i) out.push_back(tile_value(arr[i], at(name, i), rule));
  return out;
}

std::vector<int> need_tiles(const Json& j, std::string_view key, size_t max,
                            TileRule rule = TileRule::tile_or_none) {
  return tiles_of(js::need_array(j, key), key, max, rule);
}

// A by-chair list whose absent entries (shorter list, or null) take the default.
template <class T, class Read>
std::array<T, GAME_PLAYER> by_chair_lenient(const Json& j, std::string_view key, T def, Read read) {
  std::array<T, GAME_PLAYER> out;
  out.fill(def);
  const Json& v = js::get(j, key);
  if (v.is_null()) return out;
  // A longer list is refused here, which keeps the index into out within its GAME_PLAYER entries
  // below.
  array_at_most(v, key, GAME_PLAYER);
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_null()) out[i] = read(v[i], at(key, i));
  }
  return out;
}

// The decoders call this first, so a payload that is a list, text or number gets one plain error
// instead of a complaint about some field.
void need_object_payload(const Json& j) {
  if (!j.is_object()) throw RuntimeError("game message payload is not a JSON object");
}

}  // namespace

// ---- Message table ---------------------------------------------------------------------------

const std::vector<MessageInfo>& message_table() {
  using D = MessageDirection;
  constexpr D S = D::server_to_client;
  constexpr D C = D::client_to_server;
  // Rows must stay in ascending order of id, because find_message searches by halves; gaps such as
  // 129 are fine. The last column is true for the messages that have a decoder registered in
  // check_server_payload or a case of their own in check_client_fields, so a new row goes along
  // with a change there. The table is built on the first call and not altered later, so pointers
  // to its rows stay valid.
  static const std::vector<MessageInfo> table = {
      {100, "SUB_S_CHECK_VERSION", S, true},
      {101, "SUB_S_GAME_START", S, true},
      {102, "SUB_S_OUT_CARD", S, true},
      {103, "SUB_S_HAND_CARDS", S, true},
      {104, "SUB_S_OPERATION", S, true},
      {105, "SUB_S_OPERATION_RESULT", S, false},
      {106, "SUB_S_GAME_DICE", S, true},
      {107, "SUB_S_GAME_CONFIG", S, true},
      {108, "SUB_S_GAME_CHAT", S, true},
      {109, "SUB_S_START_OUT_CARD", S, false},
      {110, "SUB_S_USER_STATUS", S, false},
      {111, "SUB_S_USER_RANK", S, false},
      {112, "SUB_S_GAME_CLOCK", S, true},
      {113, "SUB_S_GAME_FINISH", S, true},
      {114, "SUB_S_USER_TRUST", S, true},
      {115, "SUB_S_SEND_GIFT", S, true},
      {116, "SUB_S_GAME_INFO", S, false},
      {117, "SUB_S_A_HAND_CARDS", S, true},
      {118, "SUB_S_GANG_RESULT", S, true},
      {119, "SUB_S_PENG_RESULT", S, true},
      {120, "SUB_S_HU_RESULT", S, true},
      {121, "SUB_S_CHI_RESULT", S, true},
      {122, "SUB_S_BUTTON_POWER", S, true},
      {123, "SUB_S_HEAP_CARD", S, true},
      {124, "SUB_S_HAND_CARDS_COUNT", S, true},
      {125, "SUB_S_HEAP_OUT_CARD", S, true},
      {126, "SUB_S_TING_HINT", S, true},
      {127, "SUB_S_TING_RESULT", S, false},
      {128, "SUB_S_BANKER", S, true},
      {130, "SUB_S_CARD_COUNT", S, true},
      {131, "SUB_S_GOLD_TEXT", S, false},
      {132, "SUB_S_READY_TIME", S, true},
      {135, "SUB_S_OVER_USER_CHANGETABLE", S, false},
      {136, "SUB_S_CAISHEN_CARD", S, true},
      {137, "SUB_S_ZI_GANG_CARDS", S, true},
      {138, "SUB_S_ZI_GANG_HANDLE", S, false},
      {139, "SUB_S_LIAN_ZHUANG_COUNT", S, true},
      {140, "SUB_S_CHANGE_CARD", S, false},
      {141, "SUB_S_FRIENDPARAMRTER_INFO", S, true},
      {142, "SUB_S_BI_HU", S, false},
      {143, "SUB_S_ZI_GANG_CARD", S, true},
      {144, "SUB_S_LEAVE_CARDS_HINT", S, true},
      {145, "SUB_S_USER_SEAT", S, true},
      {146, "SUB_S_HINT_POWER", S, true},
      {147, "SUB_S_WIN_STREAK", S, true},
      {148, "SUB_S_WIN_STREAK_COUNT", S, true},
      {149, "SUB_S_WIN_STREAK_HINT", S, true},
      {150, "SUB_S_USER_OUT_HINT", S, true},
      {151, "SUB_S_BUY_MID_AUTUMN", S, true},
      {152, "SUB_S_MID_AUTUMN", S, true},
      {153, "SUB_S_SHOW_ROBOT_CARDS", S, true},
      {1000, "SUB_C_CHECK_VERSION", C, true},
      {1001, "SUB_C_OUTCARD", C, true},
      {1002, "SUB_C_OPERATION", C, true},
      {1003, "SUB_C_TRUST", C, true},
      {1004, "SUB_C_NO_TRUST", C, true},
      {1005, "SUB_C_SEND_GIFT", C, false},
      {1006, "SUB_C_TING_ANSWER", C, false},
      {1007, "SUB_C_XUAN_ZI_GANG", C, false},
      {1008, "SUB_C_OVER_USER_OUT", C, false},
      {1009, "SUB_C_OVER_USER_CHANGETABLE", C, false},
      {1010, "SUB_C_CHANGE_SEAT", C, true},
      {1011, "SUB_C_CHAT_ID", C, false},
      {1012, "SUB_C_OUT_HINT_CLOSE", C, true},
      {1013, "SUB_C_BUY_MID_AUTUMN", C, true},
  };
  return table;
}

const MessageInfo* find_message(int id) {
  const auto& t = message_table();
  auto it = std::lower_bound(t.begin(), t.end(), id, [](const MessageInfo& m, int v) { return m.id < v; });
  // The search stops at the first id not below the one wanted, so equality still has to be tested:
  // 129 stops at the row of 130 and gives nullptr.
  return it != t.end() && it->id == id ? &*it : nullptr;
}

// Goes through the rows one by one, since they are ordered by id and not by name.
std::optional<int> message_id(std::string_view name) {
  for (const MessageInfo& m : message_table()) {
    if (m.name == name) return m.id;
  }
  return std::nullopt;
}

// An unknown id gives an empty view, which check_client_message uses to fall back to the number.
std::string_view message_name(int id) {
  const MessageInfo* m = find_message(id);
  return m ? m->name : std::string_view{};
}

Json parse_payload(std::string_view text) {
  // Empty text is turned away before the decoder sees it.
  if (text.empty()) throw RuntimeError("game message: not valid JSON");
  // Names and chat come in GBK: their bytes are kept inside the strings, to be converted later.
  Json j = game_tools::decode(text, "game message");
  need_object_payload(j);
  return j;
}

// A JSON string and not an object, so requests of this form do not pass through
// need_object_payload; check_client_fields compares them as a whole.
Json empty_request() { return Json(""); }

// Throws the same error type again with the message's name in front, so callers that catch
// RuntimeError need no second handler. The id must be in the table, or the prefix would be empty.
void rethrow_for_message(MessageType id, const RuntimeError& error) {
  throw RuntimeError(std::string(message_name(to_id(id))) + ": " + error.what());
}

// ---- Server payloads -------------------------------------------------------------------------

S_CheckVersion S_CheckVersion::decode(const Json& j) {
  need_object_payload(j);
  // A missing result stays none rather than becoming a number, so the receiver can tell the two
  // apart.
  return {opt_int(j, "result")};
}

S_GameStart S_GameStart::decode(const Json& j) {
  need_object_payload(j);
  // No field is read; whatever else the object holds is ignored.
  return {};
}

S_OutCard S_OutCard::decode(const Json& j) {
  need_object_payload(j);
  S_OutCard m;
  m.chair = need_chair(j, "chair");
  // A play needs a real tile, so the empty value 0 is refused here, unlike in S_Operation.
  m.card = need_tile(j, "card");
  m.reout = opt_bool(j, "reout").value_or(false);
  return m;
}

S_HandCards S_HandCards::decode(const Json& j) {
  need_object_payload(j);
  S_HandCards m;
  m.cards = need_tiles(j, "cards", MAX_HANDCARD_COUNT);
  // The list is read first because its length is the upper bound of the count: with 14 entries, 0
  // to 14 are accepted. A reader can therefore walk card_count entries without passing the end.
  m.card_count = need_in(j, "card_count", 0, static_cast<int>(m.cards.size()));
  m.bool_ani = js::need_bool(j, "bool_ani");
  m.isReconnect = opt_bool(j, "isReconnect").value_or(false);
  return m;
}

S_Operation S_Operation::decode(const Json& j) {
  need_object_payload(j);
  S_Operation m;
  m.card = need_tile(j, "card", TileRule::tile_or_none);
  // Negative numbers are refused, so the bit tests below work on a plain non-negative mask.
  m.handle_type = need_in(j, "handle_type", 0, INT32_MAX);
  m.from = js::need_int(j, "from");
  m.to = js::need_int(j, "to");
  // The gang list is read just when HT_MJ_DUOGANG is set and none of the three single kong bits
  // is. With one of those bits present the list stays empty, and a gang field in the message is
  // not looked at, even if it is malformed.
  const bool single_kong = m.handle_type & (HT_MJ_ANGANG | HT_MJ_MINGGANG1 | HT_MJ_MINGGANG2);
  if ((m.handle_type & HT_MJ_DUOGANG) && !single_kong) {
    const Json& gang = need_array_at_most(j, "gang", kMaxMelds);
    for (size_t i = 0; i < gang.size(); ++i) {
      const Json& e = gang[i];
      if (!e.is_object()) fail(at("gang", i), "is not an object");
      m.gang.push_back({need_in(e, "type", 0, INT32_MAX), need_tile(e, "card")});
    }
  }
  return m;
}

S_GameDice S_GameDice::decode(const Json& j) {
  need_object_payload(j);
  S_GameDice m;
  // Exactly two dice are expected, which makes the fixed loop and the writes into dice_num fit.
  const Json& dice = need_array_of(j, "dice_num", 2);
  for (size_t i = 0; i < 2; ++i) {
    const int64_t d = elem_int(dice[i], at("dice_num", i));
    if (d < 1 || d > 6) fail(at("dice_num", i), "= " + std::to_string(d) + " is no die face");
    m.dice_num[i] = static_cast<int>(d);
  }
  m.player = need_chair(j, "player");
  return m;
}

S_GameConfig S_GameConfig::decode(const Json& j) {
  need_object_payload(j);
  S_GameConfig m;
  m.base_gold = js::need_int(j, "base_gold");
  m.consume = js::need_int(j, "consume");
  // Waiting times must not be negative and must fit a 32-bit number, while the gold amounts around
  // them may be any integer.
  m.ready = js::need_int_in(j, "ready", 0, INT32_MAX);
  m.lock_time = js::need_int_in(j, "lock_time", 0, INT32_MAX);
  // These two stay none when absent, whereas ws_day further down turns into 0.
  m.ting_da = opt_int(j, "ting_da");
  m.ting_duo = opt_int(j, "ting_duo");
  m.max_win = js::need_int(j, "max_win");
  m.ws_day = opt_int(j, "ws_day").value_or(0);
  m.ws_start = js::need_int(j, "ws_start");
  m.ws_end = js::need_int(j, "ws_end");
  m.ws_max = js::need_int(j, "ws_max");
  return m;
}

S_GameChat S_GameChat::decode(const Json& j) {
  need_object_payload(j);
  return {js::need_string(j, "message")};
}

S_GameClock S_GameClock::decode(const Json& j) {
  need_object_payload(j);
  S_GameClock m;
  m.chair = need_chair(j, "chair");
  m.clock = js::need_int_in(j, "clock", 0, INT32_MAX);
  return m;
}

S_GameFinish S_GameFinish::decode(const Json& j) {
  need_object_payload(j);
  S_GameFinish m;
  // The hands are read for a drawn hand too, so this list must be present and hold one entry for
  // each chair whatever the winner is.
  const Json& hands = need_array_of(j, "hand_cards", GAME_PLAYER);
  for (size_t c = 0; c < GAME_PLAYER; ++c) {
    m.hand_cards[c] = tiles_of(hands[c], at("hand_cards", c), MAX_HANDCARD_COUNT, TileRule::tile_or_none);
  }
  m.winner = need_chair_or_none(j, "winner");
  // Accepts the whole span between the two constants, ends included.
  m.kind = need_in(j, "kind", RESULT_KIND_WIN, RESULT_KIND_NULL);
  if (m.winner == -1) return m;  // a drawn hand reads nothing more

  auto read_int = [](const Json& v, const field_name& name) { return elem_int(v, name); };
  // In the by-chair lists gold, name, status and gold_status a short list is filled up: gold {50,
  // null} gives 50 to chair 0 and 0 to the others. The hands and heaps, in contrast, must have an
  // entry for each chair.
  m.gold = by_chair_lenient<int64_t>(j, "gold", 0, read_int);
  m.name = by_chair_lenient<std::string>(j, "name", "", [](const Json& v, const field_name& name) {
    if (!v.is_string()) fail(name, "is not a string");
    return v.get<std::string>();
  });
  m.status = by_chair_lenient<int64_t>(j, "status", 0, read_int);
  m.banker = need_chair(j, "banker");
  m.gold_status = by_chair_lenient<int64_t>(j, "gold_status", 0, read_int);
  m.hu_statu = js::need_int(j, "hu_statu");
  const Json& fan = need_array_at_most(j, "fan", kMaxFan);
  // A null counts as 0 instead of being skipped, so the later items keep their positions.
  for (size_t i = 0; i < fan.size(); ++i) m.fan.push_back(fan[i].is_null() ? 0 : elem_int(fan[i], at("fan", i)));
  m.int_score = js::need_int(j, "int_score");
  m.hu_type = opt_int(j, "hu_type").value_or(0);
  const Json& heaps = need_array_of(j, "heap_cards", GAME_PLAYER);
  for (size_t c = 0; c < GAME_PLAYER; ++c) {
    // Kept as a named variable because the names of the melds point to it while errors are spelled
    // out.
    const field_name seat = at("heap_cards", c);
    const Json& melds = array_at_most(heaps[c], seat, kMaxMelds);
    for (size_t k = 0; k < melds.size(); ++k) {
      const Json& e = melds[k];
      if (!e.is_object()) fail(at(seat, k), "is not an object");
      // Empty places stay in these melds; S_HeapCard cuts its lists at the first one.
      m.heap_cards[c].push_back({need_tiles(e, "cards", kMeldTiles), need_i32(e, "type")});
    }
  }
  // Must be read before king_cards, whose entries are places in this list.
  m.show_cards = need_tiles(j, "show_cards", MAX_HANDCARD_COUNT);
  const Json& kings = need_array_at_most(j, "king_cards", MAX_CAISHEN);
  for (size_t i = 0; i < kings.size(); ++i) {
    const int64_t pos = elem_int(kings[i], at("king_cards", i));
    // Each place must lie above the one before, which rules out duplicates as well. After a 3 the
    // lowest accepted value is 4, so {3, 3} fails at the second entry, and with 14 shown tiles 13
    // is the last valid place.
    const int64_t lowest = m.king_cards.empty() ? 0 : m.king_cards.back() + 1;
    if (pos < lowest || pos >= static_cast<int64_t>(m.show_cards.size())) {
      fail(at("king_cards", i), "= " + std::to_string(pos) + " is no ascending place in show_cards");
    }
    m.king_cards.push_back(static_cast<int>(pos));
  }
  return m;
}

S_UserTrust S_UserTrust::decode(const Json& j) {
  need_object_payload(j);
  return {need_chair(j, "chair"), js::need_bool(j, "trust")};
}

S_SendGift S_SendGift::decode(const Json& j) {
  need_object_payload(j);
  S_SendGift m;
  m.from_chair_id = need_chair(j, "from_chair_id");
  m.to_chair_id = need_chair(j, "to_chair_id");
  m.gift_id = js::need_int(j, "gift_id");
  // Any amount from 0 up is accepted, but no negative one.
  m.int_num = js::need_int_in(j, "int_num", 0, INT64_MAX);
  return m;
}

S_AHandCards S_AHandCards::decode(const Json& j) {
  need_object_payload(j);
  S_AHandCards m;
  m.card_chair = need_chair(j, "card_chair");
  // Without a card the struct keeps its default. A card that is present is still checked, and 0 is
  // accepted as no tile.
  if (!js::get(j, "card").is_null()) m.card = need_tile(j, "card", TileRule::tile_or_none);
  return m;
}

S_GangResult S_GangResult::decode(const Json& j) {
  need_object_payload(j);
  S_GangResult m;
  m.chair_to = need_chair(j, "chair_to");
  // The claimed tile may come from no chair, so -1 is accepted here while chair_to must be a real
  // one.
  m.chair_from = need_chair_or_none(j, "chair_from");
  m.handle_type = need_i32(j, "handle_type");
  m.eye_card = need_tile(j, "eye_card");
  return m;
}

S_PengResult S_PengResult::decode(const Json& j) {
  need_object_payload(j);
  S_PengResult m;
  m.chair_to = need_chair(j, "chair_to");
  m.chair_from = need_chair_or_none(j, "chair_from");
  m.eye_card = need_tile(j, "eye_card");
  return m;
}

S_HuResult S_HuResult::decode(const Json& j) {
  need_object_payload(j);
  S_HuResult m;
  m.chair_to = need_chair(j, "chair_to");
  m.chair_from = need_chair_or_none(j, "chair_from");
  const Json& cards = need_array_at_most(j, "cards", GAME_PLAYER);
  // The cards come as one list per chair, and just the winner's is read; the other entries are not
  // looked at. The chair is already known to be no lower than 0, so the cast is sound, but the
  // outer list may be shorter than the table and has to be tested.
  const size_t winner = static_cast<size_t>(m.chair_to);
  if (winner >= cards.size()) fail("cards", "has no entry for the winner's chair " + std::to_string(winner));
  m.cards = tiles_of(cards[winner], at("cards", winner), MAX_HANDCARD_COUNT, TileRule::tile_or_none);
  m.eye_card = need_tile(j, "eye_card", TileRule::tile_or_none);
  // The winning tile may be left out as 0 provided the winner's list holds something; with both
  // missing there would be no tile to show.
  if (m.eye_card == INVALID_CARD && m.cards.empty()) fail("cards", "gives no winning tile for the winner");
  m.hu_type = opt_int(j, "hu_type").value_or(0);
  return m;
}

S_ChiResult S_ChiResult::decode(const Json& j) {
  need_object_payload(j);
  S_ChiResult m;
  m.chair_to = need_chair(j, "chair_to");
  m.chair_from = need_chair_or_none(j, "chair_from");
  m.handle_type = need_i32(j, "handle_type");
  m.eye_card = need_tile(j, "eye_card");
  // A chi is three real tiles, so neither a shorter list nor an empty place is accepted.
  const Json& result = need_array_of(j, "result_cards", 3);
  for (size_t i = 0; i < 3; ++i) m.result_cards[i] = tile_value(result[i], at("result_cards", i), TileRule::tile);
  return m;
}

S_ButtonPower S_ButtonPower::decode(const Json& j) {
  need_object_payload(j);
  // The order of the two readers must follow the order of the struct's members, since the values
  // are matched by position.
  return {js::need_int(j, "visible"), js::need_int(j, "enable")};
}

S_HeapCard S_HeapCard::decode(const Json& j) {
  need_object_payload(j);
  S_HeapCard m;
  m.chair = need_chair(j, "chair");
  // Returning here leaves heap as none. An empty list in the message gives a heap that is set but
  // has no melds, so a receiver can tell "not sent" from "no melds".
  if (js::get(j, "heap").is_null()) return m;
  const Json& heap = need_array_at_most(j, "heap", kMaxMelds);
  m.heap.emplace();
  for (size_t k = 0; k < heap.size(); ++k) {
    const Json& e = heap[k];
    if (!e.is_object()) fail(at("heap", k), "is not an object");
    HeapMeld meld;
    // need_tiles checks the full list before the loop starts, so entries behind a 0 must still be
    // tiles or 0. {21, 21, 21, 0} gives a meld of three tiles.
    for (int card : need_tiles(e, "cards", kMeldTiles)) {
      if (card == INVALID_CARD) break;  // a 0 ends the meld's list
      meld.cards.push_back(card);
    }
    meld.eye_card = need_tile(e, "eye_card");
    meld.handle_type = need_i32(e, "handle_type");
    meld.chair_from = need_chair_or_none(e, "chair_from");
    m.heap->push_back(std::move(meld));
  }
  return m;
}

S_HandCardsCount S_HandCardsCount::decode(const Json& j) {
  need_object_payload(j);
  S_HandCardsCount m;
  m.chair = need_chair(j, "chair");
  // No tiles come with this message, so the bound is the largest hand and not a list's length as
  // in S_HandCards.
  m.card_count = need_in(j, "card_count", 0, MAX_HANDCARD_COUNT);
  m.bool_ani = js::need_bool(j, "bool_ani");
  return m;
}

S_HeapOutCard S_HeapOutCard::decode(const Json& j) {
  need_object_payload(j);
  S_HeapOutCard m;
  m.chair = need_chair(j, "chair");
  // Discards hold real tiles throughout; a 0 is refused rather than taken as an empty place.
  m.cards = need_tiles(j, "cards", kMaxTiles, TileRule::tile);
  m.islast = js::need_int(j, "islast");
  return m;
}

S_TingHint S_TingHint::decode(const Json& j) {
  need_object_payload(j);
  S_TingHint m;
  m.cards = need_tiles(j, "cards", MAX_HANDCARD_COUNT, TileRule::tile);
  // The entries of data belong to cards by position, so both lists must be equally long.
  const Json& data = need_array_of(j, "data", m.cards.size());
  for (size_t k = 0; k < data.size(); ++k) {
    const field_name entry = at("data", k);
    const Json& e = data[k];
    if (!e.is_object()) fail(entry, "is not an object");
    TingData d;
    const Json& groups = js::need_array(e, "cards");
    // The inner lists are paired the same way, one type for each group of tiles. An entry with two
    // groups and one type is refused.
    const Json& fans = need_array_of(e, "type", groups.size());
    // Adds up the tiles of all groups as the upper bound for count: groups of 2 and 3 allow 0 to
    // 5. A suit value such as 10 adds one here, like any other entry.
    size_t listed = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
      d.type.push_back(elem_int(fans[g], field_name(entry, "type", g)));
      d.cards.push_back(tiles_of(groups[g], field_name(entry, "cards", g), CARD_INDEX_MAX, TileRule::tile_or_suit));
      listed += d.cards.back().size();
    }
    d.count = need_in(e, "count", 0, static_cast<int>(listed));
    m.data.push_back(std::move(d));
  }
  return m;
}

S_Banker S_Banker::decode(const Json& j) {
  need_object_payload(j);
  // A missing bool_action is passed on as none and not turned into false.
  return {need_chair(j, "banker_id"), opt_bool(j, "bool_action")};
}

S_CardCount S_CardCount::decode(const Json& j) {
  need_object_payload(j);
  // The bound is the full tile set, as no list comes along to compare with.
  return {need_in(j, "card_count", 0, static_cast<int>(kMaxTiles))};
}

S_ReadyTime S_ReadyTime::decode(const Json& j) {
  need_object_payload(j);
  S_ReadyTime m;
  // As with the heap of S_HeapCard, an absent list stays none. If the list is there, each chair
  // needs its own number and a null entry is refused.
  if (js::get(j, "time").is_null()) return m;
  const Json& time = need_array_of(j, "time", GAME_PLAYER);
  m.time.emplace();
  for (size_t c = 0; c < GAME_PLAYER; ++c) {
    const int64_t s = elem_int(time[c], at("time", c));
    if (s < 0 || s > INT32_MAX) fail(at("time", c), "= " + std::to_string(s) + " is no number of seconds");
    (*m.time)[c] = s;
  }
  return m;
}

S_CaishenCard S_CaishenCard::decode(const Json& j) {
  need_object_payload(j);
  S_CaishenCard m;
  // 0 is accepted and means that there is no gold tile.
  m.caishen = need_tile(j, "caishen", TileRule::tile_or_none);
  m.kaijin = opt_bool(j, "kaijin").value_or(false);
  return m;
}

S_ZiGangCards S_ZiGangCards::decode(const Json& j) {
  need_object_payload(j);
  S_ZiGangCards m;
  m.chair = need_chair(j, "chair");
  m.cards = need_tiles(j, "cards", kMaxFlowers, TileRule::tile);
  // Checked against the flower limit and not against the length of cards, so the two may differ;
  // loops over the tiles must go by the list's own size.
  m.count = need_in(j, "count", 0, static_cast<int>(kMaxFlowers));
  m.ref = js::need_bool(j, "ref");
  m.kaijin = opt_bool(j, "kaijin").value_or(false);
  return m;
}

S_LianZhuangCount S_LianZhuangCount::decode(const Json& j) {
  need_object_payload(j);
  S_LianZhuangCount m;
  m.zhuang = opt_int(j, "zhuang").value_or(0);
  // The flag is demanded just for a non-zero count. An absent or zero zhuang leaves ani at its
  // default, even if the message carries one.
  if (m.zhuang != 0) m.ani = js::need_bool(j, "ani");
  return m;
}

S_FriendInfo S_FriendInfo::decode(const Json& j) {
  need_object_payload(j);
  S_FriendInfo m;
  // The code may arrive as a number or as text and is kept as the JSON value it came in, so its
  // form is not lost. Absent and null are both reported as missing.
  const Json& code = js::get(j, "code");
  if (code.is_null()) fail("code", "is missing");
  if (!code.is_number() && !code.is_string()) fail("code", "is neither a number nor a text");
  m.code = code;
  m.currcount = js::need_int_in(j, "currcount", 0, INT32_MAX);
  m.totalcount = js::need_int_in(j, "totalcount", 0, INT32_MAX);
  m.data_count = need_in(j, "data_count", 0, INT32_MAX);
  if (m.data_count == 0) return m;  // the grade lists are read only for their rows
  const Json& names = js::need_array(j, "name");
  const Json& grades = js::need_array(j, "grade");
  // Both lists may be longer than data_count, and rows beyond it are neither checked nor kept.
  // They may not be shorter, because the loop below reads both up to the count.
  if (static_cast<size_t>(m.data_count) > names.size() || static_cast<size_t>(m.data_count) > grades.size()) {
    fail("data_count", "= " + std::to_string(m.data_count) + " exceeds the rows of name and grade");
  }
  for (size_t i = 0; i < static_cast<size_t>(m.data_count); ++i) {
    if (!names[i].is_string()) fail(at("name", i), "is not a string");
    m.name.push_back(names[i].get<std::string>());
    m.grade.push_back(elem_int(grades[i], at("grade", i)));
  }
  return m;
}

S_ZiGangCard S_ZiGangCard::decode(const Json& j) {
  need_object_payload(j);
  S_ZiGangCard m;
  m.chair = need_chair(j, "chair");
  m.card = need_tile(j, "card");
  m.count = need_in(j, "count", 0, static_cast<int>(kMaxFlowers));
  // Stays none when absent, so a missing number is not mistaken for 0.
  m.buhuaCount = opt_int(j, "buhuaCount");
  return m;
}

S_LeaveCardsHint S_LeaveCardsHint::decode(const Json& j) {
  need_object_payload(j);
  return {js::need_int_in(j, "count", 0, static_cast<int64_t>(kMaxTiles))};
}

S_UserSeat S_UserSeat::decode(const Json& j) {
  need_object_payload(j);
  S_UserSeat m;
  const Json& seat = need_array_of(j, "seat", GAME_PLAYER);
  // One mark per seat. As GAME_PLAYER distinct seats have to fit into the range 0 to GAME_PLAYER -
  // 1, a list that passes uses each seat exactly once.
  std::array<bool, GAME_PLAYER> taken{};
  for (size_t c = 0; c < GAME_PLAYER; ++c) {
    const int64_t s = elem_int(seat[c], at("seat", c));
    // Must come before the look into taken, where the seat serves as the index.
    if (s < 0 || s >= GAME_PLAYER) fail(at("seat", c), "= " + std::to_string(s) + " is no seat");
    // Views are made from seats: two chairs on one seat would share a view.
    if (taken[static_cast<size_t>(s)]) fail(at("seat", c), "= " + std::to_string(s) + " is another chair's seat too");
    taken[static_cast<size_t>(s)] = true;
    m.seat[c] = static_cast<int>(s);
  }
  // An absent field counts as 1, not as 0 like the other defaulted numbers here.
  m.canChange = opt_int(j, "canChange").value_or(1);
  return m;
}

S_HintPower S_HintPower::decode(const Json& j) {
  need_object_payload(j);
  return {js::need_int(j, "type")};
}

S_WinStreak S_WinStreak::decode(const Json& j) {
  need_object_payload(j);
  // Values go to the members by position. Braces evaluate from left to right, so with several bad
  // fields the error names the first in this order.
  return {js::need_int(j, "id"), js::need_int(j, "award_count"), js::need_int(j, "gold"), js::need_int(j, "ticket")};
}

S_WinStreakCount S_WinStreakCount::decode(const Json& j) {
  need_object_payload(j);
  return {js::need_int(j, "count"), js::need_int(j, "aim"), js::need_int(j, "award_count"),
          js::need_int(j, "gold"), js::need_int(j, "ticket")};
}

S_WinStreakHint S_WinStreakHint::decode(const Json& j) {
  need_object_payload(j);
  return {js::need_int(j, "type")};
}

S_UserOutHint S_UserOutHint::decode(const Json& j) {
  need_object_payload(j);
  // The hinted tile must be a real one; there is no form for "no hint".
  return {need_tile(j, "out_card")};
}

S_BuyMidAutumn S_BuyMidAutumn::decode(const Json& j) {
  need_object_payload(j);
  return {js::need_int(j, "status"), js::need_int(j, "index")};
}

S_MidAutumn S_MidAutumn::decode(const Json& j) {
  need_object_payload(j);
  S_MidAutumn m;
  const Json& data = js::need_array(j, "data");
  for (size_t i = 0; i < data.size(); ++i) {
    const Json& e = data[i];
    if (!e.is_object()) fail(at("data", i), "is not an object");
    // A missing ingot counts as 0, while index and status must be present in each entry.
    m.data.push_back({js::need_int(e, "index"), js::need_int(e, "status"), opt_int(e, "ingot").value_or(0)});
  }
  return m;
}

S_ShowRobotCards S_ShowRobotCards::decode(const Json& j) {
  need_object_payload(j);
  S_ShowRobotCards m;
  m.nChairId = need_chair(j, "nChairId");
  // Empty places are accepted among the tiles, as this is the default rule of need_tiles.
  m.cbCardsData = need_tiles(j, "cbCardsData", MAX_HANDCARD_COUNT);
  return m;
}

void check_server_payload(int id, const Json& payload) {
  using Check = std::function<void(const Json&)>;
  // Built by a lambda that runs once, on the first call, and is shared by later calls.
  static const std::map<int, Check> checks = [] {
    std::map<int, Check> c;
    // The null pointer just carries the struct's type into the lambda and is not read. The stored
    // check decodes the payload and drops the result, so its one outcome is whether it throws.
    auto add = [&c]<class T>(T*) { c[to_id(T::message_type)] = [](const Json& j) { (void)T::decode(j); }; };
    // A struct missing from this list is not noticed: its messages would pass with any payload,
    // because an id without a check returns without an error below.
    add((S_CheckVersion*)nullptr);
    add((S_GameStart*)nullptr);
    add((S_OutCard*)nullptr);
    add((S_HandCards*)nullptr);
    add((S_Operation*)nullptr);
    add((S_GameDice*)nullptr);
    add((S_GameConfig*)nullptr);
    add((S_GameChat*)nullptr);
    add((S_GameClock*)nullptr);
    add((S_GameFinish*)nullptr);
    add((S_UserTrust*)nullptr);
    add((S_SendGift*)nullptr);
    add((S_AHandCards*)nullptr);
    add((S_GangResult*)nullptr);
    add((S_PengResult*)nullptr);
    add((S_HuResult*)nullptr);
    add((S_ChiResult*)nullptr);
    add((S_ButtonPower*)nullptr);
    add((S_HeapCard*)nullptr);
    add((S_HandCardsCount*)nullptr);
    add((S_HeapOutCard*)nullptr);
    add((S_TingHint*)nullptr);
    add((S_Banker*)nullptr);
    add((S_CardCount*)nullptr);
    add((S_ReadyTime*)nullptr);
    add((S_CaishenCard*)nullptr);
    add((S_ZiGangCards*)nullptr);
    add((S_LianZhuangCount*)nullptr);
    add((S_FriendInfo*)nullptr);
    add((S_ZiGangCard*)nullptr);
    add((S_LeaveCardsHint*)nullptr);
    add((S_UserSeat*)nullptr);
    add((S_HintPower*)nullptr);
    add((S_WinStreak*)nullptr);
    add((S_WinStreakCount*)nullptr);
    add((S_WinStreakHint*)nullptr);
    add((S_UserOutHint*)nullptr);
    add((S_BuyMidAutumn*)nullptr);
    add((S_MidAutumn*)nullptr);
    add((S_ShowRobotCards*)nullptr);
    return c;
  }();
  const MessageInfo* info = find_message(id);
  // An id from the other direction is refused like an unknown one, before the checks are searched.
  if (!info || info->direction != MessageDirection::server_to_client) {
    throw RuntimeError("game message " + std::to_string(id) + " is no server message");
  }
  auto it = checks.find(id);
  if (it == checks.end()) return;  // never handled: dropped on arrival, whatever it carries
  try {
    it->second(payload);
  } catch (const RuntimeError& e) {
    // The cast is sound because the id was found in the message table above.
    rethrow_for_message(static_cast<MessageType>(id), e);
  }
}

// ---- Client payloads -------------------------------------------------------------------------

Json C_CheckVersion::encode() const { return Json{{"client_version", client_version}}; }
// The keys written by these encoders must match the lists in check_client_fields, which refuses a
// key it does not know.
Json C_OutCard::encode() const { return Json{{"out_card", out_card}}; }
Json C_Operation::encode() const {
  return Json{{"card", card}, {"handle_type", handle_type}, {"from", from}, {"to", to}};
}
Json C_ChangeSeat::encode() const { return Json{{"seat", seat}}; }
Json C_BuyMidAutumn::encode() const { return Json{{"index", index}}; }

namespace {

void only_keys(const Json& j, std::initializer_list<std::string_view> keys) {
  // Keys can be asked for on an object alone, so the form is tested before the loop.
  need_object_payload(j);
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Catches surplus and misspelt keys. A missing key is not noticed here but by the need_ reader
    // of that field, so each case uses both.
    if (std::find(keys.begin(), keys.end(), it.key()) == keys.end()) fail(it.key(), "is not part of the message");
  }
}

void check_client_fields(int id, const Json& j) {
  switch (static_cast<MessageType>(id)) {
    case MessageType::SUB_C_CHECK_VERSION:
      only_keys(j, {"client_version"});
      // Lower and upper bound are the same, so no version but the client's own passes.
      need_in(j, "client_version", CLIENT_VERSION, CLIENT_VERSION);
      return;
    case MessageType::SUB_C_OUTCARD:
      only_keys(j, {"out_card"});
      need_tile(j, "out_card");
      return;
    case MessageType::SUB_C_OPERATION: {
      only_keys(j, {"card", "handle_type", "from", "to"});
      // An answer to a claim may carry 0 in place of a tile, while a played tile above may not.
      need_tile(j, "card", TileRule::tile_or_none);
      // An answer names one choice, so the whole number must be in the set. Two claim bits joined
      // together are refused here, although S_Operation can offer several at once.
      static const std::set<int64_t> answers = {HT_MJ_NULL,      HT_MJ_LEFTCHI,   HT_MJ_ZHONGCHI,
                                                HT_MJ_RIGHTCHI,  HT_MJ_PENG,      HT_MJ_MINGGANG1,
                                                HT_MJ_ANGANG,    HT_MJ_MINGGANG2, HT_MJ_HU,
                                                HT_MJ_DUOGANG};
      const int64_t bits = js::need_int(j, "handle_type");
      if (!answers.count(bits)) fail("handle_type", "= " + std::to_string(bits) + " is no claim answer");
      // Both are checked for being integers, with no range, just as S_Operation reads them.
      js::need_int(j, "from");
      js::need_int(j, "to");
      return;
    }
    case MessageType::SUB_C_TRUST:
    case MessageType::SUB_C_NO_TRUST:
    case MessageType::SUB_C_OUT_HINT_CLOSE:
      // These requests carry no data, so anything else is refused, an empty object included.
      if (j != empty_request()) throw RuntimeError("the payload is not the empty request \"\"");
      return;
    case MessageType::SUB_C_CHANGE_SEAT:
      only_keys(j, {"seat"});
      need_in(j, "seat", 0, GAME_PLAYER - 1);
      return;
    case MessageType::SUB_C_BUY_MID_AUTUMN:
      only_keys(j, {"index"});
      // Both ends are included, each one below its constant.
      need_in(j, "index", MID_AUTUMN - 1, SPRING_FESTIVAL - 1);
      return;
    // Reached by client messages that are in the table with false in the last column, such as
    // SUB_C_CHAT_ID.
    default:
      throw RuntimeError("the client never sends this message");
  }
}

}  // namespace

void check_client_payload(int id, const Json& payload) {
  const MessageInfo* info = find_message(id);
  // Unlike a server message without a decoder, which passes, a client message without a case is
  // refused by the switch.
  if (!info || info->direction != MessageDirection::client_to_server) {
    throw RuntimeError("game message " + std::to_string(id) + " is no client message");
  }
  try {
    check_client_fields(id, payload);
  } catch (const RuntimeError& e) {
    rethrow_for_message(static_cast<MessageType>(id), e);
  }
}

void check_client_message(int id, std::string_view text) {
  // Parsing gives none instead of throwing, so the error can name the message, or the bare number
  // if the id is unknown. An unknown id with valid JSON gets past this point and is refused by
  // check_client_payload.
  std::optional<Json> payload = js::try_parse(text);
  if (!payload) {
    const std::string_view name = message_name(id);
    throw RuntimeError((name.empty() ? std::to_string(id) : std::string(name)) + ": the payload is not JSON");
  }
  check_client_payload(id, *payload);
}

// Turns the throwing checks into a text, where an empty one means that the payload passed. The
// direction in the table picks the check, so the caller need not know it; errors other than
// RuntimeError are not caught and travel on.
std::string message_payload_error(int id, const Json& payload) {
  const MessageInfo* info = find_message(id);
  if (!info) return "game message " + std::to_string(id) + " is not defined";
  try {
    if (info->direction == MessageDirection::server_to_client) {
      check_server_payload(id, payload);
    } else {
      check_client_payload(id, payload);
    }
  } catch (const RuntimeError& e) {
    return e.what();
  }
  return "";
}

}  // namespace client
