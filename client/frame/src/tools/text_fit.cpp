/*
 * Cuts a text into UTF-8 characters, then builds it up one character at a time, measuring the
 * whole line at each step, so a break or cut never splits a sequence.
 */
#include "frame/src/tools/text_fit.h"

namespace client {

std::vector<std::string_view> split_utf8_chars(std::string_view text) {
  std::vector<std::string_view> chars;
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // A lead byte of 0xE4 asks for 3 bytes; the loop below stops earlier if a byte isn't a
    // continuation.
    size_t len = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    size_t n = 1;
    while (n < len && i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    chars.push_back(text.substr(i, n));
    i += n;
  }
  return chars;
}

std::string fit_text_to_width(std::string_view text, double width, FitMode mode, const TextMeasure& measure) {
  if (measure(text) <= width) return std::string(text);
  std::string done;
  std::string line;
  for (std::string_view ch : split_utf8_chars(text)) {
    std::string candidate = line;
    candidate.append(ch);
    if (measure(candidate) <= width) {
      line = std::move(candidate);
      continue;
    }
    done += line;
    if (mode == FitMode::cut) return done + "...";
    done += "\n";
    // The overflowing character opens the next line unmeasured, so each character is placed even
    // if it alone is too wide.
    line.assign(ch);
  }
  return done + line;
}

}  // namespace client
