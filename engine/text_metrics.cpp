/*
 * Measures and breaks text from a fixed table of character widths, with no font involved. Widths
 * add up from character to line to text, and wrap_with does the line breaking for wrap, wrap_text
 * and layout_text, with the measure passed in as a function. fit_text breaks lines by its own
 * simpler rule, at any character. Text is UTF-8 and is taken apart by whole characters, so no
 * break falls inside one.
 */
#include "engine/text_metrics.h"

#include <algorithm>

#include "engine/utf8.h"

namespace engine::text {
namespace {
struct Range {
  uint32_t lo, hi;
};
// Both ends of a range are included. Half-width katakana, from 0xFF61, lie outside and count as
// 0.6 em.
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},
    {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F},   {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x1F300, 0x1F64F},
    {0x1F900, 0x1F9FF}, {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};
constexpr double kLineHeightEm = 1.25;

// Digits and punctuation count as well, so "don't," moves down as one word.
bool is_latin_word_char(uint32_t cp) { return cp > 0x20 && cp < 0x80; }
}  // namespace

bool is_wide(uint32_t cp) {
  for (const Range& r : kWide) {
    if (cp >= r.lo && cp <= r.hi) return true;
  }
  return false;
}

double char_width_em(uint32_t cp) {
  if (cp < 0x20 || cp == 0x7F) return 0.0;
  if (cp == ' ') return 0.3;
  if (cp >= 'A' && cp <= 'Z') return 0.65;
  if (cp >= 'a' && cp <= 'z') return 0.5;
  if (cp >= '0' && cp <= '9') return 0.55;
  // Letters, digits and the space have returned by now, which leaves ASCII punctuation and
  // symbols.
  if (cp < 0x80) return 0.35;
  return is_wide(cp) ? 1.0 : 0.6;
}

double line_width(std::string_view line, double font_size) {
  double em = 0;
  for (const std::string& ch : utf8::split(line)) em += char_width_em(utf8::decode(ch));
  return em * font_size;
}

double text_width(std::string_view text, double font_size) {
  double widest = 0;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    // With no line break left, npos as the count takes the rest of the text. After a final "\n"
    // the rest is empty and adds no width.
    widest = std::max(widest, line_width(text.substr(start, nl == std::string_view::npos ? nl : nl - start), font_size));
    if (nl == std::string_view::npos) return widest;
    start = nl + 1;
  }
}

double line_height(double font_size) { return font_size * kLineHeightEm; }

int line_count(std::string_view text) {
  if (text.empty()) return 0;
  // A final "\n" opens one more, empty line: "a\n" counts 2, the same number that wrap_with
  // returns.
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// "ab\nc" at size 20 is 20 wide (two letters of 10) and 50 high (two lines of 25).
Extent measure(std::string_view text, double font_size) {
  return {text_width(text, font_size), line_count(text) * line_height(font_size)};
}

std::vector<std::string> wrap(std::string_view text, double font_size, double max_width) {
  return wrap_with(
      text, [font_size](std::string_view ch) { return char_width_em(utf8::decode(ch)) * font_size; }, max_width);
}

std::vector<std::string> wrap_with(std::string_view text, const CharWidth& char_width, double max_width) {
  std::vector<std::string> lines;
  if (text.empty()) return lines;
  if (max_width <= 0) {
    // Nothing wraps: each paragraph is a line as it stands (a label's one line, at every change).
    for (size_t start = 0;;) {
      const size_t nl = text.find('\n', start);
      lines.emplace_back(text.substr(start, nl == std::string_view::npos ? nl : nl - start));
      if (nl == std::string_view::npos) return lines;
      start = nl + 1;
    }
  }
  std::vector<std::string> chars;
  auto flush_paragraph = [&]() {
    // Greedy fill of one paragraph (no "\n" inside).
    std::vector<std::string> line;
    double width = 0;
    // Ends a line after its first `count` characters and keeps the rest as the start of the next.
    // Spaces around the break are dropped, and the width is summed afresh from what remains.
    auto emit = [&](size_t count) {
      std::string s;
      for (size_t i = 0; i < count; ++i) s += line[i];
      while (!s.empty() && s.back() == ' ') s.pop_back();
      lines.push_back(std::move(s));
      line.erase(line.begin(), line.begin() + static_cast<long>(count));
      while (!line.empty() && line.front() == " ") line.erase(line.begin());
      width = 0;
      for (const auto& c : line) width += char_width(c);
    };
    for (const std::string& ch : chars) {
      uint32_t cp = utf8::decode(ch);
      double w = char_width(ch);
      // A space never starts a new line: it may hang over the edge, and emit trims it if a break
      // follows. The test for an empty line lets a character wider than the limit stand alone.
      if (max_width > 0 && !line.empty() && width + w > max_width && cp != ' ') {
        size_t cut = line.size();
        // At size 10 and width 20, "ab cd" reaches 18 with "ab c", and "d" would make 23. The scan
        // back finds the space, cuts after it, and gives "ab" and "cd". If the word fills the
        // whole line, the cut stays at the line's end and splits the word.
        if (is_latin_word_char(cp) && is_latin_word_char(utf8::decode(line.back()))) {
          // Move the word begun on this line down whole, if a space stands before it.
          for (size_t i = line.size(); i-- > 0;) {
            if (line[i] == " ") {
              cut = i + 1;
              break;
            }
            if (!is_latin_word_char(utf8::decode(line[i]))) {
              cut = i + 1;
              break;
            }
          }
        }
        emit(cut);
      }
      line.push_back(ch);
      width += w;
    }
    // The last line of a paragraph is not trimmed. An empty paragraph still gives one empty line,
    // so blank lines survive.
    std::string s;
    for (const auto& c : line) s += c;
    lines.push_back(std::move(s));
    chars.clear();
  };
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    // flush_paragraph works on this shared list and empties it, so it must be filled before each
    // call.
    chars = utf8::split(para);
    flush_paragraph();
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

std::string wrap_text(std::string_view text, double font_size, double max_width) {
  std::string out;
  auto lines = wrap(text, font_size, max_width);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    out += lines[i];
  }
  return out;
}

std::string fit_text(std::string_view text, double font_size, double width, bool wrap_mode) {
  if (text_width(text, font_size) <= width) return std::string(text);
  std::string done, line;
  for (const std::string& ch : utf8::split(text)) {
    // At size 10 and width 12, "abcd" takes "ab" (10), and "c" would make 15: the result is
    // "ab\ncd" when wrapping and "ab..." when cutting. A "\n" in the text joins `line` like any
    // character, and the widest part then decides.
    if (text_width(line + ch, font_size) <= width) {
      line += ch;
      continue;
    }
    done += line;
    if (!wrap_mode) return done + "...";
    done += '\n';
    line = ch;
  }
  return done + line;
}

TextLayout layout_text(std::string_view text, const CharWidth& char_width, double lh, double dim_width,
                       double dim_height, HAlign h, VAlign v) {
  TextLayout out;
  std::vector<std::string> lines = wrap_with(text, char_width, dim_width > 0 ? dim_width : 0);
  double widest = 0;
  for (auto& l : lines) {
    LaidLine laid;
    const std::string_view line(l);
    for (size_t i = 0; i < line.size();) {
      const size_t n = utf8::length_at(line, i);
      laid.width += char_width(line.substr(i, n));
      i += n;
    }
    // `line` is a view into `l`, so the text may be moved out only after it has been measured.
    laid.text = std::move(l);
    widest = std::max(widest, laid.width);
    out.lines.push_back(std::move(laid));
  }
  double text_height = static_cast<double>(out.lines.size()) * lh;
  out.width = dim_width > 0 ? dim_width : widest;
  out.height = dim_height > 0 ? dim_height : text_height;
  double top = out.height;  // the first line's top edge
  // Heights grow upwards. Two lines of 25 in a height of 100 have their top at 100, 75 or 50 for
  // top, center and bottom; centred, their y values are 50 and 25. Text higher than the label
  // sticks out evenly at both ends when centred, and above when at the bottom.
  if (v == VAlign::center) top = out.height - (out.height - text_height) / 2;
  if (v == VAlign::bottom) top = text_height;
  for (size_t i = 0; i < out.lines.size(); ++i) {
    LaidLine& l = out.lines[i];
    l.y = top - static_cast<double>(i + 1) * lh;
    l.x = h == HAlign::left ? 0 : h == HAlign::center ? (out.width - l.width) / 2 : out.width - l.width;
  }
  return out;
}

TextLayout layout_text(std::string_view text, double font_size, double dim_width, double dim_height, HAlign h,
                       VAlign v) {
  return layout_text(
      text, [font_size](std::string_view ch) { return char_width_em(utf8::decode(ch)) * font_size; },
      line_height(font_size), dim_width, dim_height, h, v);
}

}  // namespace engine::text
