/*
 * Cuts text by lead bytes alone and leaves the check of continuation bytes to decode, so malformed
 * text still splits into pieces that cover every byte.
 */
#include "engine/utf8.h"

#include <algorithm>

namespace engine::utf8 {

int sequence_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// `at` must be below text.size(), and the result is then at least 1, which is what makes the loops
// in split and length end.
size_t length_at(std::string_view text, size_t at) {
  return std::min<size_t>(static_cast<size_t>(sequence_length(static_cast<unsigned char>(text[at]))), text.size() - at);
}

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < text.size()) {
    const size_t n = length_at(text, i);
    out.emplace_back(text.substr(i, n));
    i += n;
  }
  return out;
}

size_t length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) i += length_at(text, i);
  return count;
}

uint32_t decode(std::string_view ch) {
  constexpr uint32_t kBad = 0xFFFD;
  if (ch.empty()) return kBad;
  auto b = [&](size_t i) { return static_cast<unsigned char>(ch[i]); };
  int n = sequence_length(b(0));
  if (n == 1) return b(0) < 0x80 ? b(0) : kBad;
  if (static_cast<int>(ch.size()) < n) return kBad;
  // Keeps the payload bits of the lead: for n = 3 the mask is 0x0F, so 0xE4 gives 4.
  uint32_t cp = b(0) & (0x7F >> n);
  for (int i = 1; i < n; ++i) {
    if ((b(i) & 0xC0) != 0x80) return kBad;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  return cp;
}

}  // namespace engine::utf8
