#pragma once
// The call log of the simulated host: every host function the module calls (client to host) and
// every entry callback the host delivers (host to client), in order, each with its arguments as JSON
// and a readable line. Tests read it; the demo prints it.
#include <cstddef>
#include <functional>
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

  // "name(arg, arg) → result" with texts quoted; GBK texts are shown converted when they are not UTF-8.
  // `message_name` names a message id (the first argument of a message going either way).
  std::string line(const std::function<std::string(int)>& message_name = nullptr) const;
};

class CallLog {
 public:
  void add(Call call) {
    calls_.push_back(std::move(call));
    if (listener_) listener_(calls_.back());
  }
  // Called with every call as it is added (the demo prints them as they happen).
  void set_listener(std::function<void(const Call&)> listener) { listener_ = std::move(listener); }
  const std::vector<Call>& calls() const { return calls_; }
  std::size_t size() const { return calls_.size(); }
  void clear() { calls_.clear(); }

  // Calls of that name made to the host, in order.
  std::vector<const Call*> to_host(std::string_view name) const;
  std::size_t count(std::string_view name) const { return to_host(name).size(); }
  // The last call of that name made to the host, or none.
  const Call* last(std::string_view name) const;

  // Readable lines, "client → host: ..." and "host → client: ...". Queries are left out unless asked
  // for, since a running table asks the clock and the battery every frame.
  std::vector<std::string> lines(bool with_queries = false) const;
  // The line of one call as `lines` writes it.
  std::string line_of(const Call& call) const;
  // Names message ids in the lines (from the part of the system that defines the messages).
  void set_message_name(std::function<std::string(int)> name) { message_name_ = std::move(name); }

 private:
  std::vector<Call> calls_;
  std::function<void(const Call&)> listener_;
  std::function<std::string(int)> message_name_;
};

}  // namespace sim
