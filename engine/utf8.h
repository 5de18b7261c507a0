#pragma once
// UTF-8 helpers shared by labels, width fitting and text metrics. A text is split into whole
// characters by the first byte of each sequence, so that no cut ever lands inside a character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// Length in bytes of the character that starts with `lead`: 0xF0 and above 4, 0xE0 and above 3,
// 0xC0 and above 2, anything else 1 (a stray continuation byte counts as a character of its own).
int sequence_length(unsigned char lead);
// Length in bytes of the character at byte `at` of the text (which it must lie inside), a
// sequence cut short by the end of the text counting as what is left.
size_t length_at(std::string_view text, size_t at);

// The text as whole characters, in order. A sequence cut short by the end of the text is kept as
// the character it starts.
std::vector<std::string> split(std::string_view text);

// Number of characters by the same rule.
size_t length(std::string_view text);

// Code point of one character as `split` gives it; malformed bytes give U+FFFD.
uint32_t decode(std::string_view character);

}  // namespace engine::utf8
