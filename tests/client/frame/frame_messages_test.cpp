// Frame messages and pushes as the host delivers them: which reach the game, what each handler
// changes, and that a bad payload changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "client/frame/src/frame_config.h"
#include "client/frame/src/uilayer/frame_broke_win.h"
#include "client/frame/src/uilayer/frame_lose_compensate.h"
#include "client/frame/src/uilayer/frame_redpack_rain.h"
#include "client/frame/src/uilayer/frame_relief_hint.h"
#include "tests/client/frame/frame_sim_fixture.h"
#include "sim/text.h"

namespace client::testing {
namespace {

// Feeds messages and pushes through the simulated host and looks at the outcome from several
// sides: game_log holds what the game's hooks were given, listen() collects raised events, and the
// logic, windows, toasts and error count show the rest. Users 100, 200 and 300 sit on chairs 0, 1
// and 2, and 300 is the own player with 900 gold. Messages 10001 to 10031 stay in the frame, which
// may call a game hook itself, while other ids pass through as raw text. Pushes are handled by the
// frame and then handed on. Gift ids count up from the egg.
constexpr int64_t kEgg = FRAME_USER_PROP_ID::egg;

// Without a count the key is left out altogether, which lets a test reach the handler's default of
// one.
std::string gift(int64_t from, int64_t to, int64_t gift_id, std::optional<int64_t> count = std::nullopt) {
  Json j{{"from", from}, {"to", to}, {"gift_id", gift_id}};
  if (count) j["count"] = *count;
  return j.dump();
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class FrameMessagesTest : public FrameSimTest {};

TEST_F(FrameMessagesTest, EveryFrameMessageIsHandledByTheFrameAndNeverReachesTheGame) {
  // Messages 10022 and 10023 do nothing without their bits, so both are set for the whole table.
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE | FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  logic().set_alms_data(Json{{"threshold", 100}, {"total", 3}, {"times", 1}});
  std::vector<Json>& charm = listen("update_gift_charm");
  std::vector<Json>& oracle = listen("oracle_gold_ani");
  std::vector<Json>& results = listen("frame_game_result");
  struct Case {
    int id;
    std::string payload;
    std::function<void()> check;  // the handler's effect; none: the message changes nothing
  };
  // The cases share one client and run in this order, so state carries over from one to the next.
  // Hooks for the contest get the payload printed anew from the parsed value: keys come out
  // sorted, "left" before "rank", and an empty payload arrives as {}.
  const std::vector<Case> cases = {
      {10001, R"({"userid":100,"id":2})", [&] { EXPECT_TRUE(contains(game_log, "chat 100 0 2")); }},
      {10002, R"({"kind":1})", nullptr},
      {10003, R"({"userid":1})", nullptr},
      {10004, R"({"flag":3})", [&] { EXPECT_EQ(toasts().back(), "踢人卡道具不足"); }},
      {10005, R"({"touserid":100})", nullptr},
      {10006, "", nullptr},
      {10007, R"({"flag":0})", [&] { EXPECT_EQ(toasts().back(), "点赞成功"); }},
      {10008, R"({"userid":100})", nullptr},
      {10009, "", nullptr},
      {10010, R"({"flag":0,"msg":"x"})", nullptr},
      {10011, gift(100, 200, kEgg + 3), [&] {
         // The numbers are sender's chair, receiver's chair, gift index and count: 100 sits on
         // chair 0, 200 on chair 1, the index is 3, and the missing count became 1.
         EXPECT_TRUE(contains(game_log, "gift 0 1 3 1"));
         ASSERT_EQ(charm.size(), 1u);
       }},
      {10012, "\"\"", nullptr},
      {10013, R"({"original":{"gold":800,"charm":0,"score":0}})",
       [&] { EXPECT_EQ(logic().get_self_data_changed()["gold"], 100); }},
      {10014, "", nullptr},
      {10015, R"({"flag":0,"type":1})", [&] {
         // One use was counted at the start, and a successful result of type 1 adds one.
         EXPECT_EQ(logic().get_alms_data()["times"], 2);
         ASSERT_NE(windows().relief_win(), nullptr);
         EXPECT_TRUE(windows().relief_win()->get_show_type());
       }},
      {10016, R"({"userid":[100,300],"gold_change":[-50,50]})", [&] {
         // The two lists run in parallel: 300 is second in the first, so its change is the second
         // number, 50.
         EXPECT_EQ(logic().get_user_win_lose(300), 50);
         EXPECT_EQ(results.size(), 1u);
       }},
      {10017, R"({"userid":200,"headframeid":9})", [&] { EXPECT_EQ(logic().get_user_data(1)->at("head_frame"), 9); }},
      {10018, "", nullptr},
      {10019, R"({"type":1,"list":[11,12,13,14]})", [&] {
         ASSERT_NE(windows().broke_win_1(), nullptr);
         // This window takes three offers at most, so the fourth id is dropped.
         EXPECT_EQ(windows().broke_win_1()->offers(), (std::vector<int64_t>{11, 12, 13}));
         EXPECT_TRUE(logic().get_broke_guide_info().has_value());
       }},
      {10020, R"({"key":"k","reward":[]})", nullptr},
      {10021, R"({"key":"k","reward":[]})", nullptr},
      {10022, R"({"key":"k","cost":[{"id":2,"cnt":6}],"reward":[{"id":1,"cnt":-3000}],"timesleft":2})", [&] {
         ASSERT_NE(windows().lose_compensate(), nullptr);
         EXPECT_EQ(windows().lose_compensate()->data().gold, 3000);
       }},
      {10023, R"({"gold":888})", [&] { EXPECT_EQ(oracle, (std::vector<Json>{888})); }},
      {10024, R"({"round":2})", [&] { EXPECT_EQ(game_log.back(), R"(contest_game_begin {"round":2})"); }},
      {10025, R"({"top":[]})", [&] { EXPECT_EQ(game_log.back(), R"(contest_top_update {"top":[]})"); }},
      {10026, R"({"rank":4,"left":9})", [&] { EXPECT_EQ(game_log.back(), R"(contest_rank_update {"left":9,"rank":4})"); }},
      {10027, R"({"rank":1})", [&] { EXPECT_EQ(game_log.back(), R"(contest_game_tally {"rank":1})"); }},
      {10028, R"({"title":"杯"})", [&] { EXPECT_EQ(game_log.back(), R"(contest_end {"title":"杯"})"); }},
      {10029, "", nullptr},
      {10030, "", [&] { EXPECT_EQ(game_log.back(), "contest_advanced {}"); }},
      {10031, R"({"a":1})", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    game_log.clear();
    // Toasts and sent messages are not cleared between cases, so their counts are taken before
    // each one.
    size_t toast_count = toasts().size();
    size_t sent = h.sent().size();
    message(c.id, c.payload);
    EXPECT_EQ(errors_reported(), 0u);
    // rfind with start 0 can match only at the very beginning, so this rejects lines from the
    // game's raw message hook and still allows "chat" or "contest" lines.
    for (const auto& line : game_log) EXPECT_NE(line.rfind("message", 0), 0u) << line;
    EXPECT_EQ(h.sent().size(), sent);
    if (c.check) {
      c.check();
    } else {
      EXPECT_TRUE(game_log.empty());
      EXPECT_EQ(toasts().size(), toast_count);
    }
  }
}

// Ids just below the frame's range, small ones and negative ones all go to the game. The first
// text is no JSON and still causes no error, which shows that the frame does not parse what
// belongs to the game.
TEST_F(FrameMessagesTest, GameMessagesReachTheGameUnchangedAndUndecoded) {
  message(10000, "not json at all");
  message(1, R"({"a": 1})");
  message(-5, "");
  EXPECT_EQ(game_log, (std::vector<std::string>{"message 10000 not json at all", R"(message 1 {"a": 1})", "message -5 "}));
  EXPECT_EQ(errors_reported(), 0u);
}

// The chair given to the game is looked up from the user id when the message arrives. A sender who
// cannot be found, or a message without one, produces no call.
TEST_F(FrameMessagesTest, ChatReachesTheGameOnlyFromASeatedSender) {
  message(10001, R"({"userid":555,"id":1})");  // nobody at the table
  message(10001, R"({"id":1})");
  EXPECT_TRUE(game_log.empty());
  message(10001, R"({"userid":200,"id":1005,"touserid":0,"mask":0})");
  EXPECT_EQ(game_log, (std::vector<std::string>{"chat 200 1 1005"}));
  // The default display: chair 1 sits before the own chair, the host's view 3, shown at view 4.
  EXPECT_EQ(chat_shown(4), "emotion biaoqingdhxz05");

  // He moves to chair 3: his chat and gifts come from where he sits now, not from the empty chair.
  h.user_left(1);
  // Chair 1 still holds his old record after he left, so user 200 now stands in two slots. The
  // lookup must choose the one where he is seated.
  h.seat(3, Json{{"user_id", 200}, {"nickname", "李四"}, {"user_status", 1}});
  h.user_enter(3);
  h.pump();
  game_log.clear();
  message(10001, R"({"userid":200,"id":1})");
  message(10011, gift(300, 200, kEgg));
  EXPECT_EQ(game_log, (std::vector<std::string>{"chat 200 3 1", "gift 2 3 0 1"}));
}

// The charm is the gift's value times the count: an egg is worth -1, so ten give -10, and index 4
// is worth 2. Index 5 has no value in the list; the game still hears of it, but no charm event
// follows.
TEST_F(FrameMessagesTest, GiftNoticesPlayForSeatedPlayersAndRaiseTheirCharm) {
  std::vector<Json>& charm = listen("update_gift_charm");
  message(10011, gift(100, 300, kEgg));                // count absent: one
  message(10011, gift(100, 300, kEgg, 10));            // ten eggs: -1 each
  message(10011, gift(300, 200, kEgg + 4));            // thumbs: +2
  message(10011, gift(300, 200, kEgg + 5));            // beyond the fifth gift: no charm
  message(10011, gift(100, 300, kEgg - 1));            // not a gift
  message(10011, gift(100, 999, kEgg));                // receiver not at the table
  message(10011, R"({"to":300,"gift_id":1010})");      // no sender
  // Four of the seven notices get through. An id below the egg, a receiver away from the table and
  // a missing sender each stop the notice before the game's hook.
  EXPECT_EQ(game_log, (std::vector<std::string>{"gift 0 2 0 1", "gift 0 2 0 10", "gift 2 1 4 1", "gift 2 1 5 1"}));
  EXPECT_EQ(charm, (std::vector<Json>{{{"userid", 100}, {"touserid", 300}, {"charm", -1}},
                                      {{"userid", 100}, {"touserid", 300}, {"charm", -10}},
                                      {{"userid", 300}, {"touserid", 200}, {"charm", 2}}}));
  // The default display flies the gifts between the host's views (chair 0 at view 1, own at 3).
  auto pictures = gift_pictures();
  ASSERT_EQ(pictures.size(), 12u);  // 1 + 10 + 1: gift index 5 shows nothing
  size_t at_view_1 = 0;
  for (const auto& [name, place] : pictures) at_view_1 += place == engine::Vec2(100, 200);
  // User 100 sent one egg and then ten, which makes 11 flights from view 1. The twelfth picture is
  // the thumb sent by 300 and starts elsewhere.
  EXPECT_EQ(at_view_1, 11u);
  EXPECT_TRUE(toasts().empty());

  // A failed gift shows the server's GBK text converted.
  message(10010, "{\"flag\":1,\"msg\":" + sim::text::json_quote_bytes(sim::text::utf8_to_gbk("金币不足")) + "}");
  // A failure without a text shows nothing, so the list below holds one toast.
  message(10010, R"({"flag":2})");
  EXPECT_EQ(toasts(), (std::vector<std::string>{"金币不足"}));
}

// The count reaches the game and the charm unreduced, 2 * 100000000 = 200000000. The limit applies
// to the pictures alone, ten per notice, so that a huge count cannot create a node for each gift.
TEST_F(FrameMessagesTest, ANoticeOfManyGiftsIsKeptAndPlaysABoundedNumberOfFlights) {
  std::vector<Json>& charm = listen("update_gift_charm");
  message(10011, gift(100, 300, kEgg, 100));
  message(10011, gift(100, 300, kEgg + 4, 100000000));
  EXPECT_EQ(game_log, (std::vector<std::string>{"gift 0 2 0 100", "gift 0 2 4 100000000"}));
  EXPECT_EQ(charm, (std::vector<Json>{{{"userid", 100}, {"touserid", 300}, {"charm", -100}},
                                      {{"userid", 100}, {"touserid", 300}, {"charm", 200000000}}}));
  EXPECT_EQ(gift_pictures().size(), 20u);  // ten flights of each
}

TEST_F(FrameMessagesTest, AGiftCharmBeyondAWholeNumberIsRefused) {
  // The fixture's client already runs with its own room rule, and the rule is read at start, so it
  // is unloaded before another is started.
  h.unload_client();
  start(false, Json{{"rule", "gift_cost=\"1e300,-9.3e18,2.5\";"}});
  std::vector<Json>& charm = listen("update_gift_charm");
  // Taken after the restart, so that errors of the start itself do not count.
  size_t errors = errors_reported();
  // 1e300 * 10 is far above the largest 64-bit integer, so the charm is refused with an error.
  message(10011, gift(100, 300, kEgg, 10));
  message(10011, gift(100, 300, kEgg + 1));  // below the smallest whole number
  // 2.5 lies within the range and keeps its fraction; the limit concerns size, not wholeness.
  message(10011, gift(100, 300, kEgg + 2));
  // All three gifts are still played: refusing the charm does not undo the notice.
  EXPECT_EQ(game_log, (std::vector<std::string>{"gift 0 2 0 10", "gift 0 2 1 1", "gift 0 2 2 1"}));
  EXPECT_EQ(charm, (std::vector<Json>{{{"userid", 100}, {"touserid", 300}, {"charm", 2.5}}}));
  EXPECT_EQ(errors_reported(), errors + 2);
}

TEST_F(FrameMessagesTest, KickOutResultsAndNotices) {
  // Flag 0 names the player when the id is found at the table and otherwise uses the general text.
  // A flag that is unknown, missing or no number gives the unknown-error toast rather than an
  // error report, and an id sent as text is not matched to user 200.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"flag":0,"touserid":200})", "玩家【李四】已被踢离房间"},
      {R"({"flag":0,"touserid":999})", "踢人卡使用成功"},
      {R"({"flag":1})", "正在游戏中，无法踢TA离开"},
      {R"({"flag":2})", "您无法将高等级或同等级的贵族玩家踢出房间"},
      {R"({"flag":3})", "踢人卡道具不足"},
      {R"({"flag":4})", "玩家不存在"},
      {R"({"flag":5})", "对方版本过低"},
      {R"({"flag":6})", "未知错误"},
      {R"({"msg":"x"})", "未知错误"},
      {R"({"flag":"0"})", "未知错误"},
      {R"({"flag":[1]})", "未知错误"},
      {R"({"flag":0,"touserid":"200"})", "踢人卡使用成功"},
  };
  for (const auto& [payload, toast] : cases) {
    message(10004, payload);
    EXPECT_EQ(toasts().back(), toast) << payload;
  }
  // A player who has left keeps the chair's record until another sits there.
  h.user_left(1);
  // The departure has to be delivered before the next message, or the record would be that of a
  // player still seated.
  h.pump();
  message(10004, R"({"flag":0,"touserid":200})");
  EXPECT_EQ(toasts().back(), "玩家【李四】已被踢离房间");

  message(10005, R"({"touserid":200})");  // about another player: nothing
  EXPECT_FALSE(h.game_closed());
  EXPECT_TRUE(h.open_boxes().empty());
  message(10005, R"({"touserid":300})");
  // 300 is the own player: the game is closed and a box gives the reason.
  EXPECT_TRUE(h.game_closed());
  ASSERT_EQ(h.open_boxes().size(), 1u);
  EXPECT_EQ(h.open_boxes()[0].function, "show_sysmessage_box");
  EXPECT_EQ(h.open_boxes()[0].box.content, "您已被踢人卡踢出房间");
  EXPECT_EQ(h.open_boxes()[0].box.title, "提示");
  EXPECT_EQ(h.open_boxes()[0].box.type, 0);
}

// Message 10013 carries relief data and head frames together, and 10015 the result of a relief
// request. The use count rises only for a result with flag 0 and type 1.
TEST_F(FrameMessagesTest, ReliefDataAndReliefResults) {
  std::vector<Json>& user_data = listen("update_user_data");
  message(10013, R"({"award":{"threshold":5000,"total":3,"times":1},"headframe":{"userid":[100,200,300,999],"id":[4,5]}})");
  // One event with -1 for the whole message, not one for each player whose frame changed.
  EXPECT_EQ(user_data, (std::vector<Json>{-1}));
  // The head-frame lists differ in length: only the pairs that both hold are set.
  EXPECT_EQ(logic().get_user_data(0)->at("head_frame"), 4);
  EXPECT_EQ(logic().get_user_data(1)->at("head_frame"), 5);
  EXPECT_EQ(logic().get_user_data(2)->at("head_frame"), 0);
  // No bank known: 900 + 1000000 is above the threshold, so no relief is due.
  EXPECT_FALSE(windows().get_relief_gold());

  message(10015, R"({"flag":0,"type":2})");  // a relief card: shown, no use counted
  EXPECT_EQ(logic().get_alms_data()["times"], 1);
  ASSERT_NE(windows().relief_win(), nullptr);
  EXPECT_TRUE(windows().relief_win()->get_show_type());
  EXPECT_EQ(windows().relief_win()->seconds_left(), 5);
  // Longer than the five-second countdown, after which the window hides by itself.
  h.advance(6.1);
  EXPECT_FALSE(windows().relief_win()->get_show_type());

  message(10015, R"({"flag":1,"type":1})");
  // Flag 1 is a failed request, so the count stays at 1.
  EXPECT_EQ(logic().get_alms_data()["times"], 1);
  message(10015, R"({"flag":0,"type":1})");
  EXPECT_EQ(logic().get_alms_data()["times"], 2);
  EXPECT_TRUE(windows().relief_win()->get_show_type());
  // No amount was sent with the relief data, so the window falls back to 2000.
  EXPECT_EQ(windows().relief_win()->amount()->string(), "2000金币");  // the amount's default
}

// Relief is due when own gold plus bank lies below the threshold and the uses so far are fewer
// than the total. With 900 gold and bank 0, a threshold of 5000 is met and one of 900 is not,
// since 900 is not below 900. A null bank counts as 1000000, like a missing one.
TEST_F(FrameMessagesTest, ReliefIsAskedForOnlyWhenDueAndKnown) {
  size_t sent = h.sent().size();
  const std::vector<std::pair<Json, bool>> cases = {
      {Json::object(), false},
      {{{"threshold", 5000}, {"total", 3}, {"times", 1}, {"bank", 0}}, true},
      {{{"threshold", 5000}, {"total", 3}, {"times", 3}, {"bank", 0}}, false},  // no uses left
      {{{"threshold", 900}, {"total", 3}, {"times", 0}, {"bank", 0}}, false},   // not below it
      {{{"threshold", 5000}, {"times", 0}, {"bank", 0}}, false},                // uses unknown
      {{{"total", 3}, {"times", 0}, {"bank", 0}}, false},                       // threshold unknown
      {{{"threshold", 5000}, {"total", 3}, {"times", 0}, {"bank", nullptr}}, false},  // bank as if absent
  };
  for (const auto& [alms, due] : cases) {
    // The data is replaced, not merged. Otherwise the cases with a missing key would find it left
    // over from the case before.
    logic().set_alms_data(alms);
    EXPECT_EQ(windows().get_relief_gold(), due) << alms.dump();
  }
  // Seven calls sent one message: the call that finds relief due also asks the server for it.
  ASSERT_EQ(h.sent().size(), sent + 1);
  EXPECT_EQ(h.sent().back().id, 10014);
  EXPECT_EQ(h.sent().back().text, R"({"type":1})");
}

TEST_F(FrameMessagesTest, ReliefNumbersAtTheEndsOfTheRangeHoldThereInsteadOfWrapping) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // The banked gold and the own gold sum past the range: all gold counts as plenty.
  message(10013, Json{{"award", {{"threshold", kMax}, {"total", kMax}, {"times", kMin}, {"bank", kMax}}},
                      {"original", {{"gold", kMin}, {"charm", 0}, {"score", 0}}}}
                     .dump());
  // 900 plus the largest integer would wrap to a negative sum and look poor. Held at the maximum
  // it equals the threshold, so it is not below it.
  EXPECT_FALSE(windows().get_relief_gold());
  // 900 minus the smallest integer is beyond the range and stops at the largest value.
  EXPECT_EQ(logic().get_self_data_changed()["gold"], kMax);
  // Uses left beyond the range still count as uses left.
  message(10013, Json{{"award", {{"threshold", kMax}, {"total", kMax}, {"times", kMin}, {"bank", 0}}}}.dump());
  // Total minus times would overflow here as well, yet uses remain, and 900 is below the
  // threshold.
  EXPECT_TRUE(windows().get_relief_gold());
  message(10013, Json{{"award", {{"threshold", 1}, {"total", 1}, {"times", kMax}, {"bank", 0}}}}.dump());
  message(10015, R"({"flag":0,"type":1})");
  // Adding one use to the largest value leaves it there instead of turning it negative.
  EXPECT_EQ(logic().get_alms_data()["times"], kMax);
  // A compensation of the most negative gold is shown as the most gold.
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  message(10022, Json{{"key", "k"}, {"cost", Json::array()}, {"reward", {{{"id", 1}, {"cnt", kMin}}}}, {"timesleft", 1}}.dump());
  ASSERT_NE(windows().lose_compensate(), nullptr);
  // The smallest integer has no positive counterpart in 64 bits, so dropping its sign gives the
  // largest one.
  EXPECT_EQ(windows().lose_compensate()->data().gold, kMax);
  EXPECT_EQ(errors_reported(), 0u);
}

// Type 1 opens the window with up to three offers and type 0 the one with a single offer; other
// types lead to the simple shop. A complete answer is cached and reused by open_broke_win() until
// the own player starts a new hand.
TEST_F(FrameMessagesTest, BrokeGuideOffersAreShownAndCached) {
  // The simple shop opened below belongs to this module, so its bit is set first.
  h.set_value("get_module_mask", FRAME_MASK_MODULE::MASK_MODULE_SHOP);
  message(10019, R"({"type":2,"list":[31]})");  // an unknown kind: the simple shop
  EXPECT_EQ(h.log().count("show_simple_shop"), 1u);
  EXPECT_EQ(h.log().last("show_simple_shop")->args, (Json::array({"金币不足", ""})));
  // The offer is cached even though its kind has no window of its own.
  EXPECT_TRUE(logic().get_broke_guide_info().has_value());
  message(10019, R"({"list":[31]})");  // incomplete: the simple shop, nothing cached anew
  EXPECT_EQ(h.log().count("show_simple_shop"), 2u);

  message(10019, R"({"type":0,"list":[41,42]})");
  ASSERT_NE(windows().broke_win_2(), nullptr);
  // The list had two ids and this window keeps the first.
  EXPECT_EQ(windows().broke_win_2()->offers(), (std::vector<int64_t>{41}));
  EXPECT_TRUE(windows().broke_win_2()->get_show_type());
  // Closed first, so that the window seen below was opened from the cache and not left over.
  windows().close_broke_win();
  // The next request is answered from the cache, without asking the server.
  size_t sent = h.sent().size();
  windows().open_broke_win();
  EXPECT_EQ(h.sent().size(), sent);
  EXPECT_TRUE(windows().broke_win_2()->get_show_type());
  // A new hand clears the cache: the server is asked.
  h.user_status(2, FRAME_USER_STATUS::US_PLAY);
  // The status change takes effect on delivery; without this the cache would still answer.
  h.pump();
  windows().open_broke_win();
  ASSERT_EQ(h.sent().size(), sent + 1);
  EXPECT_EQ(h.sent().back().id, 10018);
  EXPECT_EQ(h.sent().back().text, "\"\"");
}

// The window is created only by a complete message with the bit set, so it stays null after the
// first two attempts.
TEST_F(FrameMessagesTest, DefeatCompensationNeedsItsModuleBitAndEveryPart) {
  const std::string full = R"({"key":"K1","cost":[{"id":2,"cnt":5},{"id":2,"cnt":6}],"reward":[{"id":1,"cnt":-3000}],"timesleft":2})";
  message(10022, full);
  EXPECT_EQ(windows().lose_compensate(), nullptr);
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  message(10022, R"({"cost":[],"reward":[],"timesleft":2})");  // no key
  EXPECT_EQ(windows().lose_compensate(), nullptr);
  // Set before the message, because the offer takes the own ingots from the host as it opens.
  h.set_value("get_self_ingot", 40);
  message(10022, full);
  ASSERT_NE(windows().lose_compensate(), nullptr);
  const auto& d = windows().lose_compensate()->data();
  EXPECT_EQ(d.times_left, 2);
  EXPECT_EQ(d.gold, 3000);
  EXPECT_EQ(d.ingots, 40);
  EXPECT_EQ(d.price, 6);  // the last matching entry counts
  EXPECT_EQ(d.key, "K1");
  EXPECT_TRUE(windows().lose_compensate()->get_show_type());
  h.set_value("get_self_ingot", 46);
  // One tick of the window's one-second refresh picks up the new amount.
  h.advance(1.05);
  EXPECT_EQ(windows().lose_compensate()->data().ingots, 46);
}

TEST_F(FrameMessagesTest, OracleGoldNeedsItsModuleBit) {
  std::vector<Json>& oracle = listen("oracle_gold_ani");
  message(10023, R"({"gold":5000})");
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE);
  message(10023, R"({})");
  // This number is 2^53 + 1, which a double cannot hold and would round to ...992. The event must
  // therefore carry the integer itself.
  message(10023, R"({"gold":9007199254740993})");
  EXPECT_EQ(oracle, (std::vector<Json>{int64_t{9007199254740993}}));
}

TEST_F(FrameMessagesTest, RedPacketPushesAndEveryPushReachesTheGame) {
  // Start times are in seconds since the epoch, so the test counts from the client's own clock.
  int64_t now = get_frame_tools().get_epoch_seconds();
  frame_redpack_rain_hint& hint = *frame().redpack_rain_hint();
  frame_redpack_rain& rain = *frame().redpack_rain();
  // 249 seconds are 4 minutes and 9 seconds, which take the place of {TIME} as 04:09.
  const Json coming{{"status", 0}, {"start_time", now + 249}, {"message", "红包雨{TIME}后开始"}};
  push(1008, coming.dump());
  EXPECT_TRUE(hint.is_visible());
  EXPECT_EQ(hint.shown_text(), "红包雨04:09后开始");
  push(1008, R"({"status":2})");  // no rain: the rain hides, the hint stays
  EXPECT_TRUE(hint.is_visible());
  EXPECT_FALSE(rain.is_visible());
  // Status 1 starts the rain: the hint gives way to it, and the packet id is kept for the claim.
  push(1008, R"({"status":1,"redpacketid":77})");
  EXPECT_FALSE(hint.is_visible());
  EXPECT_TRUE(rain.is_visible());
  EXPECT_EQ(rain.packet_id(), 77);

  push(1009, R"({"result":0,"message":""})");
  ASSERT_EQ(h.log().count("show_award"), 1u);
  // An empty award text is no error; it becomes an empty object inside resdata.
  EXPECT_EQ(h.log().last("show_award")->args[0], R"({"resdata":{}})");
  // The award is JSON text inside a JSON string, so it is parsed a second time. Its keys come out
  // sorted, "cnt" before "id".
  push(1009, Json{{"result", 0}, {"message", R"({"prop_award":[{"id":1,"cnt":8}]})"}}.dump());
  EXPECT_EQ(h.log().last("show_award")->args[0], R"({"resdata":{"prop_award":[{"cnt":8,"id":1}]}})");
  // With a result other than 0 the message is plain text for a toast and is not parsed as an
  // award.
  push(1009, R"({"result":3,"message":"来晚了"})");
  EXPECT_EQ(toasts(), (std::vector<std::string>{"来晚了"}));
  push(1004, "anything");
  // Three rain states, three results and one push the frame does not handle: 3 + 3 + 1 = 7.
  EXPECT_EQ(game_log.size(), 7u);
  EXPECT_EQ(game_log.back(), "push 1004 anything");
  // The game gets the text as it arrived, not a reprint of the parsed value.
  EXPECT_EQ(game_log.front(), "push 1008 " + coming.dump());
  EXPECT_EQ(errors_reported(), 0u);
}

// Without the hook the share answer is dropped without an error. With it, data under another name
// still stays away from the game.
TEST_F(FrameMessagesTest, LobbyShareReachesOnlyAGameWithTheShareHook) {
  h.push_lobby_data("MSM_CALLBACK_SHARE", 300, R"({"ok":1})");
  h.pump();
  EXPECT_TRUE(game_log.empty());
  EXPECT_EQ(errors_reported(), 0u);
  // The hook is chosen at start, so the running client is unloaded first.
  h.unload_client();
  start(/*share_hook=*/true);
  h.push_lobby_data("OTHER", 300, "{}");
  h.push_lobby_data("MSM_CALLBACK_SHARE", 300, R"({"ok":1})");
  h.pump();
  EXPECT_EQ(game_log, (std::vector<std::string>{R"(share MSM_CALLBACK_SHARE 300 {"ok":1})"}));
}

// Everything the frame messages can change, to compare before and after a bad payload.
Json frame_state(FrameSimTest& t, frame_logic& logic, frame_layer& frame, const std::vector<std::string>& game_log,
                 const sim::SimHost& h) {
  (void)t;
  Json users = Json::array();
  // get_user_data() adds the head frame to its copy, so a changed frame shows up in the snapshot
  // too. It must yield a record for each of the four chairs, as the result is dereferenced.
  for (int chair = 0; chair < 4; ++chair) users.push_back(*logic.get_user_data(chair));
  const auto& broke = logic.get_broke_guide_info();
  // The host calls are added into one number. That suffices because the counts only grow during
  // the test, so one more call of any of these kinds changes the sum. The child counts reveal a
  // window or flight that was newly created.
  return {{"alms", logic.get_alms_data()},
          {"changed", logic.get_self_data_changed()},
          {"result", logic.get_game_result()},
          {"broke", broke ? *broke : Json()},
          {"users", users},
          {"game", game_log},
          {"calls", h.log().count("show_hinting") + h.log().count("show_award") + h.log().count("send_data") +
                        h.log().count("close_game") + h.log().count("show_simple_shop")},
          {"hint", frame.redpack_rain_hint()->is_visible()},
          {"rain", frame.redpack_rain()->is_visible()},
          {"windows", frame.get_window_layout()->child_count()},
          {"flights", frame.gift_player()->child_count()}};
}

TEST_F(FrameMessagesTest, ABadPayloadEndsItsHandlerAndChangesNothing) {
  h.switch_off("string_md5");  // every error is reported, repeats included
  // With the bits missing, 10022 and 10023 would have no effect whatever their payload, and their
  // cases would prove nothing.
  h.set_value("get_module_mask2", FRAME_MASK_MODULE2::MASK_MODULE2_ORACLE | FRAME_MASK_MODULE2::MASK_MODULE2_FAITHTFAIL);
  logic().set_alms_data(Json{{"threshold", 100}, {"total", 3}, {"times", 1}});
  std::vector<Json>& events = listen("update_user_data");
  std::vector<Json>& charm = listen("update_gift_charm");
  struct Case {
    int id;
    std::string payload;
  };
  // The payloads fail in different ways: no JSON, no object, a wrong type, a fraction or a number
  // out of range. Several are good up to a late part, such as a valid award followed by a bad
  // head-frame list, or a first list entry that is fine. Nothing of the good part may be kept, so
  // a handler has to read everything before it stores anything. Messages that change nothing, like
  // 10020, are still decoded and reported.
  const std::vector<Case> cases = {
      {10001, "not json"},
      {10001, "[1,2]"},
      {10001, "7"},
      {10001, R"({"userid":"100","id":1})"},
      {10001, R"({"userid":100,"id":1e30})"},
      {10004, "not json"},
      {10005, R"({"touserid":[300]})"},
      {10010, R"({"flag":1,"msg":5})"},
      {10011, R"({"from":100,"to":200,"gift_id":"1010"})"},
      {10011, R"({"from":100,"to":200,"gift_id":1010,"count":-1})"},
      {10013, R"({"award":5})"},
      {10013, R"({"award":{"threshold":"lots"}})"},
      {10013, R"({"award":{"threshold":1},"headframe":{"userid":[100,"200"],"id":[1,2]}})"},
      {10013, R"({"original":{"gold":1},"headframe":{"userid":[100],"id":[1.5]}})"},
      {10013, R"({"headframe":{"userid":100,"id":[1]}})"},
      {10015, R"({"flag":0,"type":"1"})"},
      {10016, R"({"userid":[100],"gold_change":["a"]})"},
      {10016, R"({"userid":{"a":1}})"},
      {10017, R"({"userid":1.5,"headframeid":2})"},
      {10019, R"({"type":1,"list":["a"]})"},
      {10019, R"({"type":1,"list":5})"},
      {10022, R"({"key":"k","cost":[{"id":2,"cnt":"x"}],"reward":[],"timesleft":1})"},
      {10022, R"({"key":"k","cost":[5],"reward":[],"timesleft":1})"},
      {10022, R"({"key":7,"cost":[],"reward":[],"timesleft":1})"},
      {10023, R"({"gold":"many"})"},
      {10024, "{"},
      {10020, "garbage"},
      {10030, "[]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.payload);
    // Taken anew for each case, so a difference points to the payload named in the trace.
    Json before = frame_state(*this, logic(), frame(), game_log, h);
    size_t errors = errors_reported();
    message(c.id, c.payload);
    // Exactly one more: the error is reported, and not a second time further up.
    EXPECT_EQ(errors_reported(), errors + 1);
    EXPECT_EQ(frame_state(*this, logic(), frame(), game_log, h), before);
  }
  const std::vector<Case> pushes = {
      {1008, "nope"},
      {1008, R"({"status":"1"})"},
      {1008, R"({"status":0,"start_time":"soon"})"},
      {1009, R"({"result":0,"message":"{bad"})"},
      {1009, R"({"result":0,"message":"[1]"})"},
  };
  for (const Case& c : pushes) {
    SCOPED_TRACE(std::to_string(c.id) + " " + c.payload);
    Json before = frame_state(*this, logic(), frame(), game_log, h);
    size_t errors = errors_reported();
    push(c.id, c.payload);
    EXPECT_EQ(errors_reported(), errors + 1);
    // The snapshot contains game_log, so this also shows that a push which fails in the frame is
    // not handed on to the game.
    EXPECT_EQ(frame_state(*this, logic(), frame(), game_log, h), before);
  }
  // The listeners ran through all the cases, so no bad payload raised either event, even for a
  // moment.
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(charm.empty());
  EXPECT_TRUE(h.errors().empty());  // every error stayed inside the client
}

// A text nested deeper than the readers take is refused where it arrives, with the channel's error,
// and reaches no record: a deep value kept would be copied and printed by recursion.
TEST_F(FrameMessagesTest, ATextNestedTooDeepIsRefusedWhereItArrives) {
  // Errors are recognised below by the last logged text, so a repeated one must not be held back.
  h.switch_off("string_md5");
  // 200 levels, well over the limit of 128, and otherwise well formed, so depth is the one reason
  // to refuse it.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  auto last_error = [this] {
    const sim::Call* c = h.log().last("write_online_logs");
    // With nothing logged this gives an empty text, and the search fails with a readable message
    // instead of a null dereference.
    return c ? c->args[0].get<std::string>() : std::string();
  };
  std::vector<Json>& results = listen("frame_game_result");
  // The depth sits in a field the handler does not use, yet the whole message is refused: the good
  // result for 300 is not stored and no event follows.
  message(FRAME_MESSAGE::SUB_GAME_RESULT_NOTICE, R"({"userid":[300],"gold_change":[50],"extra":)" + deep + "}");
  EXPECT_NE(last_error().find("frame message 10016: nested deeper than 128 levels"), std::string::npos) << last_error();
  EXPECT_EQ(logic().get_user_win_lose(300), 0);
  EXPECT_TRUE(results.empty());

  // The push itself is shallow, as its message is just a string. The limit is met when that string
  // is parsed as the award, hence the other name in the error.
  push(PUSH_DATA::SUB_PUSH_REDPACK_RESULT, Json{{"result", 0}, {"message", deep}}.dump());
  EXPECT_NE(last_error().find("red-packet award: nested deeper than 128 levels"), std::string::npos) << last_error();

  Json nest = Json::array();
  // Starts from one empty array and wraps it 199 times, which gives 200 levels.
  for (int level = 1; level < 200; ++level) nest = Json::array({std::move(nest)});
  h.user_data(1, Json{{"gold", 1}, {"extra", nest}});
  h.pump();
  EXPECT_NE(last_error().find("user record: nested deeper than 128 levels"), std::string::npos) << last_error();
  EXPECT_FALSE(logic().get_user_data(1)->contains("extra"));
  // The record is refused as a whole: gold stays at 7000 instead of taking the 1 that came with
  // the deep value.
  EXPECT_EQ(logic().get_user_data(1)->at("gold"), 7000);
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
}  // namespace client::testing
