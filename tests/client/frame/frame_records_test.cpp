/*
 * Checks how JSON text from the host becomes a record: merge_record lays the sent keys over a
 * template's defaults, and record_field reads one key with the same result. The templates are
 * shared objects that the tests also use as expected values, so a merge must never write to them.
 * A nickname goes through the converter passed by the caller, which FakeGbk replaces to make each
 * conversion visible and countable. Text that is absent or empty means defaults, while text that
 * is present but not an acceptable JSON object is an error.
 */
#include <gtest/gtest.h>

#include "client/frame/src/frame_data_config.h"

using client::Record;
using engine::Json;

namespace {

// Stands in for the host's GBK conversion: counts its calls and marks what it converted.
struct FakeGbk {
  int calls = 0;
  // The returned function captures this, so the FakeGbk must outlive every use of it.
  client::NicknameConverter fn() {
    return [this](const std::string& s) {
      ++calls;
      return "utf8(" + s + ")";
    };
  }
};

}  // namespace

TEST(HostRecords, EmptyOrAbsentTextGivesTheTemplate) {
  for (const Record* templ : {&client::frame_room_data(), &client::frame_user_data(),
                              &client::frame_prop_data(), &client::frame_game_data()}) {
    EXPECT_EQ(client::merge_record(*templ, std::nullopt, "rec"), *templ);
    EXPECT_EQ(client::merge_record(*templ, std::string(), "rec"), *templ);
  }
  // These values pin the templates themselves; adding or removing a user or room key means
  // changing the counts here too.
  EXPECT_EQ(client::frame_prop_data()["type"], 2);
  EXPECT_EQ(client::frame_user_data().size(), 23u);
  EXPECT_EQ(client::frame_room_data().size(), 20u);
}

TEST(HostRecords, SentKeysOverwriteOrExtendAndNullReplacesTheDefault) {
  Record r = client::merge_record(client::frame_user_data(),
                                  R"({"gold":5,"exp_extra":7,"charm":null,"chair_id":2})", "user");
  Record want = client::frame_user_data();
  // The expected record is built by plain assignment, which covers both a key the template has and
  // one it lacks. A sent null counts as a value and does not bring the default back.
  want["gold"] = 5;
  want["exp_extra"] = 7;
  want["charm"] = nullptr;
  want["chair_id"] = 2;
  EXPECT_EQ(r, want);
  EXPECT_TRUE(r["charm"].is_null());
  EXPECT_EQ(r["socre"], 0);  // untouched defaults stay
}

TEST(HostRecords, NicknameIsConvertedOnlyWhenSentAsText) {
  FakeGbk gbk;
  // The nickname bytes are not valid UTF-8, so the merge has to bring them to the converter
  // unchanged instead of refusing the text.
  Record r = client::merge_record(client::frame_user_data(), "{\"nickname\":\"\xd5\xc5\xc8\xfd\"}", "user",
                                  gbk.fn());
  EXPECT_EQ(r["nickname"], "utf8(\xd5\xc5\xc8\xfd)");
  EXPECT_EQ(gbk.calls, 1);

  // No nickname: the empty default stays and nothing is converted; a null nickname stays null.
  r = client::merge_record(client::frame_user_data(), R"({"gold":1})", "user", gbk.fn());
  EXPECT_EQ(r["nickname"], "");
  r = client::merge_record(client::frame_user_data(), R"({"nickname":null})", "user", gbk.fn());
  EXPECT_TRUE(r["nickname"].is_null());
  // Still the one call from the first merge: neither the missing nor the null nickname reached the
  // converter.
  EXPECT_EQ(gbk.calls, 1);

  // Room records never convert, even with a nickname key.
  r = client::merge_record(client::frame_room_data(), R"({"nickname":"x"})", "room");
  EXPECT_EQ(r["nickname"], "x");
}

TEST(HostRecords, EachCallGivesADistinctRecord) {
  Record a = client::merge_record(client::frame_game_data(), R"({"game_id":228})", "game");
  Record b = client::merge_record(client::frame_game_data(), R"({"game_id":228})", "game");
  // Writes to one result must show up neither in its twin, which keeps 228, nor in the template,
  // which keeps 0.
  a["game_id"] = 1;
  a["extra"] = true;
  EXPECT_EQ(b["game_id"], 228);
  EXPECT_FALSE(b.contains("extra"));
  EXPECT_EQ(client::frame_game_data()["game_id"], 0);
}

// Deeper than any record the host sends: refused, however well formed.
const std::string kDeepRecord = "{\"sex\":" + std::string(128, '[') + std::string(128, ']') + "}";

TEST(HostRecords, TextThatIsNotAJsonObjectRaisesTheRuntimeError) {
  // The c_str() gives all list elements one type, which the braced list needs. The text "null" is
  // valid JSON but no object, so it is refused, unlike absent text. The deep record nests 129
  // levels, counting its outer object.
  for (const std::string text : {"{", "not json", "[1,2]", "5", "\"x\"", "null", kDeepRecord.c_str()}) {
    EXPECT_THROW(client::merge_record(client::frame_room_data(), text, "room"), engine::RuntimeError) << text;
  }
}

TEST(HostRecords, OneFieldIsTheMergedRecordsFieldWithTheSameErrors) {
  const std::optional<std::string> texts[] = {std::nullopt, std::string(), std::string(R"({"sex":1,"gold":5})"),
                                              std::string(R"({"sex":null,"extra":[1]})"),
                                              std::string("{\"nickname\":\"\xd5\xc5\",\"sex\":0}")};
  for (const auto& text : texts) {
    FakeGbk gbk;
    const Record whole = client::merge_record(client::frame_user_data(), text, "user", gbk.fn());
    for (const char* key : {"sex", "gold", "nickname", "extra", "absent"}) {
      // A key found in neither text nor template is expected as null, the same result as for a key
      // sent as null. So "absent" gives null throughout, while "extra" gives [1] for the fourth
      // text only.
      const Json want = whole.contains(key) ? whole[key] : Json();
      EXPECT_EQ(client::record_field(client::frame_user_data(), text, "user", key, gbk.fn()), want)
          << text.value_or("(none)") << " " << key;
    }
  }
  // Asking for a single field does not excuse the rest of the text: the deep record does hold
  // "sex", yet it is refused here as in a full merge.
  for (const std::string text : {"{", "[1,2]", "null", kDeepRecord.c_str()}) {
    EXPECT_THROW(client::record_field(client::frame_user_data(), text, "user", "sex"), engine::RuntimeError) << text;
  }
}
