// The event reader against the library's own: the same texts accepted, the same events and the
// same values built, for texts that probe the grammar and for many mangled ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

#include "engine/json.h"
#include "engine/json_scan.h"

namespace {

using engine::Json;

// Notes every event as text; stops after `stop_after` events when that is set.
struct Recorder {
  std::string events;
  int count = 0;
  int stop_after = -1;

  static std::string dump(const std::string& s) { return Json(s).dump(-1, ' ', false, Json::error_handler_t::replace); }
  bool note(const std::string& e) {
    events += e;
    events += ' ';
    return stop_after < 0 || ++count < stop_after;
  }
  bool null() { return note("null"); }
  bool boolean(bool b) { return note(b ? "true" : "false"); }
  bool number_integer(Json::number_integer_t i) { return note("i" + std::to_string(i)); }
  bool number_unsigned(Json::number_unsigned_t u) { return note("u" + std::to_string(u)); }
  bool number_float(Json::number_float_t d, const std::string&) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "f%a", d);
    return note(buf);
  }
  bool string(std::string& s) { return note("s" + dump(s)); }
  bool binary(Json::binary_t&) { return note("binary"); }
  bool key(std::string& k) { return note("k" + dump(k)); }
  bool start_object(std::size_t) { return note("{"); }
  bool end_object() { return note("}"); }
  bool start_array(std::size_t) { return note("["); }
  bool end_array() { return note("]"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }
};

// Equal values of equal types all the way down (the library's == takes 5 and 5u for the same).
bool same_value(const Json& a, const Json& b) {
  if (a.type() != b.type()) return false;
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
      if (ia.key() != ib.key() || !same_value(*ia, *ib)) return false;
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
      if (!same_value(a[i], b[i])) return false;
    }
    return true;
  }
  if (a.is_number_float()) return std::memcmp(&a.get_ref<const double&>(), &b.get_ref<const double&>(), sizeof(double)) == 0;
  return a == b;
}

// Both readers on one text: accepted alike, and with the same events up to where they stop.
::testing::AssertionResult read_alike(const std::string& text, int stop_after = -1) {
  Recorder ours{{}, 0, stop_after}, theirs{{}, 0, stop_after};
  const bool a = engine::json::scan(text, ours);
  const bool b = Json::sax_parse(text.begin(), text.end(), &theirs);
  if (a != b) {
    return ::testing::AssertionFailure() << "accepted " << a << " here, " << b << " by the library: "
                                         << Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // A refused text's events stop where each reader finds the fault, which may differ.
  if (a && ours.events != theirs.events) {
    return ::testing::AssertionFailure() << ours.events << "\n  vs " << theirs.events;
  }
  // The value json::try_parse builds from the events is the library's own.
  const std::optional<Json> built = engine::json::try_parse(text);
  const Json library = Json::parse(text.begin(), text.end(), nullptr, false);
  if (built.has_value() != !library.is_discarded() || (built && !same_value(*built, library))) {
    return ::testing::AssertionFailure() << "built " << (built ? built->dump() : "nothing") << " where the library built "
                                         << (library.is_discarded() ? "nothing" : library.dump());
  }
  return ::testing::AssertionSuccess();
}

TEST(JsonScan, ReadsTheGrammarAsTheLibraryDoes) {
  const char* texts[] = {
      "{}", "[]", " \t\r\n{ } ", "{\"a\":1}", "{\"a\" : [1, 2, {\"b\": null}], \"c\": true, \"d\": false}",
      "[[[[[]]]]]", "[1,[2,[3,{}]],\"x\"]", "5", "-0", "0", "-", "01", "1.", ".5", "1e", "1e+", "1E-2", "1.5e300",
      "-1.25e-3", "1e400", "-1e400", "1e-400", "9223372036854775807", "9223372036854775808", "-9223372036854775808",
      "-9223372036854775809", "18446744073709551615", "18446744073709551616", "123456789012345678901234567890",
      "0.1", "2.0", "-2.50", "1E5", "+1", "0x10", "NaN", "Infinity", "true", "false", "null", "tru", "nul", "TRUE",
      "\"\"", "\"a\\\"b\\\\c\\/d\\b\\f\\n\\r\\t\"", "\"\\u0041\\u00e9\\u4e2d\"", "\"\\uD83D\\uDE00\"", "\"\\uD83D\"",
      "\"\\uDE00\"", "\"\\uD83D\\u0041\"", "\"\\u12\"", "\"\\uzzzz\"", "\"\\x\"", "\"\\u0000\"", "\"tab\there\"",
      "\"\x01\"", "\"\x7f\"", "\"caf\xc3\xa9\"", "\"\xe4\xb8\xad\"", "\"\xf0\x9f\x98\x80\"", "\"\xc3\"", "\"\xc0\xaf\"",
      "\"\xe0\x80\xaf\"", "\"\xed\xa0\x80\"", "\"\xf4\x90\x80\x80\"", "\"\xf5\x80\x80\x80\"", "\"\xff\"", "\"\x80\"",
      "\"unterminated", "{\"a\"}", "{\"a\":}", "{\"a\":1,}", "{,}", "[1,]", "[,1]", "[1 2]", "{\"a\":1 \"b\":2}",
      "{1:2}", "{\"a\":1}}", "[1]]", "{} {}", "{}x", "", " ", "\xef\xbb\xbf{}", "\xef\xbb{}", "\xef", "/* c */ {}",
      "{\"a\":1,\"a\":2}", "[\"\\u00\"]", "{\"k\\n\\u0041\": \"v\"}",
  };
  for (const char* t : texts) EXPECT_TRUE(read_alike(t)) << t;
}

TEST(JsonScan, AHandlerThatAnswersFalseStopsTheReading) {
  Recorder r{{}, 0, 3};
  EXPECT_FALSE(engine::json::scan("[1, 2, 3, 4]", r));
  EXPECT_EQ(r.events, "[ u1 u2 ");
}

// Texts mangled byte by byte around real ones: a layout file and a text of every kind of value.
TEST(JsonScan, MangledTextsAreReadAsTheLibraryReadsThem) {
  std::ifstream in(std::string(TC_RESOURCE_DIR) + "/layout3d/layout_4_17/layout_heap_cards_left.json", std::ios::binary);
  const std::string layout((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(layout.empty());
  const std::string samples[] = {
      layout.substr(0, 600) + "]}]}",
      R"({"a": [1, -2, 3.5e-2, 1e10, 18446744073709551615, -9223372036854775808], "b": {"c": "d\u00e9\n", "e": [true, false, null]},
          "f": "\ud83d\ude00 ok", "g": [[], {}, [[]]], "h": 0.000001, "i": -0, "j": "caf)" "\xc3\xa9" R"("})",
  };
  const std::string alphabet = std::string("{}[]:,\"\\/u0123456789abcdefABCDEF.eE+- \n\tntrulsfx") + "\xc3\xa9\xed\xf0\xff";
  std::mt19937 rng(20240519);
  int accepted = 0;
  for (const std::string& sample : samples) {
    EXPECT_TRUE(read_alike(sample));
    for (int round = 0; round < 3000; ++round) {
      std::string t = sample;
      const int edits = std::uniform_int_distribution<int>(1, 3)(rng);
      for (int e = 0; e < edits && !t.empty(); ++e) {
        const size_t at = std::uniform_int_distribution<size_t>(0, t.size() - 1)(rng);
        const char c = alphabet[std::uniform_int_distribution<size_t>(0, alphabet.size() - 1)(rng)];
        switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
          case 0: t[at] = c; break;
          case 1: t.insert(t.begin() + static_cast<long>(at), c); break;
          default: t.erase(at, 1); break;
        }
      }
      const auto result = read_alike(t);
      ASSERT_TRUE(result) << "round " << round;
      Recorder r;
      accepted += engine::json::scan(t, r);
    }
  }
  // The mangling leaves a good share of the texts valid, so both paths are exercised.
  EXPECT_GT(accepted, 300);
}

// A host's text with GBK inside its strings: the bytes are kept as they are, and the grammar is
// what it is for any other text.
TEST(JsonScan, RawHighBytesAreCarriedThroughStringsAndKeysOnly) {
  using engine::json::try_parse;
  using engine::json::try_parse_bytes;
  for (const char* t : {"{\"a\":[1,\"caf\xc3\xa9\"]}", "\"\\u4e2d\"", "[1,]", "\xef\xbb\xbf{}", "{\"k\":\"\\uD83D\"}"}) {
    EXPECT_EQ(try_parse_bytes(t), try_parse(t)) << t;
  }
  const auto v = try_parse_bytes("{\"\xb1\xea\":\"\xd5\xc5\xff\",\"b\":[\"\xc3\"],\"c\":\"\x95\\\\\"}");
  ASSERT_TRUE(v);
  EXPECT_EQ((*v)["\xb1\xea"], "\xd5\xc5\xff");
  EXPECT_EQ((*v)["b"][0], "\xc3");
  EXPECT_EQ((*v)["c"], "\x95\\");  // a GBK trail byte that is a backslash starts an escape, as in any text
  for (const char* t : {"[1,\xff]", "{\"a\":\"\xd5\"", "\xff{}", "\"\xd5\\\"", "{\"a\":\"\xd5\"} \xd5"}) {
    EXPECT_FALSE(try_parse_bytes(t)) << t;
  }
}

}  // namespace
