/*
 * Checks the activity's text helpers: decode() reads the host's JSON, encode() writes answers, and
 * TableToStr() writes a table in braces. The cases cover empty input, GBK bytes, nesting depth and
 * the form of numbers and empty lists.
 */
#include <gtest/gtest.h>

#include "client/activity/src/tool_classes/game_tools.h"
#include "engine/error.h"

using engine::Json;
namespace gt = activity::game_tools;

TEST(ActivityTools, DecodeGivesAnEmptyTableForNoTextAndRaisesOnTextThatIsNotJson) {
  EXPECT_EQ(gt::decode(std::nullopt), Json::object());
  EXPECT_EQ(gt::decode(""), Json::object());
  EXPECT_EQ(gt::decode(R"([{"id":1}])"), Json::parse(R"([{"id":1}])"));
  EXPECT_THROW(gt::decode("{id:1"), engine::RuntimeError);
}

TEST(ActivityTools, DecodeKeepsGbkBytesOfTheHostsTextsAsTheyAre) {
  const std::string gbk = "\xD5\xC5\xC8\xFD";  // a GBK name, not UTF-8
  // GBK bytes stand here as a value, a key and a list element, beside an escape and real UTF-8, so
  // one reading must handle all of them.
  Json v = gt::decode(R"({"nickname":")" + gbk + R"(","q":"a\"b","u":"\u00e9é",")" + gbk + R"(":[")" + gbk +
                      R"("]})");
  EXPECT_EQ(v["nickname"], gbk);
  EXPECT_EQ(v["q"], "a\"b");
  EXPECT_EQ(v["u"], "éé");
  EXPECT_EQ(v[gbk][0], gbk);
  EXPECT_THROW(gt::decode("{\"a\":1," + gbk + "}"), engine::RuntimeError);  // outside a string: not JSON
}

TEST(ActivityTools, DecodeRefusesATextNestedTooDeepInEitherReading) {
  const std::string gbk = "\xD5\xC5";
  // The two inner texts take the decoder down its different readings, and both must stop at the
  // same depth: 128 levels pass and 129 raise.
  for (const std::string& inner : {std::string("1"), "\"" + gbk + "\""}) {
    SCOPED_TRACE(inner);
    try {
      gt::decode(std::string(129, '[') + inner + std::string(129, ']'));
      ADD_FAILURE() << "taken";
    } catch (const engine::RuntimeError& e) {
      EXPECT_EQ(std::string(e.what()), "host data: nested deeper than 128 levels");
    }
    EXPECT_NO_THROW(gt::decode(std::string(128, '[') + inner + std::string(128, ']')));
  }
}

TEST(ActivityTools, EncodeWritesWholeNumbersWithoutFractionAndEmptyListsAsTables) {
  // Empty lists and empty objects both become {}, also inside a list, and 2.0 loses its fraction.
  EXPECT_EQ(gt::encode(Json::parse(R"({"a":[],"b":{},"c":2.0,"d":2.5,"e":[[]]})")),
            R"({"a":{},"b":{},"c":2,"d":2.5,"e":[{}]})");
  EXPECT_EQ(gt::encode(Json("")), std::nullopt);
  EXPECT_EQ(gt::encode(Json("x")), "\"x\"");
}

TEST(ActivityTools, TableToStrWritesListsByValueAndKeyedEntriesWithTheirKeys) {
  // Lists become {1,2} without keys, while keyed entries keep theirs; a value that is no table
  // gives an empty text.
  struct Case {
    const char* json;
    const char* text;
  } cases[] = {
      {"{}", "{}"},
      {"[]", "{}"},
      {"[1,2]", "{1,2}"},
      {R"({"active":false,"id":101034,"name":"m"})", R"({"active":false,"id":101034,"name":"m"})"},
      {R"({"a":[1,{"b":0.5}]})", R"({"a":{1,{"b":0.5}}})"},
      {"3", ""},
      {"null", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(activity::TableToStr(Json::parse(c.json)), c.text) << c.json;
}
