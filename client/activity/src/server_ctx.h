#pragma once
// The server context: the one table through which a rule sees its run (parameters, time
// marks, message) and changes the user's props, in the serving side's own terms. It keeps no
// prop data itself; every prop operation forwards to the simulated data.
#include <cstdint>
#include <string>
#include <vector>

#include "client/activity/src/local_time.h"
#include "client/activity/src/server_data.h"
#include "engine/json.h"
#include "host/host.h"

namespace activity {

inline constexpr int64_t kSimulatedUserId = 1234567;

// Rule codes of the answer.
enum RuleCode : int {
  kCodeSuccess = 0,
  kCodeScriptError = 1,
  kCodeFiltered = 2,
  kCodePropShort = 16,
};

struct RuleParam {
  int64_t event = 2;
  int64_t userid = 0;
  int64_t p1 = 0;  // prop id
  int64_t p2 = 0;  // type
  int64_t p3 = 0;
  int64_t p4 = 0;
};

struct Mail {
  std::string title;
  std::string body;
  engine::Json awards;
  engine::Json options;
};

class server_ctx {
 public:
  server_ctx(server_data& data, const host::Host& host, Clock clock);
  server_ctx(const server_ctx&) = delete;
  server_ctx& operator=(const server_ctx&) = delete;

  RuleParam param;
  TimeMarks time;
  std::string resmsg;
  // Mails sent by the latest run; the answer carries none.
  std::vector<Mail> mails;

  void SetCustomMessage(const std::string& text) { resmsg = text; }
  void ShowMessage(const std::string&) {}
  void Debug(const std::string& text);

  class user_ns {
   public:
    explicit user_ns(server_ctx& c) : c_(c) {}
    UserInfo GetInfo() const;
    NobleInfo GetNoble() const;
    void SendMail(const std::string& title, const std::string& body, const engine::Json& awards,
                  const engine::Json& options);

   private:
    server_ctx& c_;
  } user{*this};

  class user_props_ns {
   public:
    explicit user_props_ns(server_ctx& c) : c_(c) {}
    PropRecord Get(int64_t id) const;
    int64_t Increase(int64_t id, int64_t n);
    int64_t Reduce(int64_t id, int64_t n);
    bool SetTime(int64_t id, int64_t start, int64_t end);
    int64_t StartAt(int64_t id, int64_t time);
    int64_t ExpireAt(int64_t id, int64_t time);
    bool Update(int64_t id, int64_t value, int64_t start, int64_t end);
    int64_t AddExpire(int64_t id, int64_t seconds);
    void GetBatch();

   private:
    server_ctx& c_;
  };
  struct sys_props_ns {};
  struct prop_ns {
    explicit prop_ns(server_ctx& c) : user(c) {}
    user_props_ns user;
    sys_props_ns sys;
  } prop{*this};

  // The runner's side.
  void init();
  void startRule(int64_t prop_id, int64_t type, int64_t int3, int64_t int4);
  // Sends the answer of a finished run, then keeps its changes.
  bool endRule(int code);
  // A run stopped by an error: its changes are dropped and the host is told with the script
  // error code, so that it is never left waiting for an answer.
  void failRule(const std::string& what);

  // The answer's `changes` for the current run (before vs. after).
  engine::Json build_changes() const;
  engine::Json build_answer(int code, const std::string& message, const engine::Json& changes) const;

 private:
  void send(const engine::Json& answer);

  server_data& data_;
  const host::Host& host_;
  Clock clock_;
};

}  // namespace activity
