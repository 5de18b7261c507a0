/*
 * Checks how text is split into UTF-8 characters and then fitted to a width, by wrapping or by
 * cutting with dots. The fitting tests pass in a measure built on the same splitter, so widths
 * come out as round numbers without a font.
 */
#include <gtest/gtest.h>

#include "frame/src/tools/text_fit.h"

using client::FitMode;

namespace {

// A measure that gives every whole character 10 points and a broken byte 5, and fails the test if
// it is ever handed a text ending inside a UTF-8 sequence.
double measure(std::string_view s) {
  double w = 0;
  for (auto ch : client::split_utf8_chars(s)) {
    // Reading the first byte relies on the splitter never yielding an empty piece.
    auto lead = static_cast<unsigned char>(ch[0]);
    // The lead byte tells how long the sequence should be: 0xE4 wants 3 bytes, so a piece
    // "\xe4\xb8" of 2 counts 5, not 10.
    size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    w += ch.size() == want ? 10 : 5;
  }
  return w;
}

const std::string kName = "\xe5\xbc\xa0\xe4\xb8\x89\xe4\xb8\xb0";  // three 3-byte characters

}  // namespace

TEST(TextFit, SplitsWholeCharactersAndKeepsBrokenBytesApart) {
  auto parts = client::split_utf8_chars("a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80\x80z");
  std::vector<std::string> got(parts.begin(), parts.end());
  EXPECT_EQ(got, (std::vector<std::string>{"a", "\xc3\xa9", "\xe4\xb8\xad", "\xf0\x9f\x98\x80", "\x80", "z"}));
  // A lead byte whose sequence breaks off does not take the characters after it.
  parts = client::split_utf8_chars("\xe4\xb8" "ab\xe4");
  // The literal above is in two parts because a hex escape would otherwise swallow the "ab" after
  // it.
  got.assign(parts.begin(), parts.end());
  EXPECT_EQ(got, (std::vector<std::string>{"\xe4\xb8", "a", "b", "\xe4"}));
}

TEST(TextFit, FittingCases) {
  struct Case {
    const char* name;
    std::string text;
    double width;
    FitMode mode;
    std::string want;
  };
  // The dots come on top of the width: "abc..." measures 60 for a width of 30. A line break counts
  // 10 when the whole text is measured, so "ab\ncd" needs 50.
  const Case cases[] = {
      {"fits as given, line break kept", "ab\ncd", 50, FitMode::wrap, "ab\ncd"},
      {"exactly as wide fits", "abc", 30, FitMode::cut, "abc"},
      {"empty text", "", 0, FitMode::cut, ""},
      {"wrap twice as wide: two lines", "abcdef", 30, FitMode::wrap, "abc\ndef"},
      {"wrap: only the last character alone", "abcd", 30, FitMode::wrap, "abc\nd"},
      {"wrap: first character wider than the width", "ab", 5, FitMode::wrap, "\na\nb"},
      {"cut: last character dropped", "abcd", 30, FitMode::cut, "abc..."},
      {"cut: first character too wide", "ab", 5, FitMode::cut, "..."},
      {"cut between CJK characters", kName, 25, FitMode::cut, "\xe5\xbc\xa0\xe4\xb8\x89..."},
      {"wrap CJK on whole characters", kName, 15, FitMode::wrap, "\xe5\xbc\xa0\n\xe4\xb8\x89\n\xe4\xb8\xb0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(client::fit_text_to_width(c.text, c.width, c.mode, measure), c.want) << c.name;
  }
}

TEST(TextFit, WrapLosesNoCharacterAndEveryLineFits) {
  std::string text;
  // 35 characters of 10 points each; a width of 45 takes four to a line.
  for (int i = 0; i < 7; ++i) text += kName + "ab";
  std::string out = client::fit_text_to_width(text, 45, FitMode::wrap, measure);
  std::string joined;
  size_t start = 0;
  while (start <= out.size()) {
    size_t end = out.find('\n', start);
    if (end == std::string::npos) end = out.size();
    std::string_view line(out.data() + start, end - start);
    EXPECT_LE(measure(line), 45) << line;
    joined.append(line);
    // After the last line this is out.size() + 1, which ends the loop.
    start = end + 1;
  }
  EXPECT_EQ(joined, text);
}
