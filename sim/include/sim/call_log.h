#pragma once
// The call log of the simulated host: every host function the module calls (client to host) and
// every entry callback the host delivers (host to client), in order, each with its arguments as JSON
// and a readable line. Tests read it; the demo prints it as the calls come.
//
// A running table calls the host every frame, so the log keeps a bounded tail of the most recent
// calls, and beyond it only what is still asked for: the last call to the host of each name, and the
// calls of the names `keep` names from its position on (what an expectation may still look for).
// The count of every name is kept whole.
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace sim {

// Compact JSON text of a value; bytes that are not UTF-8 show as U+FFFD instead of throwing, and
// what is nested deeper than engine::json::max_depth is cut short ("[…]", "{…}").
std::string safe_dump(const engine::Json& value);

struct Call {
  enum class Direction { to_host, to_client };
  Direction direction = Direction::to_host;
  std::string name;
  engine::Json args = engine::Json::array();
  engine::Json result;  // the answer of a function that answers, else null
  double time = 0;     // virtual seconds since the host started
  bool query = false;  // a function that only answers (get_..., is_..., conversions)
  std::size_t seq = 0;  // its position in the log: 0 for the first call since the start or `clear`

  // "name(arg, arg) → result" with texts quoted; GBK texts are shown converted when they are not UTF-8.
  // `message_name` names a message id (the first argument of a message going either way).
  std::string line(const std::function<std::string(int)>& message_name = nullptr) const;
};

class CallLog {
 public:
  // The most recent calls, always kept; older ones go half a tail at a time.
  static constexpr std::size_t kTail = 10000;

  void add(Call call);
  // Called with every call as it is added (the demo prints them as they happen).
  void set_listener(std::function<void(const Call&)> listener) { listener_ = std::move(listener); }
  // The calls kept, oldest first; each knows its position in the whole log.
  const std::deque<Call>& calls() const { return calls_; }
  // The calls made since the start or `clear`, kept or not: the position of the next one.
  std::size_t size() const { return next_seq_; }
  void clear();
  // Keeps the calls of that name from position `from` on, whatever the tail, until `keep` moves the
  // position on.
  void keep(const std::string& name, std::size_t from) { keep_[name] = from; }
  // The call at a position, or none when it is no longer kept.
  const Call* at(std::size_t seq) const;

  // Calls of that name made to the host and still kept, in order.
  std::vector<const Call*> to_host(std::string_view name) const;
  // Calls of that name made to the host, kept or not.
  std::size_t count(std::string_view name) const;
  // The last call of that name made to the host, or none.
  const Call* last(std::string_view name) const;

  // Readable lines of the kept calls, "client → host: ..." and "host → client: ...". Queries are left
  // out unless asked for, since a running table asks the clock and the battery every frame.
  std::vector<std::string> lines(bool with_queries = false) const;
  // The line of one call as `lines` writes it.
  std::string line_of(const Call& call) const;
  // Names message ids in the lines (from the part of the system that defines the messages).
  void set_message_name(std::function<std::string(int)> name) { message_name_ = std::move(name); }

 private:
  struct Made {
    std::size_t count = 0;
    std::size_t last = 0;  // position of the last one
  };
  void trim();
  bool needed(const Call& call, std::size_t tail_from) const;

  std::deque<Call> calls_;
  std::size_t next_seq_ = 0;
  std::size_t trim_at_ = kTail + kTail / 2;
  std::map<std::string, Made, std::less<>> made_;  // calls to the host, by name
  std::map<std::string, std::size_t, std::less<>> keep_;
  std::function<void(const Call&)> listener_;
  std::function<std::string(int)> message_name_;
};

}  // namespace sim
