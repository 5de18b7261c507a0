/*
 * Pins down how the game's JSON helpers treat raw bytes and empty values. The two directions are
 * not exact inverses: an empty JSON string encodes to no text, and no text decodes to an empty
 * object.
 */
#include <gtest/gtest.h>

#include "client/src/g_tools/game_tools.h"

namespace gt = client::game_tools;
using engine::Json;

TEST(GameToolsJson, DecodeKeepsGbkBytesInsideStringsExactly) {
  // "张三" in GBK, a lone 0xFF byte, and a real UTF-8 text beside them.
  std::string text = "{\"nickname\":\"\xd5\xc5\xc8\xfd\",\"odd\":\"a\xff\",\"\xb1\xea\":[\"\xe4\xb8\xad\"],"
                     "\"esc\":\"\\u4e2d\"}";
  Json v = gt::decode(text);
  EXPECT_EQ(v["nickname"], "\xd5\xc5\xc8\xfd");
  EXPECT_EQ(v["odd"], "a\xff");
  EXPECT_EQ(v["\xb1\xea"][0], "\xe4\xb8\xad");
  // Only the escape is converted, to the three UTF-8 bytes of its character; raw bytes pass
  // through unchanged.
  EXPECT_EQ(v["esc"], "\xe4\xb8\xad");
}

TEST(GameToolsJson, DecodeOfNothingIsAnEmptyObjectAndBadTextRaises) {
  EXPECT_EQ(gt::decode(std::nullopt), Json::object());
  EXPECT_EQ(gt::decode(""), Json::object());
  EXPECT_EQ(gt::decode("\"\""), Json(""));
  for (const char* bad : {"{", "{\"a\":\"\xd5\"", " ", "[1,]"}) {
    EXPECT_THROW(gt::decode(bad, "payload"), engine::RuntimeError) << bad;
  }
}

TEST(GameToolsJson, EncodeGivesNoneOnlyForTheEmptyText) {
  EXPECT_FALSE(gt::encode(Json("")).has_value());
  EXPECT_EQ(gt::encode(Json::object()), "{}");
  // Keys come out sorted, so grade_list precedes room_code whatever the order given.
  EXPECT_EQ(gt::encode(Json{{"room_code", "123"}, {"grade_list", Json::array()}}),
            R"({"grade_list":[],"room_code":"123"})");
  EXPECT_EQ(gt::encode(Json("x")), "\"x\"");
}
