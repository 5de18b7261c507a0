/*
 * Checks how frame_tools passes calls to the host, what it answers when a host function is absent,
 * and how it encodes what goes out and decodes what comes back. Most tests shape a recording host,
 * call the wrapper and then compare the recorded calls, toasts, commands and messages. Two tables
 * run one fresh host per row, one for optional functions with a fallback and one for required
 * functions that raise an error. The last tests load the client and go through its shared
 * frame_tools, where the frame state supplies the player's own chair and errors end in the guard's
 * online log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "tests/client/frame/frame_core_fixture.h"
#include "tests/client/recording_host.h"
#include "engine/log.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_config.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"

using client::frame_tools;
using engine::Json;

namespace {

// Replaced host functions write their own name to rec.calls, so counts and call lists work for
// them as well as for the recorder's own. The wrapper follows later changes to rec.host, which
// several tests use by swapping a function halfway through; the answers of is_func are the
// exception.
class FrameTools : public ::testing::Test {
 protected:
  FrameTools() {
    rec.host.show_hinting = [this](const std::string& t) {
      rec.calls.push_back("show_hinting");
      toasts.push_back(t);
    };
    rec.host.on_do_task = [this](const std::string& c) {
      rec.calls.push_back("on_do_task");
      commands.push_back(c);
    };
    rec.host.send_data = [this](int id, const std::string& text) {
      rec.calls.push_back("send_data");
      sent.emplace_back(id, text);
    };
  }

  // A wrapper made after the test has shaped the host, started as the frame starts it.
  frame_tools& tools() {
    // The wrapper is made at the first call and kept, so a test that wants is_func to see a
    // missing function must switch it off before calling tools().
    if (!tools_) {
      tools_ = std::make_unique<frame_tools>(rec.host);
      tools_->init(nullptr, {1334, 750});
      // The fixed clock makes results that depend on local time repeatable.
      tools_->set_local_clock([] { return std::time_t(0); });
    }
    return *tools_;
  }

  test_support::RecordingHost rec;
  std::vector<std::string> toasts;
  std::vector<std::string> commands;
  std::vector<std::pair<int, std::string>> sent;
  // Declared last and therefore destroyed first, while the host it was built from and the lists
  // the host writes to still exist.
  std::unique_ptr<frame_tools> tools_;
};

// Turns an optional answer into Json, with null for an empty one, so that the table can compare
// every kind of result with one type.
Json opt(const auto& v) { return v ? Json(*v) : Json(); }

}  // namespace

// Every optional host function, switched off, answers its fallback and calls nothing else of the
// host but what the fallback names.
TEST_F(FrameTools, EveryOptionalHostFunctionSwitchedOffAnswersItsFallback) {
  // Clock value 0 in UTC is 1970-01-01 00:00:00, a Thursday, which gives the week 4 expected in
  // the get_current_time row. In another zone the hour, and possibly the day, would differ. tzset
  // makes the C library take up the new variable.
  setenv("TZ", "UTC", 1);  // the local clock's fallback record is read in local time
  tzset();
  // One case: the host function to switch off, the wrapper call to make, the answer wanted and the
  // host calls that may be recorded. Leaving calls out means that none may be.
  struct Row {
    const char* off;
    std::function<Json(frame_tools&)> call;
    Json want;
    std::vector<std::string> calls = {};
  };
  const Json none;
  // Wrapper calls without a result use the comma operator to yield a null Json, which matches
  // none. The name in a row is the function switched off, not always the one called: open_shop,
  // pay and buy all need on_do_task and turn to show_shop without it, just as show_simple_shop
  // turns to show_hinting.
  const Row rows[] = {
      {"get_self_chair_id", [](frame_tools& t) { return Json(t.get_self_chair_id()); }, -1},
      {"get_self_user_id", [](frame_tools& t) { return Json(t.get_self_user_id()); }, 0},
      {"send_redpacket_request", [](frame_tools& t) { return Json(t.send_redpacket_request(228, 7, 9)); }, false},
      {"get_self_ingot", [](frame_tools& t) { return Json(t.get_self_ingot()); }, 0},
      {"get_prop_count_by_id", [](frame_tools& t) { return opt(t.get_prop_count_by_id(1011)); }, none},
      {"set_prop_count_by_id", [](frame_tools& t) { return opt(t.set_prop_count_by_id(1011, 2)); }, none},
      {"get_prop_status", [](frame_tools& t) { return opt(t.get_prop_status(5)); }, none},
      {"get_status_time_by_id", [](frame_tools& t) { return Json(t.get_status_time_by_id(5)); }, 0},
      {"set_status_time_by_id", [](frame_tools& t) { return Json(t.set_status_time_by_id(5, 99)); }, 0},
      {"get_curr_battery", [](frame_tools& t) { return Json(t.get_curr_battery()); }, 100},
      {"get_wifi_status", [](frame_tools& t) { return opt(t.get_wifi_status()); }, none},
      {"get_udid", [](frame_tools& t) { return opt(t.get_udid()); }, none},
      {"get_device_name", [](frame_tools& t) { return opt(t.get_device_name()); }, none},
      {"get_phone_number", [](frame_tools& t) { return opt(t.get_phone_number()); }, none},
      {"get_install_status", [](frame_tools& t) { return opt(t.get_install_status("pkg")); }, none},
      {"get_cache_path", [](frame_tools& t) { return opt(t.get_cache_path()); }, none},
      {"get_document_path", [](frame_tools& t) { return opt(t.get_document_path()); }, none},
      {"open_url", [](frame_tools& t) { return opt(t.open_url("http://127.0.0.1/")); }, none},
      {"get_self_table_id", [](frame_tools& t) { return Json(t.get_self_table_id()); }, -1},
      {"get_kind_id", [](frame_tools& t) { return Json(t.get_kind_id()); }, -1},
      {"get_area_id", [](frame_tools& t) { return Json(t.get_area_id()); }, -1},
      {"get_channel_id", [](frame_tools& t) { return Json(t.get_channel_id()); }, -1},
      {"get_package_id", [](frame_tools& t) { return Json(t.get_package_id()); }, -1},
      {"get_keyword", [](frame_tools& t) { return Json(t.get_keyword()); }, ""},
      {"is_checking_version", [](frame_tools& t) { return Json(t.is_checking_version()); }, true},
      {"is_newest_version", [](frame_tools& t) { return Json(t.is_newest_version()); }, false},
      {"is_visitor_account", [](frame_tools& t) { return Json(t.is_visitor_account()); }, true},
      {"get_update_address", [](frame_tools& t) { return Json(t.get_update_address()); }, ""},
      {"get_assess_address", [](frame_tools& t) { return Json(t.get_assess_address()); }, ""},
      {"get_share_address", [](frame_tools& t) { return Json(t.get_share_address()); }, ""},
      {"get_webpay_address", [](frame_tools& t) { return Json(t.get_webpay_address()); }, ""},
      {"get_manualpay_address", [](frame_tools& t) { return Json(t.get_manualpay_address()); }, ""},
      {"get_feedback_address", [](frame_tools& t) { return Json(t.get_feedback_address()); }, ""},
      {"get_global_zorder", [](frame_tools& t) { return Json(t.get_global_zorder()); }, -1},
      {"get_current_time", [](frame_tools& t) { return t.get_current_time(); },
       Json::parse(R"({"year":1970,"month":1,"day":1,"week":4,"hour":0,"minute":0,"second":0})")},
      {"get_string_count", [](frame_tools& t) { return Json(t.get_string_count("x")); }, -1},
      {"string_replace_key", [](frame_tools& t) { return Json(t.string_replace_key("a\\nb\\nc", "\\n", ",")); },
       "a,b,c"},
      {"string_replace_key_with_integer",
       [](frame_tools& t) { return Json(t.string_replace_key_with_integer("{N}/{N}", "{N}", -12)); }, "-12/-12"},
      {"get_config_value", [](frame_tools& t) { return Json(t.get_config_value("k", "dflt")); }, "dflt"},
      {"set_config_value", [](frame_tools& t) { return Json(t.set_config_value("k", "v")); }, false},
      {"execute_sql", [](frame_tools& t) { return t.execute_sql("select 1"), Json(); }, none},
      {"get_music_volume", [](frame_tools& t) { return Json(t.get_music_volume()); }, 0.0},
      {"set_music_volume", [](frame_tools& t) { return t.set_music_volume(0.5), Json(); }, none},
      {"get_effects_volume", [](frame_tools& t) { return Json(t.get_effects_volume()); }, -1.0},
      {"set_effects_volume", [](frame_tools& t) { return t.set_effects_volume(0.5), Json(); }, none},
      {"set_self_gold", [](frame_tools& t) { return Json(t.set_self_gold(1)); }, false},
      {"set_self_ingot", [](frame_tools& t) { return Json(t.set_self_ingot(1)); }, false},
      {"set_self_charm", [](frame_tools& t) { return Json(t.set_self_charm(1)); }, false},
      {"get_self_gold", [](frame_tools& t) { return opt(t.get_self_gold()); }, none},
      {"get_self_charm", [](frame_tools& t) { return opt(t.get_self_charm()); }, none},
      {"show_shop", [](frame_tools& t) { return t.show_shop(2), Json(); }, none},
      {"show_simple_shop", [](frame_tools& t) { return t.show_simple_shop("title", "btn"), Json(); }, none,
       {"show_hinting"}},
      {"on_do_task", [](frame_tools& t) { return t.on_do_task("open:5"), Json(); }, none},
      {"on_do_task", [](frame_tools& t) { return t.open_shop(1), Json(); }, none, {"show_shop"}},
      {"on_do_task", [](frame_tools& t) { return t.pay(1001), Json(); }, none, {"show_shop"}},
      {"on_do_task", [](frame_tools& t) { return t.buy(1001), Json(); }, none, {"show_shop"}},
      {"get_products", [](frame_tools& t) { return t.get_products(); }, Json::array()},
      {"show_award", [](frame_tools& t) { return t.show_award({{"resdata", 1}}), Json(); }, none},
      {"show_game_grade", [](frame_tools& t) { return Json(t.show_game_grade(Json::object())); }, false},
      {"set_bugle_custom", [](frame_tools& t) { return t.set_bugle_custom(Json::object()), Json(); }, none},
      {"show_bugle_send", [](frame_tools& t) { return t.show_bugle_send(), Json(); }, none},
      {"show_setting", [](frame_tools& t) { return t.show_setting(), Json(); }, none},
      {"show_loading", [](frame_tools& t) { return t.show_loading(1), Json(); }, none},
      {"show_real_name", [](frame_tools& t) { return t.show_real_name(1), Json(); }, none},
      {"set_activity_btn_show", [](frame_tools& t) { return Json(t.set_activity_btn_show(1)); }, false},
      {"share_wechat", [](frame_tools& t) { return Json(t.share_wechat("t", "c", "i", "l", 0)); }, 0},
      {"share_private_wechat", [](frame_tools& t) { return Json(t.share_private_wechat("t", "c", "123")); }, 0},
      {"share_wechat_program",
       [](frame_tools& t) { return Json(t.share_wechat_program("t", "c", "a", "i", "p", 0, nullptr)); }, 0},
      {"share_wechat_image", [](frame_tools& t) { return Json(t.share_wechat_image("i", 1, nullptr)); }, 0},
      {"show_hinting", [](frame_tools& t) { return t.show_hinting("x"), Json(); }, none},
      {"show_message_box", [](frame_tools& t) { return t.show_message_box("x"), Json(); }, none},
      {"show_sysmessage_box", [](frame_tools& t) { return t.show_sysmessage_box("x"), Json(); }, none},
      {"kqversion", [](frame_tools& t) { return Json(t.kqversion()); }, 0},
      {"get_version", [](frame_tools& t) { return Json(t.get_version()); }, 0},
      {"get_module_mask", [](frame_tools& t) { return Json(t.get_module_mask()); }, 0},
      {"get_module_mask2", [](frame_tools& t) { return Json(t.get_module_mask2()); }, 0},
      {"get_pay_mask", [](frame_tools& t) { return Json(t.get_pay_mask()); }, 0},
      {"get_game_list", [](frame_tools& t) { return opt(t.get_game_list()); }, none},
      {"get_game_list_data", [](frame_tools& t) { return opt(t.get_game_list_data()); }, none},
      {"write_online_logs", [](frame_tools& t) { return t.write_online_logs("line"), Json(); }, none},
  };
  for (const Row& row : rows) {
    // A new host for each row keeps switched-off functions and recorded calls from leaking into
    // the next one.
    test_support::RecordingHost host;
    // A name that switch_off does not accept ends the test here; otherwise the row would run with
    // the function still in place.
    ASSERT_TRUE(host.host.switch_off(row.off)) << row.off;
    frame_tools t(host.host);
    t.init(nullptr, {1334, 750});
    t.set_local_clock([] { return std::time_t(0); });
    EXPECT_EQ(row.call(t), row.want) << row.off;
    // The whole record is compared, so starting the wrapper must leave no entry either.
    EXPECT_EQ(host.calls, row.calls) << row.off;
  }
}

TEST_F(FrameTools, RequiredHostFunctionAbsentRaisesTheRuntimeErrorNamingIt) {
  struct Row {
    const char* off;
    std::function<void(frame_tools&)> call;
  };
  // send_data appears twice because a chat message goes out through it too, and the error must
  // then name send_data and not the chat call.
  const Row rows[] = {
      {"send_data", [](frame_tools& t) { t.send_data(1000, ""); }},
      {"send_data", [](frame_tools& t) { t.send_user_chat_data({{"id", 1}}); }},
      {"pause_message", [](frame_tools& t) { t.pause_message(); }},
      {"restore_message", [](frame_tools& t) { t.restore_message(); }},
      {"switch_to_view_id", [](frame_tools& t) { t.switch_to_view_id(0); }},
      {"switch_to_chair_id", [](frame_tools& t) { t.switch_to_chair_id(0); }},
      {"send_ready_data", [](frame_tools& t) { t.send_ready_data(); }},
      {"stand_up", [](frame_tools& t) { t.stand_up(); }},
      {"sit_down", [](frame_tools& t) { t.sit_down(1, 2); }},
      {"re_sit_down", [](frame_tools& t) { t.re_sit_down(); }},
      {"re_enter_game", [](frame_tools& t) { t.re_enter_game(); }},
      {"leave_game", [](frame_tools& t) { t.leave_game(); }},
      {"close_game", [](frame_tools& t) { t.close_game(); }},
      {"is_look_mode", [](frame_tools& t) { t.is_look_mode(); }},
      {"is_allow_look", [](frame_tools& t) { t.is_allow_look(); }},
      {"get_game_status", [](frame_tools& t) { t.get_game_status(); }},
      {"set_game_status", [](frame_tools& t) { t.set_game_status(1); }},
      {"get_room_data", [](frame_tools& t) { t.get_room_data(); }},
      {"get_user_data", [](frame_tools& t) { t.get_user_data(0); }},
      {"get_user_data_by_user_id", [](frame_tools& t) { t.get_user_data_by_user_id(7); }},
      {"get_self_user_data", [](frame_tools& t) { t.get_self_user_data(); }},
      {"get_game_data", [](frame_tools& t) { t.get_game_data(); }},
      {"get_prop_data_by_id", [](frame_tools& t) { t.get_prop_data_by_id(1011); }},
      {"gbk_to_utf8", [](frame_tools& t) { t.gbk_to_utf8("x"); }},
      {"utf8_to_gbk", [](frame_tools& t) { t.utf8_to_gbk("x"); }},
      {"string_md5", [](frame_tools& t) { t.string_md5("x"); }},
      {"file_md5", [](frame_tools& t) { t.file_md5("x"); }},
      {"get_level_data", [](frame_tools& t) { t.get_level_data(100); }},
  };
  for (const Row& row : rows) {
    test_support::RecordingHost host;
    // Installed before the switch-off, so the last row has a function to take away. The other rows
    // keep it.
    host.host.get_level_data = [](int64_t) { return std::string("{}"); };
    ASSERT_TRUE(host.host.switch_off(row.off)) << row.off;
    frame_tools t(host.host);
    t.init(nullptr, {1334, 750});
    // A try block is used instead of EXPECT_THROW because the text of the error is checked too. An
    // exception of another type is not caught here and fails the test.
    try {
      row.call(t);
      // Reached only when the call returned normally. The failure is recorded without leaving the
      // loop, so the remaining rows still run.
      ADD_FAILURE() << row.off << " raised nothing";
    } catch (const engine::RuntimeError& e) {
      EXPECT_NE(std::string(e.what()).find(row.off), std::string::npos) << e.what();
    }
  }
}

TEST_F(FrameTools, UserRecordsConvertTheNicknameThroughTheHost) {
  // Only chair 1 has a record; any other chair gets the empty text, which stands for no user.
  rec.host.get_user_data = [](int chair) {
    return chair == 1 ? std::string("{\"nickname\":\"\xd5\xc5\xc8\xfd\",\"gold\":5,\"vip_exp\":3}") : std::string();
  };
  rec.host.gbk_to_utf8 = [this](const std::string& s) {
    rec.calls.push_back("gbk_to_utf8");
    // Any bytes other than the nickname sent for chair 1 give a question mark, so a nickname
    // changed on its way to the host would show up in the result.
    return s == "\xd5\xc5\xc8\xfd" ? std::string("张三") : std::string("?");
  };
  client::Record r = tools().get_user_data(1);
  EXPECT_EQ(r["nickname"], "张三");
  EXPECT_EQ(r["gold"], 5);
  EXPECT_EQ(r["vip_exp"], 3);
  // The host's record has no such field, so the 0 is a default filled in by the wrapper.
  EXPECT_EQ(r["socre"], 0);
  // An empty answer gives the plain default record instead of an error.
  EXPECT_EQ(tools().get_user_data(2), client::frame_user_data());
  // Two records were read but only one had a nickname, so chair 2 cost no conversion.
  EXPECT_EQ(rec.count("gbk_to_utf8"), 1);

  // A record without a nickname needs no conversion, so a host without it still answers.
  rec.host.get_self_user_data = [] { return std::string(R"({"user_id":9})"); };
  rec.host.gbk_to_utf8 = nullptr;
  EXPECT_EQ(tools().get_self_user_data()["user_id"], 9);
  // The record of chair 1 does carry a nickname, so here the missing conversion is an error.
  EXPECT_THROW(tools().get_user_data(1), engine::RuntimeError);

  rec.host.get_room_data = [] { return std::string("[1]"); };
  // The answer is valid JSON but an array, and a room record has to be an object.
  EXPECT_THROW(tools().get_room_data(), engine::RuntimeError);
}

// One field of a user record follows the record the host sends at every call, whether it changed
// or not; the nickname is converted at every call.
TEST_F(FrameTools, AUserFieldFollowsTheRecordAtEveryCall) {
  std::string record = R"({"sex":1,"nickname":"a"})";
  // The record is captured by reference, so assigning to it below changes what the host sends at
  // the next call.
  rec.host.get_user_data = [&record](int) { return record; };
  rec.host.gbk_to_utf8 = [this](const std::string& s) {
    rec.calls.push_back("gbk_to_utf8");
    return s + "!";
  };
  EXPECT_EQ(tools().get_user_field(0, "sex"), 1);
  EXPECT_EQ(tools().get_user_field(0, "sex"), 1);
  EXPECT_EQ(tools().get_user_field(0, "gold"), 0);  // the template's
  record = R"({"sex":0,"nickname":"a"})";
  EXPECT_EQ(tools().get_user_field(0, "sex"), 0);
  record = "{";
  // Broken JSON raises the error; the value read just before is not handed out in its place.
  EXPECT_THROW(tools().get_user_field(0, "sex"), engine::RuntimeError);
  record = R"({"sex":0,"nickname":"a"})";
  EXPECT_EQ(tools().get_user_field(0, "nickname"), "a!");
  EXPECT_EQ(tools().get_user_field(0, "nickname"), "a!");
  // Only the two reads of the nickname converted it. The earlier reads of sex and gold met records
  // with a nickname as well and left it alone.
  EXPECT_EQ(rec.count("gbk_to_utf8"), 2);
  record = R"({"sex":1})";
  EXPECT_EQ(tools().get_user_field(0, "sex"), 1);
  record.clear();
  EXPECT_EQ(tools().get_user_field(0, "sex"), 0);  // nothing sent: the template's
}

TEST_F(FrameTools, IsFuncAnswersFromTheSnapshotOfItsTwentyNames) {
  // Done before the first tools() call, so the snapshot already lacks this function.
  rec.host.switch_off("get_pay_mask");
  EXPECT_TRUE(tools().is_func("on_do_task"));
  EXPECT_FALSE(tools().is_func("get_pay_mask"));
  EXPECT_FALSE(tools().is_func("show_hinting"));  // offered, but not a name of the table
  // Both changes come after the snapshot was taken, one removing a name and one adding a name.
  // Neither shows in the answers below.
  rec.host.switch_off("on_do_task");
  rec.host.get_pay_mask = [] { return int64_t(1); };
  EXPECT_TRUE(tools().is_func("on_do_task"));
  EXPECT_FALSE(tools().is_func("get_pay_mask"));
}

TEST_F(FrameTools, SendDataEncodesThePayloadAsJson) {
  // An empty text is still encoded, so the host receives two quote characters and not an empty
  // string.
  tools().send_data(1000, "");
  tools().send_data(1001, Json::object());
  // Keys leave in sorted order whatever order they were given in, so id comes before userid.
  tools().send_data(10001, {{"userid", 7}, {"id", 1003}});
  tools().send_data(1002, {{"name", "张三"}});
  // Null members of an object are dropped, at any depth shown here, while a null element of an
  // array stays. So seat vanishes, {"a":null} becomes {} and the list keeps its two elements.
  tools().send_data(1003, {{"card", 11}, {"seat", nullptr}, {"list", {{{"a", nullptr}}, nullptr}}});
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(sent[0], (std::pair<int, std::string>(1000, "\"\"")));
  EXPECT_EQ(sent[1].second, "{}");
  EXPECT_EQ(sent[2].second, R"({"id":1003,"userid":7})");
  EXPECT_EQ(sent[3].second, "{\"name\":\"张三\"}");
  EXPECT_EQ(sent[4].second, R"({"card":11,"list":[{},null]})");
  // The id is 64 bits wide here but the host takes an int, so 2 to the power of 40 does not fit.
  // It is refused and not cut down, and nothing reaches the host.
  EXPECT_THROW(tools().send_data(int64_t(1) << 40, ""), engine::RuntimeError);
  EXPECT_EQ(sent.size(), 5u);
}

TEST_F(FrameTools, ChatCoolDownRefusesWithAToastUntilTheWaitHasPassed) {
  // The wait is counted in update() calls, not in seconds. The four chats below fall on ticks 0,
  // 2, 4 and 5, and with a wait of 5 only the first and the last go out.
  tools().set_chat_wait_time(5);
  tools().send_user_chat_data({{"id", 1}});
  tools().update();
  tools().update();
  tools().send_user_chat_data({{"id", 2}});  // 2 ticks later: refused, and the wait is not restarted
  EXPECT_EQ(toasts, std::vector<std::string>{"您的发言过快，请稍后再发哟"});
  tools().update();
  tools().update();
  tools().send_user_chat_data({{"id", 3}});  // 4 ticks: still refused
  tools().update();
  tools().send_user_chat_data({{"id", 4}});  // 5 ticks after the first: goes out
  // Had a refused chat restarted the wait, the one on tick 5 would have been only one tick after
  // the last refusal and would be missing here.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (std::pair<int, std::string>(client::FRAME_MESSAGE::SUB_GAME_CHAT, R"({"id":1})")));
  EXPECT_EQ(sent[1].second, R"({"id":4})");
  EXPECT_EQ(toasts.size(), 2u);
  EXPECT_EQ(tools().chat_wait_count(), 5);

  // Without a wait time chats are never refused.
  tools().set_chat_wait_time(0);
  // Lets the earlier wait run out, so the two chats after it depend on the new setting alone. They
  // share one tick and both go out, which raises the count from 2 to 4.
  for (int i = 0; i < 5; ++i) tools().update();
  tools().send_user_chat_data({{"id", 5}});
  tools().send_user_chat_data({{"id", 6}});
  EXPECT_EQ(sent.size(), 4u);
}

TEST_F(FrameTools, SitDownPassesTableAndChairOnlyWhenBothAreGiven) {
  std::vector<std::optional<host::SeatPlace>> places;
  // The host gets the place as a single optional, so half a place cannot be passed on: a table
  // without a chair arrives as no place at all.
  rec.host.sit_down = [&](std::optional<host::SeatPlace> p) { places.push_back(p); };
  tools().sit_down(3, 1);
  tools().sit_down(3, std::nullopt);
  tools().sit_down();
  ASSERT_EQ(places.size(), 3u);
  // Stops the test before the dereferences below, which would be undefined on an empty optional.
  ASSERT_TRUE(places[0]);
  EXPECT_EQ(places[0]->table, 3);
  EXPECT_EQ(places[0]->chair, 1);
  EXPECT_FALSE(places[1]);
  EXPECT_FALSE(places[2]);
}

TEST_F(FrameTools, ShopPaymentAndPurchaseCommands) {
  struct Row {
    std::function<void(frame_tools&)> call;
    std::vector<std::string> commands;
    // How often the call is expected to open the shop through show_shop instead of sending a
    // command.
    int plain_shops;
  };
  // The rows sit on both sides of each limit. open_shop sends a command for 1 and 2 and opens the
  // plain shop for 0 and 3. pay accepts 1001 and 3999 but ignores 1000 and 4000. buy accepts 2999
  // and ignores 3000. An ignored number has no effect at all, not even a plain shop.
  const Row rows[] = {
      {[](frame_tools& t) { t.open_shop(1); }, {"open:1"}, 0},
      {[](frame_tools& t) { t.open_shop(2); }, {"open:2"}, 0},
      {[](frame_tools& t) { t.open_shop(0); }, {}, 1},
      {[](frame_tools& t) { t.open_shop(3); }, {}, 1},
      {[](frame_tools& t) { t.pay(1000); }, {}, 0},
      {[](frame_tools& t) { t.pay(4000); }, {}, 0},
      {[](frame_tools& t) { t.pay(1001); }, {"pay:1001"}, 0},
      {[](frame_tools& t) { t.pay(3999); }, {"pay:3999"}, 0},
      {[](frame_tools& t) { t.buy(3000); }, {}, 0},
      {[](frame_tools& t) { t.buy(2999); }, {"buy:2999"}, 0},
  };
  for (const Row& row : rows) {
    // All rows share one wrapper and one host, so what the previous row recorded has to go first.
    commands.clear();
    rec.calls.clear();
    row.call(tools());
    EXPECT_EQ(commands, row.commands);
    EXPECT_EQ(rec.count("show_shop"), row.plain_shops);
  }
}

TEST_F(FrameTools, SimpleShopNeedsTheHostFunctionAndTheShopBit) {
  std::vector<std::pair<std::string, std::string>> shops;
  rec.host.show_simple_shop = [&](const std::string& a, const std::string& b) { shops.emplace_back(a, b); };
  int64_t mask = 0x20;
  // Reads the variable at each call, so setting the bit below takes effect without a new wrapper.
  rec.host.get_module_mask = [&] { return mask; };
  tools().show_simple_shop("金币不足", "");
  EXPECT_TRUE(shops.empty());
  // Without the shop bit the first text is shown as a toast, the same fallback as for a host
  // without the function.
  EXPECT_EQ(toasts, std::vector<std::string>{"金币不足"});
  mask |= client::FRAME_MASK_MODULE::MASK_MODULE_SHOP;
  tools().show_simple_shop("金币不足", 5);  // a button that is no text becomes the empty text
  // A null title becomes the empty text as well.
  tools().show_simple_shop(nullptr, "ok");
  EXPECT_EQ(shops, (std::vector<std::pair<std::string, std::string>>{{"金币不足", ""}, {"", "ok"}}));
}

TEST_F(FrameTools, MessageBoxesFillTitleAndTypeAndHandTheParametersBack) {
  std::vector<host::MessageBox> boxes;
  rec.host.show_message_box = [&](const host::MessageBox& b) { boxes.push_back(b); };
  rec.host.show_sysmessage_box = [&](const host::MessageBox& b) { boxes.push_back(b); };
  Json got;
  // Only the text is given, so the title and the type 0 checked below are filled in by the
  // wrapper.
  tools().show_message_box("内容");
  // The last two arguments are not used by the wrapper's caller again. They travel in the box as
  // param1 and param2 for the host to hand to the callback.
  tools().show_sysmessage_box("长时间未开始，已自动离开房间", "标题", 1, "确定", "取消",
                              [&](const Json& a, const Json& b) { got = {a, b}; }, nullptr, 7, "x");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].title, "提示");
  EXPECT_EQ(boxes[0].type, 0);
  EXPECT_EQ(boxes[1].title, "标题");
  EXPECT_EQ(boxes[1].type, 1);
  EXPECT_EQ(boxes[1].ok_text, "确定");
  EXPECT_EQ(boxes[1].cancel_text, "取消");
  // Plays the host's part when the player confirms: the callback gets the values stored in the
  // box, here 7 and "x", in that order.
  boxes[1].on_ok(boxes[1].param1, boxes[1].param2);
  EXPECT_EQ(got, Json({7, "x"}));
}

TEST_F(FrameTools, HostAnswersArePassedOnAndDecoded) {
  // This record has a millisecond, which the local clock's fallback record lacks, so finding it in
  // the result shows that the host's answer was used.
  rec.host.get_current_time = [] {
    return std::string(R"({"year":2026,"month":12,"day":31,"week":4,"hour":9,"minute":1,"second":2,"millisecond":3})");
  };
  rec.host.get_products = [] { return std::string(R"([{"id":1,"type":2,"price":6,"name":"元宝"}])"); };
  // An empty answer gives an empty object below. That differs from a host without the function,
  // for which the result is empty.
  rec.host.get_game_list = [] { return std::string(); };
  // Answers a text that a real replacement could not give: "a" with "a" replaced by "b" would be
  // "b". So "host" proves that the host did the work.
  rec.host.string_replace_key = [](const std::string&, const std::string&, const std::string&) {
    return std::string("host");
  };
  // Stays empty until the host function runs, which lets the test tell a missing call from a call
  // with empty fields.
  std::optional<host::ShareProgram> share;
  rec.host.share_wechat_image = [&](const host::ShareProgram& s) {
    share = s;
    return 1;
  };
  std::vector<std::string> awards;
  rec.host.show_award = [&](const std::string& s) { awards.push_back(s); };

  EXPECT_EQ(tools().get_current_time()["millisecond"], 3);
  // Has to exist before get_products runs, since that call logs the product list and the name is
  // looked for in the log as readable text.
  engine::log::Capture capture;
  EXPECT_EQ(tools().get_products()[0]["price"], 6);
  EXPECT_TRUE(capture.contains("元宝"));
  EXPECT_EQ(tools().get_game_list(), Json::object());
  EXPECT_EQ(tools().string_replace_key("a", "a", "b"), "host");
  EXPECT_EQ(tools().share_wechat_image("/tmp/shot.png", 1, nullptr), 1);
  ASSERT_TRUE(share);
  // An image share sets only the path and the target. The other texts stay unset, which is not the
  // same as being empty.
  EXPECT_FALSE(share->title || share->content || share->address || share->param);
  EXPECT_EQ(share->image_path, "/tmp/shot.png");
  EXPECT_EQ(share->target, 1);
  tools().show_award({{"resdata", {{"prop_award", {{{"id", 1}, {"cnt", 100}}}}}}});
  // The award reaches the host as one JSON text with sorted keys, so cnt stands before id although
  // it was given after it.
  EXPECT_EQ(awards, std::vector<std::string>{R"({"resdata":{"prop_award":[{"cnt":100,"id":1}]}})"});

  rec.host.get_current_time = [] { return std::string("{"); };
  // The fallback to the local clock is for an absent function only. An answer that cannot be
  // parsed is an error.
  EXPECT_THROW(tools().get_current_time(), engine::RuntimeError);
}

TEST_F(FrameTools, PlainTextKeyReplacementWithAnEmptyKeyLeavesTheText) {
  // With both functions gone, the wrapper's own replacement is what runs below.
  rec.host.switch_off("string_replace_key");
  rec.host.switch_off("string_replace_key_with_integer");
  // An empty key would match at every position, so the text comes back unchanged and the loop
  // cannot run without end.
  EXPECT_EQ(tools().string_replace_key("abc", "", "x"), "abc");
  EXPECT_EQ(tools().string_replace_key_with_integer("abc", "", 5), "abc");
  // The first two letters become one "a" and the search goes on behind it, where a single "a" is
  // left. Scanning again from the start would shrink the result to "a".
  EXPECT_EQ(tools().string_replace_key("aaa", "aa", "a"), "aa");  // no rescan of what was put in
  EXPECT_EQ(tools().string_replace_key("{GAMEID}&quot;", "&quot;", "\""), "{GAMEID}\"");
}

TEST(FrameToolsInModule, WithoutTheHostsOwnChairTheFrameStateAnswers) {
  client::testing::LoadedClient client;  // its host offers neither get_self_chair_id nor get_self_user_id
  client::frame_tools& tools = client::get_frame_tools();
  // Starts from a state without users, which is what the answers -1 and 0 below stand for.
  client::get_frame_logic().init();
  EXPECT_EQ(tools.get_self_chair_id(), -1);
  EXPECT_EQ(tools.get_self_user_id(), 0);
  // The user set first is the one the answers follow. The second user, at chair 0, is there to
  // show that neither the lowest chair nor the latest entry wins.
  client::get_frame_logic().set_user_data(2, client::Record{{"user_id", 77}, {"chair_id", 2}});
  client::get_frame_logic().set_user_data(0, client::Record{{"user_id", 11}, {"chair_id", 0}});
  EXPECT_EQ(tools.get_self_chair_id(), 2);
  EXPECT_EQ(tools.get_self_user_id(), 77);
}

TEST(FrameToolsInModule, ARequiredFunctionTheHostLacksReachesTheGuardOnceAndTheClientGoesOn) {
  client::testing::LoadedClient client;  // its host offers no stand_up
  // The guard takes the error raised for the missing function, so it does not leave this line, and
  // writes one entry to the online log.
  client::run_guarded("on_btn_test", [] { client::get_frame_tools().stand_up(); });
  ASSERT_EQ(client.scripted.online_log.size(), 1u);
  EXPECT_NE(client.scripted.online_log[0].find("stand_up"), std::string::npos);
  client::run_guarded("on_btn_test", [] { client::get_frame_tools().send_data(1000, ""); });
  EXPECT_EQ(client.scripted.sent.back(), (std::pair<int, std::string>(1000, "\"\"")));
  // The call after the error worked and added no further entry.
  EXPECT_EQ(client.scripted.online_log.size(), 1u);
}

TEST(FrameToolsInModule, CallbacksTheHostCallsLaterAreGuardedLikeAnyEntryPoint) {
  client::testing::LoadedClient client;
  // The boxes and shares are kept so that the test can call their callbacks after the wrapper
  // calls have returned, as a host would.
  std::vector<host::MessageBox> boxes;
  std::vector<host::ShareProgram> shares;
  client.scripted.host.show_message_box = [&](const host::MessageBox& b) { boxes.push_back(b); };
  // The comma expression stores the share and then answers 1 to the wrapper.
  client.scripted.host.share_wechat_program = [&](const host::ShareProgram& s) { return shares.push_back(s), 1; };
  client::frame_tools& tools = client::get_frame_tools();
  int cancelled = 0;
  // The first callback throws and the second counts, so one box covers both a failing and a
  // working answer.
  tools.show_message_box(
      "x", std::nullopt, 1, "ok", "cancel", [](const Json&, const Json&) { throw engine::RuntimeError("box ok broke"); },
      [&](const Json&, const Json&) { ++cancelled; });
  tools.show_message_box("y");  // no callbacks: the host gets none
  tools.share_wechat_program("t", "c", "a", "i", "p", 0, [](const Json&) { throw engine::RuntimeError("share broke"); });
  ASSERT_EQ(boxes.size(), 2u);
  ASSERT_EQ(shares.size(), 1u);
  // An empty callback stays empty and is not wrapped in a guard, so the host can still test
  // whether there is one to call.
  EXPECT_FALSE(boxes[1].on_ok || boxes[1].on_cancel);

  // The host calling back meets no exception; each error reaches the handler once.
  EXPECT_NO_THROW(boxes[0].on_ok(nullptr, nullptr));
  EXPECT_NO_THROW(shares[0].callback(Json{{"result", 1}}));
  // Cancelling still works after the other callback has failed, and it adds nothing to the log.
  boxes[0].on_cancel(nullptr, nullptr);
  EXPECT_EQ(cancelled, 1);
  ASSERT_EQ(client.scripted.online_log.size(), 2u);
  // rfind with start 0 can only match at the beginning, so this demands that the entry opens with
  // the error's own text.
  EXPECT_EQ(client.scripted.online_log[0].rfind("box ok broke", 0), 0u);
  // The entry also says which callback failed, since the host's later call has no button handler
  // of the client around it to name.
  EXPECT_NE(client.scripted.online_log[0].find("message box: ok"), std::string::npos);
  EXPECT_EQ(client.scripted.online_log[1].rfind("share broke", 0), 0u);
}
