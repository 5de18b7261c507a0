#include <gtest/gtest.h>

#include "engine/text_metrics.h"
#include "engine/utf8.h"

namespace text = engine::text;
namespace utf8 = engine::utf8;

TEST(Utf8, SplitsByLeadByteAndNeverReadsPastTheEnd) {
  struct Case {
    std::string in;
    std::vector<std::string> out;
  } cases[] = {
      {"", {}},
      {"ab", {"a", "b"}},
      {"张三a", {"张", "三", "a"}},
      {"\xC3\xA9x", {"\xC3\xA9", "x"}},
      {"\xF0\x9F\x98\x80!", {"\xF0\x9F\x98\x80", "!"}},
      {"\x80z", {"\x80", "z"}},   // stray continuation byte: a character of its own
      {"a\xE4\xB8", {"a", "\xE4\xB8"}},  // cut short by the end
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8::split(c.in), c.out) << c.in;
    EXPECT_EQ(utf8::length(c.in), c.out.size()) << c.in;
  }
  EXPECT_EQ(utf8::decode("张"), 0x5F20u);
  EXPECT_EQ(utf8::decode("\xE4\xB8"), 0xFFFDu);
  EXPECT_EQ(utf8::decode("\xC3\x28"), 0xFFFDu);
}

TEST(TextMetrics, WidthFollowsTheCharacterClasses) {
  struct Case {
    const char* text;
    double size;
    double width;
  } cases[] = {
      {"", 20, 0},
      {"中文", 20, 40},           // CJK 1 em
      {"，", 20, 20},             // full-width punctuation
      {"Ab", 20, 13 + 10},        // upper 0.65, lower 0.5
      {"09", 20, 22},             // digits 0.55
      {"a b", 20, 10 + 6 + 10},   // space 0.3
      {".,", 20, 14},             // punctuation 0.35
      {"é", 20, 12},              // other 0.6
      {"张三\nabcdef", 10, 30},   // widest line
      {"ab\n中文中", 10, 30},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(text::text_width(c.text, c.size), c.width) << c.text;
  auto e = text::measure("a\nb\nc", 16);
  EXPECT_DOUBLE_EQ(e.height, 3 * 20.0);
  EXPECT_DOUBLE_EQ(text::measure("", 16).height, 0);
}

TEST(TextMetrics, WrapKeepsEveryCharacterAndEveryLineWithinTheWidth) {
  // CJK breaks anywhere; each line at most the width.
  auto lines = text::wrap("一二三四五六七", 10, 30);
  EXPECT_EQ(lines, (std::vector<std::string>{"一二三", "四五六", "七"}));
  // A Latin word moves down whole when a space stands before it.
  EXPECT_EQ(text::wrap("hello world", 10, 40), (std::vector<std::string>{"hello", "world"}));
  // A word longer than the line is broken between characters.
  EXPECT_EQ(text::wrap("abcdefgh", 10, 20), (std::vector<std::string>{"abcd", "efgh"}));
  // Existing line breaks are kept; a character wider than the width stands alone.
  EXPECT_EQ(text::wrap("中\n文", 30, 10), (std::vector<std::string>{"中", "文"}));
  EXPECT_EQ(text::wrap("ab", 10, 0), (std::vector<std::string>{"ab"}));
  EXPECT_EQ(text::wrap_text("abc def", 10, 20), "abc\ndef");
  for (const auto& l : text::wrap("麻将 mahjong 游戏 game of tiles", 18, 60)) {
    EXPECT_LE(text::line_width(l, 18), 60.0) << l;
  }
}

// Without a width nothing wraps: every paragraph is one line as it stands, as a width that is
// never reached would leave it.
TEST(TextMetrics, WithoutAWidthEachParagraphIsALineAsItStands) {
  const auto width = [](std::string_view ch) { return ch == " " ? 3.0 : 7.0; };
  for (const std::string text : {"", "a", "ab  ", "  ab", "a\nb", "a\n\nb\n", "\n", "\xe5\x89\xa9 12\xe5",
                                 "x\xff\x80y \n z"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(text::wrap_with(text, width, 0), text::wrap_with(text, width, 1e300));
    const text::TextLayout laid = text::layout_text(text, width, 10, 0, 0, text::HAlign::left, text::VAlign::top);
    const auto lines = text::wrap_with(text, width, 1e300);
    ASSERT_EQ(laid.lines.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      double w = 0;
      for (const std::string& ch : utf8::split(lines[i])) w += width(ch);
      EXPECT_EQ(laid.lines[i].text, lines[i]);
      EXPECT_EQ(laid.lines[i].width, w);
    }
  }
}

TEST(TextMetrics, LayoutSizesTheLabelAndAlignsItsLines) {
  // Own size: widest line by lines x 1.25 em.
  auto own = text::layout_text("ab\n中文", 20, 0, 0);
  EXPECT_DOUBLE_EQ(own.width, 40);
  EXPECT_DOUBLE_EQ(own.height, 50);
  EXPECT_DOUBLE_EQ(own.lines[0].y, 25);
  EXPECT_DOUBLE_EQ(own.lines[1].y, 0);
  // Dimensions: wraps at the width, keeps the given size, aligns inside it.
  auto boxed = text::layout_text("一二三四五", 20, 60, 100, text::HAlign::center, text::VAlign::center);
  ASSERT_EQ(boxed.lines.size(), 2u);
  EXPECT_DOUBLE_EQ(boxed.width, 60);
  EXPECT_DOUBLE_EQ(boxed.height, 100);
  EXPECT_DOUBLE_EQ(boxed.lines[0].x, 0);
  EXPECT_DOUBLE_EQ(boxed.lines[1].x, 10);   // "四五" is 40 wide, centred in 60
  EXPECT_DOUBLE_EQ(boxed.lines[0].y, 50);   // two lines of 25 centred in 100
  EXPECT_DOUBLE_EQ(boxed.lines[1].y, 25);
  auto right = text::layout_text("ab", 20, 100, 0, text::HAlign::right, text::VAlign::bottom);
  EXPECT_DOUBLE_EQ(right.lines[0].x, 80);
  EXPECT_DOUBLE_EQ(right.height, 25);
  EXPECT_TRUE(text::layout_text("", 20, 0, 0).lines.empty());
}

TEST(TextMetrics, FitTextWrapsOrCutsOnWholeCharacters) {
  struct Case {
    const char* text;
    double width;
    bool wrap;
    const char* out;
  } cases[] = {
      {"张三李四", 80, false, "张三李四"},    // exactly as wide fits
      {"张三李四", 79, false, "张三李..."},   // only the last does not fit
      {"张三李四", 79, true, "张三李\n四"},
      {"张三李四", 40, true, "张三\n李四"},
      {"张", 10, true, "\n张"},               // a first character wider than the width
      {"张", 10, false, "..."},
      {"", 10, false, ""},
      {"a\nb", 100, false, "a\nb"},          // a text that fits keeps its line breaks
  };
  for (const auto& c : cases) EXPECT_EQ(text::fit_text(c.text, 20, c.width, c.wrap), c.out) << c.text << " " << c.width;
}
