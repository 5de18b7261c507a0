// The hall's answers to the client's table requests: ready, sitting down, standing up, changing and
// leaving the table, refreshing the own record and gold, claiming a red packet. The host's records
// change at once, as the hall's do; the reports go through the channel like everything the hall
// sends, so they come in order with the server's messages and wait while delivery is held.
#include <algorithm>
#include <utility>

#include "engine/error.h"
#include "engine/log.h"
#include "sim/sim_host.h"

namespace sim {
namespace {

// A table id the hall gives: 0 to 299 (a queue room's waiting tables lie above).
constexpr int64_t kTables = 300;
// The room kind bit of a queue room, and how long its queue takes to find a table.
constexpr int64_t kRoomKindQueue = 0x0080;
constexpr double kQueueSeconds = 2;

// What a red-packet claim answers by default: the push's result record.
Json default_redpacket_result() {
  Json award = {{"prop_award", Json::array({Json{{"id", 1}, {"cnt", 888}}})}};
  return {{"result", 0}, {"message", safe_dump(award)}};
}

}  // namespace

const std::vector<std::string>& SimHost::answered_functions() {
  static const std::vector<std::string> names = {
      "send_ready_data", "do_ready_game",      "sit_down",    "re_sit_down",           "stand_up",
      "leave_game",      "G_request_user_data", "set_self_gold", "send_redpacket_request"};
  return names;
}

bool SimHost::mute(std::string_view function, bool muted) {
  const auto& names = answered_functions();
  if (std::find(names.begin(), names.end(), function) == names.end()) return false;
  if (muted) {
    muted_.emplace(function);
  } else if (auto it = muted_.find(function); it != muted_.end()) {
    muted_.erase(it);
  }
  return true;
}

bool SimHost::muted(std::string_view function) const { return muted_.find(function) != muted_.end(); }

const Json* SimHost::self_record() const {
  auto it = players_.find(self_chair_);
  if (it != players_.end()) return &it->second;
  return standing_.is_object() ? &standing_ : nullptr;
}

Json* SimHost::self_record() { return const_cast<Json*>(std::as_const(*this).self_record()); }

int64_t SimHost::self_table() const {
  const Json* self = self_record();
  return self ? engine::json::get_int(*self, "table_id", 0) : 0;
}

int64_t SimHost::self_user_id() const {
  const Json* self = self_record();
  return self ? engine::json::get_int(*self, "user_id", 0) : 0;
}

// A leave, with the user id the chair holds now: the records here change at once, so by the time
// the report is delivered the chair may be empty or somebody else's (the server side's `user_left`
// empties the seat only then).
void SimHost::report_left(int chair) {
  Json* p = player(chair);
  int64_t uid = p ? engine::json::get_int(*p, "user_id", 0) : 0;
  queue("on_game_user_left", Json::array({uid, chair, false}),
        [=](host::ClientCallbacks& c) { c.on_game_user_left(uid, chair, false); });
}

void SimHost::report_status(int chair, int status) {
  Json* p = player(chair);
  if (!p) return;
  (*p)["user_status"] = status;
  int64_t uid = engine::json::get_int(*p, "user_id", 0);
  queue("on_game_user_status", Json::array({uid, chair, false, false}),
        [=](host::ClientCallbacks& c) { c.on_game_user_status(uid, chair, false, false); });
}

// A free chair of the current table: the preferred one when it is free, else the first free one; -1
// when every chair is taken.
int SimHost::free_chair(int preferred) const {
  int n = chair_count();
  if (preferred >= 0 && preferred < n && !players_.count(preferred)) return preferred;
  for (int c = 0; c < n; ++c) {
    if (!players_.count(c)) return c;
  }
  return -1;
}

// The own player, his record given, sits down at a table and chair: his enter and his sitting
// status there.
void SimHost::seat_self(Json record, int64_t table, int chair) {
  record["table_id"] = table;
  record["chair_id"] = chair;
  record["user_status"] = kStatusSit;
  players_[chair] = std::move(record);
  self_chair_ = chair;
  standing_ = Json();
  user_enter(chair);
  report_status(chair, kStatusSit);
}

// Another chair of his table: the leave of the chair he had first.
void SimHost::move_self(int chair) {
  Json* self = self_record();
  if (!self) return;
  Json record = *self;
  int64_t table = self_table();
  if (player(self_chair_) && self_chair_ != chair) {
    report_left(self_chair_);
    players_.erase(self_chair_);
  }
  seat_self(std::move(record), table, chair);
}

// Another table: everybody at this one leaves, the own player last; he enters at the new table
// first, then the players already sitting there. What the old table still had queued is dropped.
void SimHost::change_table(std::optional<host::SeatPlace> place) {
  Json* self = self_record();
  if (!self) return;
  Json record = *self;
  NextTable next = next_table_.value_or(NextTable{});
  next_table_.reset();
  int64_t table = place ? place->table : next.table_id.value_or((self_table() + 1) % kTables);
  int n = chair_count();
  int chair = place ? place->chair : self_chair_;
  if (chair < 0 || chair >= n || next.players.count(chair)) {
    chair = -1;
    for (int c = 0; c < n && chair < 0; ++c) {
      if (!next.players.count(c)) chair = c;
    }
  }
  if (chair < 0) {
    engine::log::print("sim: the next table has no free chair; the player stays");
    return;
  }

  channel_.reset();
  for (const auto& [c, rec] : players_) {
    if (c != self_chair_) report_left(c);
  }
  if (player(self_chair_)) report_left(self_chair_);
  players_.clear();
  seat_self(std::move(record), table, chair);
  for (auto& [c, rec] : next.players) {
    if (c < 0 || c >= n || c == chair || !rec.is_object()) continue;
    rec["table_id"] = table;
    rec["chair_id"] = c;
    players_[c] = rec;
    user_enter(c);
  }
}

void SimHost::install_table_answers() {
  auto& h = impl_;
  auto ready = [this](const char* function) {
    if (answers(function) && player(self_chair_)) report_status(self_chair_, kStatusReady);
  };
  h.send_ready_data = [ready] { ready("send_ready_data"); };
  h.do_ready_game = [ready] { ready("do_ready_game"); };

  h.sit_down = [this](std::optional<host::SeatPlace> place) {
    if (!answers("sit_down") || !self_record()) return;
    if (place && place->table != self_table()) return change_table(place);
    int chair = place ? place->chair : free_chair(self_chair_);
    if (chair == self_chair_ && player(chair)) return report_status(chair, kStatusSit);
    if (chair < 0 || chair >= chair_count() || player(chair)) {
      engine::log::print("sim: sit_down refused: chair " + std::to_string(chair) + " is not free");
      return;
    }
    move_self(chair);
  };
  // In a queue room the player waits at his table while the queue finds him another.
  h.re_sit_down = [this](std::optional<host::SeatPlace> place) {
    if (!answers("re_sit_down")) return;
    if ((engine::json::get_int(room_, "room_kind", 0) & kRoomKindQueue) == 0) return change_table(place);
    later_.push_back({now_ + kQueueSeconds, [this, place] { change_table(place); }});
  };
  // Standing up leaves the chair; the hall still knows the player, who has no chair now.
  h.stand_up = [this] {
    Json* seated = player(self_chair_);
    if (!answers("stand_up") || !seated) return;
    report_status(self_chair_, kStatusFree);
    report_left(self_chair_);
    standing_ = *seated;
    standing_["chair_id"] = -1;
    players_.erase(self_chair_);
    self_chair_ = -1;
  };
  // Leaving the game takes the player off his chair and back to the hall: the game closes.
  h.leave_game = [this] {
    if (!answers("leave_game")) return;
    if (Json* seated = player(self_chair_)) {
      standing_ = *seated;
      standing_["chair_id"] = -1;
      players_.erase(self_chair_);
      self_chair_ = -1;
    }
    game_closed_ = true;
  };

  h.G_request_user_data = [this] {
    if (answers("G_request_user_data") && player(self_chair_)) user_data(self_chair_, Json::object());
  };
  h.set_self_gold = [this](int64_t amount) {
    Json* self = self_record();
    if (!self) return;
    (*self)["gold"] = amount;
    if (answers("set_self_gold") && player(self_chair_)) user_score(self_chair_, Json::object());
  };
  // The claim's result comes back as push 1009: the answer set for this function (a record with
  // `result` and `message`; a `message` that is not a text goes out as its JSON text), by default
  // a success with 888 gold.
  h.send_redpacket_request = [this](int64_t, int64_t, const Json&) {
    if (!answers("send_redpacket_request")) return;
    Json result = default_redpacket_result();
    if (const Json* v = value("send_redpacket_request"); v && v->is_object()) result = *v;
    if (result.contains("message") && !result["message"].is_string()) result["message"] = safe_dump(result["message"]);
    push_data(1009, safe_dump(result));
  };
}

}  // namespace sim
