/*
 * Parses JSON text, reads integers and strings out of it, and checks how log output is captured,
 * silenced and restored. The JSON checks set the readers against each other: a lenient one returns
 * a fallback where a strict one throws, and the one-member reader must agree with a full parse of
 * the same text. Those tests share no state, but the log tests change one sink that outlives them,
 * so each has to leave it enabled.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/log.h"

using engine::Json;
namespace json = engine::json;

// Empty text is an error, while a document holding just an empty string is valid and yields "".
TEST(Json, ParseRefusesTextThatIsNotJson) {
  EXPECT_THROW(json::parse("{", "payload"), engine::RuntimeError);
  EXPECT_THROW(json::parse("", "payload"), engine::RuntimeError);
  EXPECT_FALSE(json::try_parse("{'a':1}").has_value());
  EXPECT_EQ(json::parse("\"\"").get<std::string>(), "");
}

TEST(Json, LenientReadersTellAbsentNullAndWrongTypeFromValues) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading it back exactly shows
  // that integers do not pass through floating point. 2.0 counts as an integer because it is
  // whole; 2.5 gives the fallback.
  Json o = json::parse(R"({"a":5,"b":null,"c":"x","d":2.0,"e":2.5,"big":9007199254740993})");
  EXPECT_EQ(json::get_int(o, "a"), 5);
  EXPECT_EQ(json::get_int(o, "b", -1), -1);
  EXPECT_EQ(json::get_int(o, "c", -1), -1);
  EXPECT_EQ(json::get_int(o, "d"), 2);
  EXPECT_EQ(json::get_int(o, "e", -1), -1);
  EXPECT_EQ(json::get_int(o, "big"), 9007199254740993LL);
  // Unsigned numbers beyond the signed range are no integers here, not negative ones.
  const Json u = json::parse(R"({"top":9223372036854775807,"over":9223372036854775808,"max":18446744073709551615})");
  EXPECT_EQ(json::get_int(u, "top"), INT64_MAX);
  EXPECT_EQ(json::get_int(u, "over", 7), 7);
  EXPECT_EQ(json::get_int(u, "max", 7), 7);
  EXPECT_FALSE(json::as_int(u["max"]).has_value());
  EXPECT_THROW(json::need_int(u, "max"), engine::RuntimeError);
  // A key holding null is present for has(), though get_int above gave the fallback for it.
  EXPECT_TRUE(json::has(o, "b"));
  EXPECT_TRUE(json::is_null(o, "b"));
  EXPECT_FALSE(json::has(o, "z"));
  EXPECT_EQ(json::get_string(o, "c"), "x");
  EXPECT_EQ(json::get_int(Json::array(), "a", 7), 7);
}

TEST(Json, StrictReadersNameTheFieldThatFails) {
  Json o = json::parse(R"({"chair":9,"n":null,"s":"t"})");
  EXPECT_THROW(json::need_int(o, "missing"), engine::RuntimeError);
  EXPECT_THROW(json::need_int(o, "n"), engine::RuntimeError);
  EXPECT_THROW(json::need_int(o, "s"), engine::RuntimeError);
  // Caught by hand because the message matters too: 9 is outside 0 to 3, and the error must name
  // the field.
  try {
    json::need_int_in(o, "chair", 0, 3);
    FAIL();
  } catch (const engine::RuntimeError& e) {
    EXPECT_NE(std::string(e.what()).find("chair"), std::string::npos);
  }
  EXPECT_EQ(json::need_string(o, "s"), "t");
}

// One key's value read without building the rest: what the whole value would hold under that key.
TEST(Json, OneMemberIsWhatTheWholeValueHoldsUnderItsKey) {
  const std::string gbk = "{\"nickname\":\"\xc0\xee\",\"sex\":1}";
  // Covers repeated keys, the key present only in a nested object, roots that are not objects, and
  // broken text. In {"sex":1,} the member is complete before the error, yet the result must still
  // be invalid and empty.
  const std::vector<std::string> texts = {
      R"({"sex":1,"name":"a"})",
      R"({"name":"a","sex":{"x":[1,{"sex":2}],"y":null},"z":3})",
      R"({"sex":1,"sex":[2,3]})",
      R"({"sex":[1,2],"sex":4.5})",
      R"({"name":{"sex":1}})",
      R"({})",
      R"([{"sex":1}])",
      R"("sex")",
      R"(7)",
      R"({"sex":1,})",
      R"({"sex":)",
      "",
      gbk,
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const std::optional<Json> whole = json::try_parse_bytes(text);
    for (const char* key : {"sex", "nickname"}) {
      const json::Member m = json::try_parse_member_bytes(text, key);
      EXPECT_EQ(m.valid, whole.has_value());
      EXPECT_EQ(m.object, whole && whole->is_object());
      const bool held = whole && whole->is_object() && whole->contains(key);
      // Fatal on mismatch, because the comparison below dereferences the value.
      ASSERT_EQ(m.value.has_value(), held);
      if (held) {
        EXPECT_EQ(*m.value, (*whole)[key]);
      }
    }
  }
}

// Texts from outside nest at most json::max_depth deep: every reader takes a text at that depth and
// refuses one a level deeper, whatever the containers, so nothing deeper is ever built.
TEST(Json, EveryReaderRefusesATextNestedDeeperThanTheLimit) {
  struct Nest {
    const char* name;
    std::vector<std::string> opens;  // taken in turn, one level each
    std::string inner;               // what the innermost container holds
  };
  const Nest nests[] = {
      {"empty arrays", {"["}, ""},
      {"arrays around a number", {"["}, "1"},
      {"objects", {"{\"k\":"}, "null"},
      {"objects and arrays", {"{\"a\":", "["}, "\"x\""},
  };
  // `depth` levels in all, the outermost the object {"sex":...}, so that the one-member reader
  // reaches the nest too.
  auto text = [](const Nest& n, int depth) {
    // Level 1 is already open here, so the loop starts at 2. For objects and arrays at depth 3,
    // level 2 picks index 0 and level 3 index 1, giving {"sex":{"a":["x"]}}; closers go in at the
    // front to mirror the openers.
    std::string t = "{\"sex\":", close = "}";
    for (int level = 2; level <= depth; ++level) {
      const std::string& open = n.opens[static_cast<size_t>(level) % n.opens.size()];
      t += open;
      close.insert(0, open == "[" ? "]" : "}");
    }
    return t + n.inner + close;
  };
  for (const Nest& n : nests) {
    for (int depth : {2, json::max_depth, json::max_depth + 1, 10000}) {
      SCOPED_TRACE(std::string(n.name) + " " + std::to_string(depth));
      const std::string t = text(n, depth);
      // Proves the text is well formed, so a refusal below can only come from its depth.
      ASSERT_TRUE(Json::accept(t));
      const bool fits = depth <= json::max_depth;
      EXPECT_EQ(json::try_parse(t).has_value(), fits);
      EXPECT_EQ(json::try_parse_bytes(t).has_value(), fits);
      const json::Member m = json::try_parse_member_bytes(t, "sex");
      EXPECT_EQ(m.valid, fits);
      EXPECT_EQ(m.value.has_value(), fits);
      if (fits) {
        EXPECT_NO_THROW(json::parse(t, "payload"));
      } else {
        try {
          json::parse(t, "payload");
          ADD_FAILURE() << "taken";
        } catch (const engine::RuntimeError& e) {
          // The limit is spelled out here, so changing json::max_depth means changing this text
          // too.
          EXPECT_EQ(std::string(e.what()), "payload: nested deeper than 128 levels");
        }
      }
    }
  }
}

TEST(Log, CaptureCollectsAndRestores) {
  {
    engine::log::Capture cap;
    engine::log::print("hello");
    EXPECT_TRUE(cap.contains("hell"));
    {
      engine::log::Capture inner;
      engine::log::print("inner");
      EXPECT_EQ(inner.lines().size(), 1u);
    }
    engine::log::print("again");
    // "hello" and "again" only: the inner capture kept its own line, and its end gave the sink
    // back to cap.
    EXPECT_EQ(cap.lines().size(), 2u);
    EXPECT_TRUE(engine::log::enabled());
  }
}

TEST(Log, SilencedSinkTakesNoLines) {
  engine::log::silence();
  EXPECT_FALSE(engine::log::enabled());
  engine::log::print("dropped");
  {
    engine::log::Capture cap;
    EXPECT_TRUE(engine::log::enabled());
  }
  // The end of a capture brings back the silenced state it found, not the default sink.
  EXPECT_FALSE(engine::log::enabled());
  // Without this, tests run later in the same process would start with logging off.
  engine::log::reset_sink();
  EXPECT_TRUE(engine::log::enabled());
}
