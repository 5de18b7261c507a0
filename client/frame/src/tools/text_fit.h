#pragma once
// Fitting a UTF-8 text into a width in points, by wrapping it onto lines or by cutting it and
// ending it with "...". Used by the width-fitting labels; the measure is the label's own.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Splits a text into characters by the lead byte of each UTF-8 sequence. A lead byte takes only
// the continuation bytes that really follow it, so a broken sequence never swallows the next
// character; a stray continuation byte counts as a character of its own.
std::vector<std::string_view> split_utf8_chars(std::string_view text);

enum class FitMode { wrap, cut };

// Width of one line of text as the label would render it.
using TextMeasure = std::function<double(std::string_view)>;

// The text fitted to `width` (a text exactly as wide fits). A text that fits stands unchanged.
// Wrap: each line is measured on its own and a line break goes before the character that would
// overflow. Cut: the characters that fit, then "...".
std::string fit_text_to_width(std::string_view text, double width, FitMode mode, const TextMeasure& measure);

}  // namespace client
