/*
 * Cuts the fuzzer's raw bytes at NULs into views of the caller's buffer and parses a piece into a
 * step, which owns its text; malformed numbers raise no error but stay in the text.
 */
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <charconv>

#include "engine/log.h"

namespace fuzz {

std::vector<std::string_view> pieces(const uint8_t* data, size_t size) {
  std::vector<std::string_view> out;
  std::string_view all(reinterpret_cast<const char*>(data), size);
  size_t start = 0;
  // `<=` lets a last empty piece through: "a" and a NUL give "a" and "", and empty input gives one
  // empty piece.
  while (start <= all.size()) {
    size_t end = all.find('\0', start);
    if (end == std::string_view::npos) end = all.size();
    out.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

int64_t Step::number(size_t i, int64_t lo, int64_t hi) const { return std::clamp(number(i), lo, hi); }

Step read_step(std::string_view piece, size_t count) {
  Step step;
  if (piece.empty()) return step;
  step.kind = piece[0];
  size_t at = 1;
  for (size_t n = 0; n < count; ++n) {
    if (n > 0) {
      if (at >= piece.size() || piece[at] != ' ') break;
      size_t next = at + 1;
      // The space is passed only when a number follows it. With count 2, "c5 hi" stops at the
      // space, which is dropped below, leaving the text "hi".
      if (next >= piece.size() || !(piece[next] == '-' || (piece[next] >= '0' && piece[next] <= '9'))) break;
      at = next;
    }
    int64_t value = 0;
    auto [end, ec] = std::from_chars(piece.data() + at, piece.data() + piece.size(), value);
    if (end == piece.data() + at) break;
    // A number too large for 64 bits reads as the largest one of its sign.
    if (ec == std::errc::result_out_of_range) value = piece[at] == '-' ? INT64_MIN : INT64_MAX;
    step.numbers.push_back(value);
    at = static_cast<size_t>(end - piece.data());
  }
  if (at < piece.size() && piece[at] == ' ') ++at;
  step.text = std::string(piece.substr(std::min(at, piece.size())));
  return step;
}

void quiet() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::log::silence();
}

}  // namespace fuzz
