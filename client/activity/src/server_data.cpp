/*
 * Keeps the user's props in two lists, the kept one and the working copy of the current run, and
 * lets a run change only the copy. init fills the kept lists from the host, start copies them, and
 * commit or abort settles the run. Each changing method fetches its record through getPropById and
 * writes it through updataPropData, which also notes the result in the change list that the answer
 * is built from. Flags and expiry depend on the bound time marks, so bind_time must come before
 * any props are read.
 */
#include "client/activity/src/server_data.h"

#include "client/activity/activity_config.h"
#include "client/activity/src/local_time.h"
#include "client/activity/src/tool_classes/game_tools.h"

namespace activity {

namespace json = engine::json;

const std::array<NobleLevel, 8> server_data::nobleConfig = {{
    {1, 1}, {2, 7}, {3, 50}, {4, 200}, {5, 500}, {6, 1000}, {7, 2000}, {8, 5000},
}};

engine::Json PropRecord::to_json() const {
  return {{"id", id},         {"value", value},     {"starttime", starttime}, {"endtime", endtime},
          {"exists", exists}, {"active", active},   {"expired", expired},     {"version", version}};
}

namespace {

// Raises an error in place of signed overflow, which is undefined in C++. The sum is checked
// before the record's value or end is written.
int64_t checked_add(int64_t a, int64_t b, const char* what) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) throw engine::RuntimeError(std::string(what) + " out of range");
  return r;
}
int64_t checked_sub(int64_t a, int64_t b, const char* what) {
  int64_t r = 0;
  if (__builtin_sub_overflow(a, b, &r)) throw engine::RuntimeError(std::string(what) + " out of range");
  return r;
}

std::string call(const std::function<host::Text()>& fn, const char* name) {
  if (!fn) throw engine::RuntimeError(std::string("host function ") + name + " is not offered");
  return fn();
}

// The host's prop list: a JSON list of objects; "" or nothing gives no props.
std::vector<PropRecord> read_props(const std::string& text, const char* what) {
  engine::Json list = game_tools::decode(text);
  // decode returns an empty object for empty text, so that stands for no props; an object with
  // keys goes on to the error.
  if (list.is_object() && list.empty()) return {};
  if (!list.is_array()) throw engine::RuntimeError(std::string(what) + ": not a list of props");
  std::vector<PropRecord> out;
  out.reserve(list.size());
  for (const auto& e : list) {
    if (!e.is_object()) throw engine::RuntimeError(std::string(what) + ": a prop entry is not an object");
    PropRecord r;
    r.id = json::get_int(e, "id", r.id);
    r.value = json::get_int(e, "value", r.value);
    r.starttime = json::get_int(e, "starttime", r.starttime);
    r.endtime = json::get_int(e, "endtime", r.endtime);
    // Being listed is what makes a prop exist, whatever the entry says. Version starts at 0, so a
    // first expiry reset makes it 1 and can be told from the kept record.
    r.exists = true;
    r.version = 0;
    out.push_back(r);
  }
  return out;
}

}  // namespace

int64_t server_data::now() const {
  if (!time_) throw engine::RuntimeError("simulated data has no clock");
  return time_->now;
}

// The last level whose minpay is reached wins, so nobleConfig must stay in ascending order. An
// experience of 250 reaches 200 but not 500 and gives level 4; 0 gives level 0.
int64_t server_data::noble_level(int64_t vip_experience) {
  int64_t level = 0;
  for (const auto& l : nobleConfig) {
    if (l.minpay <= vip_experience) level = l.id;
  }
  return level;
}

bool server_data::init(const host::Host& host) {
  // Everything is read into locals first, so that bad host data leaves the stores untouched.
  engine::Json self = game_tools::decode(call(host.get_self_user_data, "get_self_user_data"));
  if (!self.is_object()) throw engine::RuntimeError("get_self_user_data: not a user record");
  auto user_props_text = call(host.get_user_prop_data, "get_user_prop_data");
  std::vector<PropRecord> user_props = read_props(user_props_text, "get_user_prop_data");
  std::vector<PropRecord> sys_props = read_props(call(host.get_sys_prop_data, "get_sys_prop_data"), "get_sys_prop_data");

  UserInfo user;
  user.userid = json::get_int(self, "user_id", user.userid);
  user.gender = json::get_int(self, "sex", user.gender);
  user.nickname = json::get_string(self, "nickname", user.nickname);
  user.faceid = json::get_int(self, "face_id", user.faceid);
  user.user_right = json::get_int(self, "user_right", user.user_right);
  user.master_right = json::get_int(self, "master_right", user.master_right);
  user.experience = json::get_int(self, "exp", user.experience);
  user.vip_experience = json::get_int(self, "vipexperience", user.vip_experience);
  user.realname = kRealNamePlaceholder;
  user.realnum = kRealNumPlaceholder;
  user.gametime = kGameTimePlaceholder;

  for (auto& r : user_props) activeProp(r);
  for (auto& r : sys_props) activeProp(r);

  NobleInfo noble;
  for (const auto& r : user_props) {
    // Without this prop the noble state stays inactive with end time 0; if it is listed twice, the
    // last entry counts. In the end second itself the noble is already inactive.
    if (r.id != kNoblePropId) continue;
    noble.endtime = r.value;
    noble.active = now() < r.value;
  }
  noble.experience = user.vip_experience;
  noble.level = noble_level(noble.experience);

  userInfo = std::move(user);
  nobleInfo = noble;
  userPropList = std::move(user_props);
  sysPropList = std::move(sys_props);
  // The changes recorded so far belong to the props just replaced: kept, a later answer would
  // compare them with the new props and report changes no run made.
  userPropStartList.clear();
  sysPropStartList.clear();
  userPropChangeList.clear();
  change_list_at_start_.clear();
  return true;
}

void server_data::start() {
  userPropStartList = userPropList;
  sysPropStartList = sysPropList;
  // Flags are worked out against this run's time: a module left loaded past an end time must
  // not read the prop as still live.
  for (auto& r : userPropStartList) activeProp(r);
  for (auto& r : sysPropStartList) activeProp(r);
  // The change list carries on from run to run, so abort needs this copy to drop only the entries
  // of the stopped run.
  change_list_at_start_ = userPropChangeList;
}

// Only the user's props are kept; the working copy of the system props is made anew from
// sysPropList at the next start.
void server_data::commit() { userPropList = userPropStartList; }

void server_data::abort() {
  userPropStartList = userPropList;
  sysPropStartList = sysPropList;
  userPropChangeList = change_list_at_start_;
}

// With an end time a prop is live from its start up to, but not including, its end: start 100 and
// end 200 make it active at 100 and 199 and expired at 200. Before its start it is neither active
// nor expired.
void server_data::activeProp(PropRecord& r) const {
  r.active = false;
  r.expired = true;
  if (r.endtime == 0) {
    r.expired = false;
    r.active = now() > r.starttime;
  } else if (r.endtime > now()) {
    r.expired = false;
    r.active = now() >= r.starttime;
  }
}

const PropRecord* server_data::find_working(int64_t id) const {
  for (const auto& r : userPropStartList) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

const PropRecord* server_data::find_before(int64_t id) const {
  for (const auto& r : userPropList) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

// Finds the record in the working copy, or appends one with version 0 that does not exist until
// updataPropData writes it. Appending can move the whole vector, so the reference must not be held
// across another call for a missing id.
PropRecord& server_data::getPropById(int64_t id) {
  PropRecord* found = nullptr;
  for (auto& r : userPropStartList) {
    if (r.id == id) {
      found = &r;
      break;
    }
  }
  if (!found) {
    PropRecord r;
    r.id = id;
    r.version = 0;
    userPropStartList.push_back(r);
    found = &userPropStartList.back();
  }
  // The second at which a prop ends already counts as expired, as activeProp has it; otherwise
  // a change in that second would land on a prop that reads as expired afterwards.
  if (found->endtime != 0 && now() >= found->endtime) {
    // Resetting first makes the change start from nothing: an expired prop of value 5 increased by
    // 3 ends at 3, not 8. The raised version tells build_changes that this is a new life of the
    // prop.
    found->value = 0;
    found->starttime = 0;
    found->endtime = 0;
    found->exists = true;
    found->active = false;
    found->expired = true;
    found->version = checked_add(found->version, 1, "prop version");
  }
  return *found;
}

// The single way a change reaches a record. For the two times -1 keeps what is stored, while a
// value of -1 is written as it is. The flags are worked out from the new times before the record
// is copied to the change list, so the entry carries the current flags.
PropRecord& server_data::updataPropData(PropRecord& r, int64_t value, int64_t start, int64_t end) {
  if (!r.exists) {
    r.exists = true;
    r.starttime = 0;
    r.endtime = 0;
  }
  r.value = value;
  if (start != -1) r.starttime = start;
  if (end != -1) r.endtime = end;
  activeProp(r);
  tempSaveChangePropData(r);
  return r;
}

// Keeps one entry per prop, holding its latest state and moved to the end of the list. Increasing
// 10 by 5 and then reducing it by 2 leaves a single entry with 13, reported as one change from 10
// to 13.
void server_data::tempSaveChangePropData(const PropRecord& r) {
  for (auto it = userPropChangeList.begin(); it != userPropChangeList.end(); ++it) {
    if (it->id == r.id) {
      userPropChangeList.erase(it);
      break;
    }
  }
  userPropChangeList.push_back(r);
}

PropRecord server_data::Increase(int64_t id, int64_t n) {
  PropRecord& r = getPropById(id);
  return updataPropData(r, checked_add(r.value, n, "prop value"), -1, -1);
}

PropRecord server_data::Reduce(int64_t id, int64_t n) {
  PropRecord& r = getPropById(id);
  return updataPropData(r, checked_sub(r.value, n, "prop value"), -1, -1);
}

bool server_data::time_fits(int64_t id, int64_t start, int64_t end) const {
  // The times the record would carry, without touching it: an expired record is reset to no
  // times first, and one without a stored record starts from none.
  int64_t s = 0, e = 0;
  if (const PropRecord* r = find_working(id); r && r->exists && !(r->endtime != 0 && now() >= r->endtime)) {
    s = r->starttime;
    e = r->endtime;
  }
  // With start 100 and end 200 stored, a new end of 50 is refused at time 150, as 100 is not
  // before 50. At time 250 the prop has expired, its start counts as 0, and the same end fits.
  if (start != -1) s = start;
  if (end != -1) e = end;
  return e == 0 || s < e;
}

PropRecord server_data::SetTime(int64_t id, int64_t start, int64_t end) {
  PropRecord& r = getPropById(id);
  return updataPropData(r, r.value, start, end);
}

PropRecord server_data::StartAt(int64_t id, int64_t time) {
  PropRecord& r = getPropById(id);
  return updataPropData(r, r.value, time, -1);
}

PropRecord server_data::ExpireAt(int64_t id, int64_t time) {
  PropRecord& r = getPropById(id);
  return updataPropData(r, r.value, -1, time);
}

PropRecord server_data::Update(int64_t id, int64_t value, int64_t start, int64_t end) {
  PropRecord& r = getPropById(id);
  return updataPropData(r, value, start, end);
}

PropRecord server_data::AddExpire(int64_t id, int64_t seconds) {
  PropRecord& r = getPropById(id);
  // Time is added to an end still ahead, otherwise to now. At 1000, adding 600 seconds to a prop
  // ending at 5000 gives 5600; a prop that is new, expired or without an end gets 1600.
  int64_t base = (r.exists && r.endtime > now()) ? r.endtime : now();
  return updataPropData(r, r.value, -1, checked_add(base, seconds, "prop end time"));
}

}  // namespace activity
