/*
 * Checks how two labels fit a text to a width in points. UILabelEx3 cuts and adds "..." unless
 * mode 1 asks for line breaks, while UILabelEx2 only breaks lines. Both measure with the font size
 * in force, so the size is set before the text.
 */
#include <gtest/gtest.h>

#include "client/frame/src/tools/UILabelEx3.h"
#include "client/src/g_tools/UILabelEx2.h"

using client::UILabelEx2;
using client::UILabelEx3;

namespace {

// At font size 20 a CJK character is 20 points wide and a lower-case Latin letter 10.
constexpr double kFont = 20;
const std::string kName = "张三丰李四";  // five 3-byte characters, 100 points

std::shared_ptr<UILabelEx3> label3() {
  auto l = UILabelEx3::create();
  l->set_system_font_size(kFont);
  return l;
}

}  // namespace

// Width 50 holds two characters of 20, giving "张三...". The dots are not counted: "abc" alone fills
// 30 and still gets them. When wrapping, a first character that is too wide leaves an empty first
// line.
TEST(WidthFittingLabels, FitByCuttingAndWrappingOnWholeCharacters) {
  struct Case {
    const char* name;
    std::string text;
    double width;
    int mode;
    std::string want;
  };
  const Case cases[] = {
      {"fits as given, line break kept", "ab\ncd", 20, 2, "ab\ncd"},
      {"exactly as wide fits", kName, 100, 2, kName},
      {"empty text", "", 0, 2, ""},
      {"cut between CJK characters", kName, 50, 2, "张三..."},
      {"cut: only the last character does not fit", kName, 99, 2, "张三丰李..."},
      {"cut: first character too wide", kName, 19, 2, "..."},
      {"any mode but 1 cuts", "abcdef", 30, 0, "abc..."},
      {"wrap CJK on whole characters", kName, 50, 1, "张三\n丰李\n四"},
      {"wrap: only the last character alone", "abcd", 30, 1, "abc\nd"},
      {"wrap: first character wider than the width", kName, 19, 1, "\n张\n三\n丰\n李\n四"},
      {"wrap mixed text", "ab张三cd", 40, 1, "ab张\n三cd"},
  };
  for (const auto& c : cases) {
    auto l = label3();
    l->setTextEx(c.text, c.width, c.mode);
    EXPECT_EQ(l->string(), c.want) << c.name;
  }
}

TEST(WidthFittingLabels, TheFontSizeInForceDecidesAndTheGameLabelOnlyWraps) {
  auto l = label3();
  l->set_system_font_size(10);  // each CJK character now 10 points
  l->setTextEx(kName, 50);      // default mode cuts
  EXPECT_EQ(l->string(), kName);
  // At size 10 three characters fill 30, so the cut falls after the third.
  l->setTextEx(kName, 30);
  EXPECT_EQ(l->string(), "张三丰...");

  auto g = UILabelEx2::create();
  g->set_system_font_size(kFont);
  g->setTextEx(kName, 50);
  EXPECT_EQ(g->string(), "张三\n丰李\n四");
  EXPECT_EQ(g->line_count(), 3);
  g->setTextEx(kName, 100);
  EXPECT_EQ(g->string(), kName);
}
