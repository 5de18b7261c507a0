#pragma once
// The simulated copy of what the serving side knows about the player: user information, noble
// state, the user's props and the system props. Read from the host once; the user's props are
// carried from run to run, and each run works on a copy of them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json.h"
#include "host/host.h"

namespace activity {

struct TimeMarks;

struct UserInfo {
  int64_t userid = 0;
  int64_t gender = 0;
  std::string nickname;
  int64_t faceid = 0;
  std::string realname;
  std::string realnum;
  int64_t user_right = 0;
  int64_t master_right = 0;
  int64_t experience = 0;
  int64_t gametime = 0;
  int64_t vip_experience = 0;
};

struct NobleInfo {
  bool active = false;
  int64_t endtime = 0;
  int64_t experience = 0;
  int64_t level = 0;
};

struct PropRecord {
  bool active = false;
  bool exists = false;
  bool expired = true;
  int64_t id = 0;
  int64_t value = 0;
  int64_t starttime = 0;
  int64_t endtime = 0;  // 0: never expires
  int64_t version = -1;  // -1 no record, 0 as read or first made, +1 at every expiry reset

  engine::Json to_json() const;
  bool operator==(const PropRecord&) const = default;
};

struct NobleLevel {
  int64_t id;
  int64_t minpay;
};

inline constexpr int64_t kGoldPropId = 1;
inline constexpr int64_t kNoblePropId = 101024;  // status 1024; its value is the noble's end time

class server_data {
 public:
  // Every flag is worked out against time.now of the server context's time marks.
  void bind_time(const TimeMarks& time) { time_ = &time; }

  static const std::array<NobleLevel, 8> nobleConfig;
  static int64_t noble_level(int64_t vip_experience);

  // Reads user, noble and prop data from the host. Either everything is read or, on data that
  // is not JSON or not of the expected shape, nothing changes and the runtime error is raised.
  bool init(const host::Host& host);
  // Takes the run's working copies.
  void start();
  // Ends a finished run: its working copy becomes the user's props.
  void commit();
  // Ends a run stopped by an error: its working copy and its change entries are dropped.
  void abort();

  PropRecord Increase(int64_t id, int64_t n);
  PropRecord Reduce(int64_t id, int64_t n);
  PropRecord SetTime(int64_t id, int64_t start, int64_t end);
  // Whether the times a SetTime would leave on the prop (-1 keeping one) put its start before its
  // end, or give it no end; reads the working copy and changes nothing.
  bool time_fits(int64_t id, int64_t start, int64_t end) const;
  PropRecord StartAt(int64_t id, int64_t time);
  PropRecord ExpireAt(int64_t id, int64_t time);
  PropRecord Update(int64_t id, int64_t value, int64_t start, int64_t end);
  PropRecord AddExpire(int64_t id, int64_t seconds);

  // The working copy's record, or nullptr.
  const PropRecord* find_working(int64_t id) const;
  // The record before the run, or nullptr.
  const PropRecord* find_before(int64_t id) const;

  void activeProp(PropRecord& record) const;

  UserInfo userInfo;
  NobleInfo nobleInfo;
  std::vector<PropRecord> userPropList;
  std::vector<PropRecord> userPropStartList;
  std::vector<PropRecord> userPropChangeList;
  std::vector<PropRecord> sysPropList;
  std::vector<PropRecord> sysPropStartList;

 private:
  PropRecord& getPropById(int64_t id);
  PropRecord& updataPropData(PropRecord& record, int64_t value, int64_t start, int64_t end);
  void tempSaveChangePropData(const PropRecord& record);

  int64_t now() const;

  const TimeMarks* time_ = nullptr;
  std::vector<PropRecord> change_list_at_start_;
};

}  // namespace activity
