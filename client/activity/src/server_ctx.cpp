/*
 * Carries one rule run from its parameters to the JSON answer handed to the host. startRule clears
 * the message and mails, takes the time marks and has the simulated data make its working copy;
 * the prop calls then change that copy, and endRule or failRule closes the run with an answer. The
 * clock is read once per run, so a rule sees the same moment from start to end.
 */
#include "client/activity/src/server_ctx.h"

#include "client/activity/src/tool_classes/game_tools.h"
#include "engine/log.h"

namespace activity {

server_ctx::server_ctx(server_data& data, const host::Host& host, Clock clock)
    : data_(data), host_(host), clock_(std::move(clock)) {}

void server_ctx::Debug(const std::string& text) { engine::log::print(text); }

UserInfo server_ctx::user_ns::GetInfo() const { return c_.data_.userInfo; }
NobleInfo server_ctx::user_ns::GetNoble() const { return c_.data_.nobleInfo; }

void server_ctx::user_ns::SendMail(const std::string& title, const std::string& body, const engine::Json& awards,
                                   const engine::Json& options) {
  c_.mails.push_back({title, body, awards, options});
  c_.Debug("mail: " + title + " | " + body);
}

PropRecord server_ctx::user_props_ns::Get(int64_t id) const {
  // An unknown id gives a blank with exists false and version -1, and adds nothing to the working
  // copy. An expired prop comes back with its stored value, since only the changing calls reset
  // it.
  if (const PropRecord* r = c_.data_.find_working(id)) return *r;
  PropRecord blank;
  blank.id = id;
  return blank;
}

int64_t server_ctx::user_props_ns::Increase(int64_t id, int64_t n) { return c_.data_.Increase(id, n).value; }
int64_t server_ctx::user_props_ns::Reduce(int64_t id, int64_t n) { return c_.data_.Reduce(id, n).value; }

bool server_ctx::user_props_ns::SetTime(int64_t id, int64_t start, int64_t end) {
  if (end != 0 && start >= end) return false;
  // A time kept by -1 counts too: a new end before the stored start is refused like any other.
  if (!c_.data_.time_fits(id, start, end)) return false;
  c_.data_.SetTime(id, start, end);
  return true;
}

int64_t server_ctx::user_props_ns::StartAt(int64_t id, int64_t time) { return c_.data_.StartAt(id, time).starttime; }
int64_t server_ctx::user_props_ns::ExpireAt(int64_t id, int64_t time) { return c_.data_.ExpireAt(id, time).endtime; }

bool server_ctx::user_props_ns::Update(int64_t id, int64_t value, int64_t start, int64_t end) {
  c_.data_.Update(id, value, start, end);
  return true;
}

int64_t server_ctx::user_props_ns::AddExpire(int64_t id, int64_t seconds) {
  return c_.data_.AddExpire(id, seconds).endtime;
}

void server_ctx::user_props_ns::GetBatch() { c_.Debug("GetBatch: not needed yet"); }

void server_ctx::init() {
  param = RuleParam{};
  time = time_marks(clock_());
}

void server_ctx::startRule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4) {
  resmsg.clear();
  mails.clear();
  // The marks must be fresh before data_.start(), which works out the prop flags against them.
  time = time_marks(clock_());
  param = RuleParam{2, kSimulatedUserId, prop_id, type, int3, int4};
  data_.start();
}

// Compares each entry of the change list with the prop as it was before the run: type 1 is the
// value, 2 the start, 3 the end. The list outlives a run, but an entry left from an earlier
// committed run equals the kept prop and so reports nothing.
engine::Json server_ctx::build_changes() const {
  engine::Json changes = engine::Json::array();
  auto add = [&](int64_t id, int type, int64_t from, int64_t to) {
    changes.push_back({{"propid", id}, {"type", type}, {"startvalue", from}, {"endvalue", to}});
  };
  for (const PropRecord& after : data_.userPropChangeList) {
    PropRecord before;  // blank: value 0, start 0, end 0, version -1
    if (const PropRecord* b = data_.find_before(after.id)) before = *b;
    // A differing version means the prop had no record or was reset after expiry, so its old value
    // and start count as 0. An expired prop of value 5 increased by 5 is still reported, as 0 to
    // 5.
    bool new_version = before.version != after.version;
    if (new_version || before.value != after.value) add(after.id, 1, new_version ? 0 : before.value, after.value);
    if (new_version || before.starttime != after.starttime) {
      add(after.id, 2, new_version ? 0 : before.starttime, after.starttime);
    }
    if (new_version || before.endtime != after.endtime) {
      int64_t from;
      // A prop that had no end counts from now: 3600 seconds added at 1000 are reported as 1000 to
      // 4600. An expired one also counts from now, because its old end is already past; a live one
      // counts from its old end.
      if (before.version == -1 || before.endtime == 0) {
        from = after.endtime == 0 ? 0 : time.now;
      } else if (new_version) {
        from = time.now;
      } else {
        from = before.endtime;
      }
      add(after.id, 3, from, after.endtime);
    }
  }
  return changes;
}

engine::Json server_ctx::build_answer(int code, const std::string& message, const engine::Json& changes) const {
  // rescode is 1 for failed runs too; the outcome of the run is the code inside resdata.
  return {{"resmsg", message},
          {"rescode", 1},
          {"resdata", {{"code", code}, {"message", message}, {"changes", changes}}}};
}

void server_ctx::send(const engine::Json& answer) {
  if (!host_.call_back_server_back) throw engine::RuntimeError("host function call_back_server_back is not offered");
  // encode writes an empty changes list as {} rather than [].
  auto text = game_tools::encode(answer);
  host_.call_back_server_back(1, text.value_or(""));
}

bool server_ctx::endRule(int code) {
  // The answer goes out before the run's changes are kept: a host that cannot take the answer
  // leaves the props as they were.
  send(build_answer(code, resmsg, build_changes()));
  data_.commit();
  return true;
}

void server_ctx::failRule(const std::string& what) {
  // Roll back before sending, so that the props are restored even if the send fails.
  data_.abort();
  mails.clear();
  // Never throws: the error that stopped the run is the one to report, not a second one.
  try {
    send(build_answer(kCodeScriptError, what, engine::Json::array()));
  } catch (const std::exception& e) {
    Debug(std::string("answer not sent: ") + e.what());
  }
}

}  // namespace activity
