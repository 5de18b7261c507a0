/*
 * Turns loosely typed host records into table state that can be queried by chair or by user id.
 * `init` resets everything, reads the room record and its rule text, and sizes three parallel slot
 * vectors, which later calls index by chair. Host reports then come in through the setters, which
 * tend to ignore an absent record and keep the previous value, while the getters mostly hand out
 * copies. Questions about the own player go through `get_self_chair`, so amounts and changes
 * depend on that record being stored first. Two setters also raise frame events, one after storing
 * and the other before.
 */
#include "client/frame/src/frame_logic.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/math.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "client/frame_config/frame_config.h"

namespace client {
namespace {

using engine::json::get_int;

const std::vector<double>& default_gift_info() {
  static const std::vector<double> values = {-1, -2, -5, 1, 2};
  return values;
}

// A number as the rule text writes it, blanks around it allowed; none for anything else.
std::optional<double> read_number(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // Without this check a blank text would pass as 0: `strtod` consumes nothing, so `end` equals
  // both the start and the end of the empty string.
  if (text.empty()) return std::nullopt;
  // `strtod` needs a terminated string, which a view into the middle of the rule is not, hence the
  // copy.
  std::string s(text);
  char* end = nullptr;
  double value = std::strtod(s.c_str(), &end);
  // The whole text must be consumed and the result finite, so "12x", "nan" and an overflowing
  // "1e999" all give none.
  if (end != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The text between the first two double quotes of the item `key` (up to its semicolon).
std::optional<std::string_view> quoted_item(std::string_view rule, std::string_view key) {
  size_t at = rule.find(key);
  if (at == std::string_view::npos) return std::nullopt;
  size_t semi = rule.find(';', at);
  if (semi == std::string_view::npos) return std::nullopt;
  // Cutting the item at its semicolon keeps the quote search from running into the next item. In
  // `topup;gift_cost="1,2";` the item for `topup` has no quotes and gives none instead of the gift
  // values. A semicolon inside the quotes also ends the item, which then gives none.
  std::string_view item = rule.substr(at, semi - at);
  size_t open = item.find('"');
  if (open == std::string_view::npos) return std::nullopt;
  size_t close = item.find('"', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  // The result is a view into `rule` and lives no longer than that text. Empty quotes give an
  // empty view, which callers can tell apart from a missing item.
  return item.substr(open + 1, close - open - 1);
}

}  // namespace

// The fallback is used only when the quoted item is missing. An item that is there but holds no
// number gives an empty list, so callers must not assume a fixed length.
std::vector<double> frame_logic::read_gift_info(std::string_view rule, const std::vector<double>& fallback) {
  auto inner = quoted_item(rule, "gift_cost");
  if (!inner) return fallback;
  std::vector<double> values;
  std::string_view rest = *inner;
  while (true) {
    size_t comma = rest.find(',');
    // Pieces that are no number are dropped and later values move up: "1,,x,3" gives {1, 3}. After
    // the last comma `comma` is `npos`, and `substr` then takes the whole remainder.
    if (auto n = read_number(rest.substr(0, comma))) values.push_back(*n);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return values;
}

// A missing item counts as 0, while one that is present but unreadable, such as "abc", gives none.
std::optional<double> frame_logic::read_topup_info(std::string_view rule) {
  auto inner = quoted_item(rule, "topup");
  if (!inner) return 0.0;
  return read_number(*inner);
}

int64_t frame_logic::read_chair_count(const Record& room) {
  // A negative or absurd count would size the slot lists, and one that is no whole number would
  // read as a table of no chairs, where every record is dropped: either is reported, once, and the
  // game's own chairs are played. Left out (the template's 0), it stays 0 as the host said nothing.
  constexpr int64_t kMaxChairs = 64;
  const engine::Json& field = engine::json::get(room, "chair_count");
  const std::optional<int64_t> chairs = engine::json::as_int(field);
  // Both bounds are accepted. A count of 0 leaves the slot vectors empty, so `set_user_data` then
  // ignores each record it is given.
  if (chairs && *chairs >= 0 && *chairs <= kMaxChairs) return *chairs;
  global_error_handler("room record: chair_count " + engine::json::dump(field) + " is not a number of chairs 0.." +
                       std::to_string(kMaxChairs) + "; playing at " + std::to_string(Frame_Game_Chairs));
  return Frame_Game_Chairs;
}

// Runs from the constructor too, so it sets members only and asks the host for nothing. A new
// field must be reset here as well, or its value would survive into the next `init`.
void frame_logic::init_data() {
  user_count_ = 0;
  self_chair_ = -1;
  self_user_id_ = 0;
  room_data_ = Record::object();
  game_id_ = 0;
  gift_info_ = default_gift_info();
  topup_ = 0.0;
  show_noble_ = 1;
  game_status_ = 0;
  alms_data_ = Record::object();
  original_data_ = Record::object();
  game_result_ = Record::object();
  game_list_.clear();
  user_data_.clear();
  seated_.clear();
  head_frames_.clear();
  broke_guide_.reset();
  task_data_.reset();
  redpack_rain_id_ = 0;
}

void frame_logic::init() {
  init_data();
  frame_tools& tools = get_frame_tools();
  room_data_ = tools.get_room_data();
  user_count_ = read_chair_count(room_data_);
  game_id_ = get_int(room_data_, "game_id");
  const std::string rule = engine::json::get_string(room_data_, "rule");
  // The defaults just restored by `init_data` serve as the fallback, so the reset has to come
  // first. The reader returns a new vector, so passing the member that is being assigned does no
  // harm.
  gift_info_ = read_gift_info(rule, gift_info_);
  topup_ = read_topup_info(rule);
  // The three vectors always share the length `user_count_`; a chair checked against one of them
  // can index the others.
  user_data_.assign(static_cast<size_t>(user_count_), Record::object());
  seated_.assign(static_cast<size_t>(user_count_), false);
  head_frames_.assign(static_cast<size_t>(user_count_), std::nullopt);
  // This appends to `game_list_` and relies on the reset above; a second call without it would
  // list the ids twice.
  load_game_list();
  show_noble_ = read_number(tools.get_config_value("bool_show_noble", "1"));
}

void frame_logic::load_game_list() {
  frame_tools& tools = get_frame_tools();
  if (!tools.is_func("get_game_list") || !tools.is_func("get_game_list_data")) return;
  if ((tools.get_module_mask() & FRAME_MASK_MODULE::MASK_MODULE_GAMELIST) == 0) return;
  std::optional<engine::Json> groups = tools.get_game_list();
  if (!groups || !(groups->is_array() || groups->is_object())) return;
  for (const auto& group : *groups) {
    if (!group.is_object()) continue;
    const engine::Json& list = engine::json::get(group, "list");
    if (!list.is_array()) continue;
    for (const auto& id : list) {
      if (auto n = engine::json::as_int(id)) game_list_.push_back(*n);
    }
  }
}

// ---- seats and users ----

void frame_logic::set_user_data(int64_t chair, const std::optional<Record>& record) {
  if (!record) return;
  if (chair < 0 || chair >= user_count_) {
    engine::log::print("frame_logic: record for chair " + std::to_string(chair) + " outside the table ignored");
    return;
  }
  // Only a host that cannot tell its own chair leaves us to take the first record stored, which is
  // right only when the host reports the own player first; it then stays fixed.
  if (self_chair_ == -1 && !get_frame_tools().host_self_chair()) {
    self_chair_ = chair;
    self_user_id_ = get_int(*record, "user_id");
  }
  auto slot = static_cast<size_t>(chair);
  // The record and the seated flag must be stored before `get_self_chair` is asked below, because
  // with a host-told chair it answers -1 until that seat is marked.
  user_data_[slot] = *record;
  seated_[slot] = true;
  int64_t user_id = get_int(*record, "user_id");
  // A fresh record of the same user keeps his head frame, and another user starts at 0. If user 7
  // has frame 3, a new record for 7 keeps 3, while user 9 taking the chair gets 0.
  if (!head_frames_[slot] || head_frames_[slot]->user_id != user_id) head_frames_[slot] = HeadFrame{user_id, 0};
  // Raised last, so the changes sent along are already computed from the new record.
  if (chair == get_self_chair()) call_frame_event("update_self_change", get_self_data_changed());
}

void frame_logic::set_user_left(int64_t chair) {
  if (chair >= 0 && chair < static_cast<int64_t>(seated_.size())) seated_[static_cast<size_t>(chair)] = false;
}

int64_t frame_logic::get_self_chair() const {
  std::optional<int64_t> host_chair = get_frame_tools().host_self_chair();
  if (!host_chair) return self_chair_;
  // The host's own chair, once its record is stored there: the player may change chair or table,
  // and a stranger may take the chair he left.
  int64_t chair = *host_chair;
  // The chair comes from the host and may lie outside the table, so it is checked before it
  // indexes the flags.
  if (chair < 0 || chair >= static_cast<int64_t>(seated_.size()) || !seated_[static_cast<size_t>(chair)]) return -1;
  return chair;
}

int64_t frame_logic::get_self_user_id() const {
  if (!get_frame_tools().host_self_chair()) return self_user_id_;
  int64_t chair = get_self_chair();
  return chair < 0 ? 0 : get_int(user_data_[static_cast<size_t>(chair)], "user_id");
}

std::optional<size_t> frame_logic::slot_of_user(int64_t user_id) const {
  // A player who changed chair is found where he sits now; one who left only while no seated
  // player holds his id (his record stays for what is shown of him afterwards).
  std::optional<size_t> left;
  for (size_t i = 0; i < user_data_.size(); ++i) {
    // The comparison is against an optional, so a record without a readable id matches no user,
    // not even id 0.
    if (engine::json::as_int(engine::json::get(user_data_[i], "user_id")) != user_id) continue;
    // If user 7 left chair 1 and now sits at chair 3, slot 1 is only remembered and slot 3 is
    // returned.
    if (seated_[i]) return i;
    if (!left) left = i;
  }
  return left;
}

// The head frame is kept beside the record because each host report replaces the record whole; it
// is merged into the copy only.
Record frame_logic::copy_with_head_frame(size_t slot) const {
  Record copy = user_data_[slot];
  copy["head_frame"] = head_frames_[slot] ? head_frames_[slot]->frame_id : 0;
  return copy;
}

// An empty chair within the table still gives a record, holding nothing but `head_frame` 0, so a
// result does not prove that someone sits there.
std::optional<Record> frame_logic::get_user_data(int64_t chair) const {
  if (chair < 0 || chair >= static_cast<int64_t>(user_data_.size())) return std::nullopt;
  return copy_with_head_frame(static_cast<size_t>(chair));
}

std::optional<Record> frame_logic::get_self_user_data() const {
  int64_t chair = get_self_chair();
  if (chair == -1) return std::nullopt;
  return get_user_data(chair);
}

std::optional<Record> frame_logic::get_user_data_with_userid(int64_t user_id) const {
  auto slot = slot_of_user(user_id);
  if (!slot) return std::nullopt;
  return copy_with_head_frame(*slot);
}

std::optional<int64_t> frame_logic::get_chair_id_with_userid(std::optional<int64_t> user_id) const {
  if (!user_id) return std::nullopt;
  auto slot = slot_of_user(*user_id);
  if (!slot) return -1;
  // The answer is the `chair_id` field of the record, not the slot index it was found at.
  return get_int(user_data_[*slot], "chair_id");
}

// Writes to every slot holding this user, including one he has left, so his old and new records
// show the same frame. Without a stored record the call has no effect.
void frame_logic::set_user_head_frame_id(int64_t user_id, int64_t frame_id) {
  for (size_t i = 0; i < user_data_.size(); ++i) {
    if (engine::json::as_int(engine::json::get(user_data_[i], "user_id")) == user_id) {
      head_frames_[i] = HeadFrame{user_id, frame_id};
    }
  }
}

// ---- room and rule ----

int64_t frame_logic::get_room_id() const { return get_int(room_data_, "room_id"); }
int64_t frame_logic::get_chair_count() const { return user_count_; }

bool frame_logic::is_score_kind() const {
  // `room_kind` is a bit mask, so the score bit is tested alone and other bits may be set beside
  // it.
  return (get_int(room_data_, "room_kind") & FRAME_ROOM_KIND::ROOM_KIND_SCORE) != 0;
}

// ---- status ----

void frame_logic::set_game_status(std::optional<int64_t> status) {
  if (status && *status != game_status_) {
    call_frame_event("update_game_status", Record{{"old", game_status_}, {"new", *status}});
  }
  // Stored after the event, so `get_game_status` still gives the old value when it is raised.
  // Going from 2 to none stores 0 without an event.
  game_status_ = status.value_or(0);
}

// ---- relief and amounts ----

void frame_logic::set_alms_data(const std::optional<Record>& record) {
  if (record) alms_data_ = *record;
}

void frame_logic::award_count_change(int64_t change) {
  // Until relief data with a `times` entry has arrived there is nothing to adjust, and no entry is
  // created.
  if (!alms_data_.is_object() || !engine::json::has(alms_data_, "times")) return;
  alms_data_["times"] = engine::saturating_add(get_int(alms_data_, "times"), change);
}

void frame_logic::set_original_data(const std::optional<Record>& record) {
  if (record) original_data_ = *record;
}

Record frame_logic::get_self_data_changed() const {
  Record changed = {{"charm", 0}, {"gold", 0}, {"score", 0}};
  auto self = get_self_user_data();
  if (!self || !original_data_.is_object() || original_data_.empty()) return changed;
  changed["charm"] = engine::saturating_sub(get_int(*self, "charm"), get_int(original_data_, "charm"));
  // With 500 gold at entry and 1200 now the change is 700; a loss is negative. Saturating
  // arithmetic keeps extreme amounts from overflowing.
  changed["gold"] = engine::saturating_sub(get_int(*self, "gold"), get_int(original_data_, "gold"));
  changed["score"] = engine::saturating_sub(get_int(*self, "socre"), get_int(original_data_, "score"));
  return changed;
}

int64_t frame_logic::get_self_gold() const {
  auto self = get_self_user_data();
  return self ? get_int(*self, "gold") : 0;
}

int64_t frame_logic::get_self_all_gold() const {
  auto self = get_self_user_data();
  if (!self) return 0;
  // A bank the server leaves out (or sends as null) counts as 1000000.
  int64_t bank = get_int(alms_data_, "bank", 1000000);
  // With 200 gold and no bank known this gives 1000200, yet without an own record the method has
  // already returned 0.
  return engine::saturating_add(get_int(*self, "gold"), bank);
}

// ---- hand result ----

void frame_logic::set_user_win_lose(const std::optional<Record>& record) {
  if (record) game_result_ = *record;
}

std::optional<int64_t> frame_logic::get_user_win_lose(int64_t user_id) const {
  const engine::Json& ids = engine::json::get(game_result_, "userid");
  if (!ids.is_array()) return 0;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (engine::json::as_int(ids[i]) != user_id) continue;
    const engine::Json& changes = engine::json::get(game_result_, "gold_change");
    // Ids and changes are matched by position. With ids [7, 9] and changes [50, -50] user 9 gets
    // -50; with changes [50] he gets none, which differs from the 0 of an unlisted user.
    if (!changes.is_array() || i >= changes.size()) return std::nullopt;
    return engine::json::as_int(changes[i]);
  }
  return 0;
}

// ---- game list, tasks and flags ----

bool frame_logic::find_game_list(int64_t game_id) const {
  for (int64_t id : game_list_) {
    if (id == game_id) return true;
  }
  return false;
}

Record frame_logic::get_task_data(std::optional<int64_t> game_id) const {
  Record tasks = Record::array();
  if (!task_data_ || !task_data_->is_array()) return tasks;
  for (const auto& task : *task_data_) {
    if (!game_id || *game_id == 0 || engine::json::as_int(engine::json::get(task, "_game_id")) == *game_id) {
      tasks.push_back(task);
    }
  }
  return tasks;
}

int64_t frame_logic::is_show_head_frame() const { return get_frame_tools().get_version() >= 622 ? 1 : 0; }

void frame_logic::set_radpack_rain_id(const engine::Json& id) {
  if (auto n = engine::json::as_int(id)) redpack_rain_id_ = *n;
}

}  // namespace client
