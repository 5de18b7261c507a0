/*
 * Numbers the calls between client and host, keeps the recent ones and renders them as text. add()
 * appends a call, tells the listener and lets trim() drop old entries once the log has grown
 * enough. Sequence numbers keep rising through calls_ even where trimming leaves gaps, which is
 * what lets at() search by number. made_ keeps a count and the last number per name for calls to
 * the host, so count() still includes calls that were dropped.
 */
#include "sim/call_log.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "sim/text.h"

namespace sim {
namespace {

// Texts that are not UTF-8 are taken for GBK, which is what the host hands around; a text that holds
// a JSON object or list (a payload, a record) is shown as that JSON.
std::string readable(const engine::Json& value) {
  if (value.is_string()) {
    const auto& s = value.get_ref<const std::string&>();
    if (!text::is_utf8(s)) return safe_dump(engine::Json(text::gbk_to_utf8(s))) + "(gbk)";
    if (!s.empty() && (s[0] == '{' || s[0] == '[')) {
      if (auto j = engine::json::try_parse(s)) return safe_dump(*j);
    }
  }
  return safe_dump(value);
}

}  // namespace

std::string safe_dump(const engine::Json& value) { return text::json_text_with_gbk(value, nullptr); }

std::string Call::line(const std::function<std::string(int)>& message_name) const {
  static constexpr std::string_view messages[] = {"send_data", "on_game_message", "on_push_data"};
  // The callback is optional; without it, or for a call of another name, the first argument is
  // printed with no message name after it.
  bool named = message_name && std::find(std::begin(messages), std::end(messages), name) != std::end(messages);
  std::string out = name + "(";
  bool first = true;
  if (args.is_array()) {
    for (const auto& a : args) {
      if (!first) out += ", ";
      out += readable(a);
      if (first && named && a.is_number_integer()) {
        std::string n = message_name(a.get<int>());
        if (!n.empty()) out += " " + n;
      }
      first = false;
    }
  }
  out += ")";
  if (!result.is_null()) out += " → " + readable(result);
  return out;
}

void CallLog::add(Call call) {
  call.seq = next_seq_++;
  if (call.direction == Call::Direction::to_host) {
    auto it = made_.find(call.name);
    if (it == made_.end()) it = made_.emplace(call.name, Made{}).first;
    ++it->second.count;
    it->second.last = call.seq;
  }
  calls_.push_back(std::move(call));
  // The listener runs before the trim, because trimming can move or erase entries and would
  // invalidate the reference handed over here.
  if (listener_) listener_(calls_.back());
  if (calls_.size() >= trim_at_) trim();
}

void CallLog::clear() {
  calls_.clear();
  made_.clear();
  next_seq_ = 0;
  trim_at_ = kTail + kTail / 2;
}

// A call stays if it lies in the tail, if it is the latest to the host under its name, so that
// last() still finds it, or if keep_ lists its name from that number on.
bool CallLog::needed(const Call& c, std::size_t tail_from) const {
  if (c.seq >= tail_from) return true;
  if (c.direction == Call::Direction::to_host) {
    auto made = made_.find(c.name);
    if (made != made_.end() && made->second.last == c.seq) return true;
  }
  auto kept = keep_.find(c.name);
  return kept != keep_.end() && c.seq >= kept->second;
}

// Drops what is no longer needed; the next trim comes once half a tail more has been added, so that
// the cost of a trim spreads over as many calls.
void CallLog::trim() {
  // Guards an unsigned subtraction that would wrap. Were kTail 100, then at 60 calls the tail
  // would start at 0, and at 150 it would start at 50.
  const std::size_t tail_from = next_seq_ > kTail ? next_seq_ - kTail : 0;
  std::erase_if(calls_, [&](const Call& c) { return !needed(c, tail_from); });
  trim_at_ = calls_.size() + kTail / 2;
}

const Call* CallLog::at(std::size_t seq) const {
  auto it = std::lower_bound(calls_.begin(), calls_.end(), seq, [](const Call& c, std::size_t s) { return c.seq < s; });
  // The search stops at the first number not below seq, which after a trim may belong to a later
  // call; that counts as not found.
  return it != calls_.end() && it->seq == seq ? &*it : nullptr;
}

// The pointers lead into calls_, so use them before the log changes again. Calls already trimmed
// are missing here, though count() includes them.
std::vector<const Call*> CallLog::to_host(std::string_view name) const {
  std::vector<const Call*> out;
  for (const auto& c : calls_) {
    if (c.direction == Call::Direction::to_host && c.name == name) out.push_back(&c);
  }
  return out;
}

std::size_t CallLog::count(std::string_view name) const {
  auto it = made_.find(name);
  return it == made_.end() ? 0 : it->second.count;
}

const Call* CallLog::last(std::string_view name) const {
  auto it = made_.find(name);
  return it == made_.end() ? nullptr : at(it->second.last);
}

std::string CallLog::line_of(const Call& c) const {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "%8.3f ", c.time);
  return stamp + std::string(c.direction == Call::Direction::to_host ? "client → host: " : "host → client: ") + c.line(message_name_);
}

std::vector<std::string> CallLog::lines(bool with_queries) const {
  std::vector<std::string> out;
  for (const auto& c : calls_) {
    if (!c.query || with_queries) out.push_back(line_of(c));
  }
  return out;
}

}  // namespace sim
