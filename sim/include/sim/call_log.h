#pragma once
// The call log of the simulated host: every host function the module calls (client to host) and
// every entry callback the host delivers (host to client), in order, each with its arguments as JSON
// and a readable line. Tests read it; the demo prints it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace sim {

// Compact JSON text of a value; bytes that are not UTF-8 show as U+FFFD instead of throwing.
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
  std::string line() const;
};

class CallLog {
 public:
  void add(Call call) { calls_.push_back(std::move(call)); }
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

 private:
  std::vector<Call> calls_;
};

}  // namespace sim
