#pragma once
// Deterministic text metrics: every label, width fit and speech bubble measures text with these
// numbers, so layouts come out the same on every machine, with or without fonts installed.
//
// The rule, per character, in ems (1 em = the font size in points):
//   East Asian wide characters (CJK ideographs and punctuation, kana, hangul, full-width forms,
//   emoji)                                   1.0
//   ASCII upper-case letters                 0.65
//   ASCII digits                             0.55
//   ASCII lower-case letters                 0.5
//   ASCII punctuation and symbols            0.35
//   space                                    0.3
//   control characters (line breaks, tabs)   0
//   any other character (Latin-1, Greek...)  0.6
// A text's width is that of its widest line; lines are split at "\n". A line is 1.25 em high.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

double char_width_em(uint32_t code_point);
bool is_wide(uint32_t code_point);

// Width in points of one line (line breaks ignored) and of a text (its widest line).
double line_width(std::string_view line, double font_size);
double text_width(std::string_view text, double font_size);
double line_height(double font_size);
int line_count(std::string_view text);  // 0 for the empty text

struct Extent {
  double width = 0;
  double height = 0;
};
// Width and height of a text as a label shows it: widest line by lines x line height.
Extent measure(std::string_view text, double font_size);

// Breaks a text into lines no wider than `max_width`: at every "\n", and where a line would grow
// too wide. A Latin word is moved whole to the next line when the line holds a space before it;
// CJK text breaks between any two characters. Every line holds at least one character, so a
// character wider than the width stands alone. A width of 0 or less means no limit.
std::vector<std::string> wrap(std::string_view text, double font_size, double max_width);

// The lines of `wrap` joined with "\n".
std::string wrap_text(std::string_view text, double font_size, double max_width);

// `wrap` with another measure: the width in points of one character (bitmap fonts).
using CharWidth = std::function<double(std::string_view character)>;
std::vector<std::string> wrap_with(std::string_view text, const CharWidth& char_width, double max_width);

// Fits a text into a width for a label: a text that fits (exactly as wide counts) stands as it is;
// otherwise characters are taken while the line fits, and the first that does not either begins a
// new line (`wrap`) or is dropped with all after it and "..." is appended (cut). A first
// character wider than the width gives an empty first line (wrap) or "..." alone (cut).
std::string fit_text(std::string_view text, double font_size, double width, bool wrap);

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct LaidLine {
  std::string text;
  double x = 0, y = 0;  // the line's lower left corner in the label, bottom-left origin
  double width = 0;
};
struct TextLayout {
  std::vector<LaidLine> lines;
  double width = 0, height = 0;  // the label's content size
};

// Lays a label's text out. With a dimension width above 0 the text wraps at it and the label is
// that wide; with a dimension height above 0 the label is that high (lines that do not fit stay
// in the list and the renderer clips them). Otherwise the size is the text's own. Lines are
// aligned inside the size.
TextLayout layout_text(std::string_view text, const CharWidth& char_width, double line_height, double dim_width,
                       double dim_height, HAlign h, VAlign v);
// The same with the system font's metrics at a size.
TextLayout layout_text(std::string_view text, double font_size, double dim_width, double dim_height,
                       HAlign h = HAlign::left, VAlign v = VAlign::top);

}  // namespace engine::text
