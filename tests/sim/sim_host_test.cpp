/*
 * Runs a simulated game host with a small test module loaded as its client and checks what reaches
 * that module, in what order, and what the host answers. A test queues events on the host, then
 * calls pump or advance to deliver them. The module writes what it received to the online log, and
 * the helpers at the top read those lines back out of the host's call log. That log belongs to the
 * host, so it keeps growing across pumps and module reloads, and tests compare either the whole
 * list or only its tail. Later tests cover saved settings, text conversion, HTTP over loopback and
 * the virtual clock.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/log.h"
#include "sim/sim_host.h"
#include "sim/text.h"

namespace {

using engine::Json;

// What the test module reported through the online log, in order.
std::vector<std::string> reports(const sim::SimHost& h) {
  std::vector<std::string> out;
  // The first argument of the recorded call is the text itself. Reading the log consumes nothing,
  // so a test can ask repeatedly and gets the full history each time.
  for (const auto* c : h.log().to_host("write_online_logs")) out.push_back(c->args[0].get<std::string>());
  return out;
}

// Reduces message reports to "id #n", where n is the module's own count of messages since it was
// loaded. A lost or doubled message therefore shows up in the id or in the count.
std::vector<std::string> received_messages(const sim::SimHost& h) {
  std::vector<std::string> out;
  for (const auto& r : reports(h)) {
    // The prefix has 19 characters and a space follows it, so the text starts at 20: "got
    // on_game_message 1 #1" becomes "1 #1".
    if (r.rfind("got on_game_message", 0) == 0) out.push_back(r.substr(20));
  }
  return out;
}

// Builds a message body that tells the test module what to do on receipt, for example
// {"do":["pause"]}. Callers pass Json::array explicitly because a braced list made only of pairs
// that start with a string would turn into a JSON object.
std::string act(Json actions) { return Json{{"do", std::move(actions)}}.dump(); }

// Gives its tests a four-chair room with user 1000 on chair 0 as the own player and the test
// module already initialised. Room, seat and own chair are set before the client loads, so the
// module starts at a table that is already described.
class SimHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.set_room({{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}});
    h.seat(0, {{"user_id", 1000}, {"nickname", "张伟"}, {"gold", 5000}});
    h.set_self_chair(0);
    h.load_client("sim_testmodule");
    h.init_client();
  }
  // Declared before the host so that it is destroyed after it: log output from the host's
  // construction and teardown is captured as well.
  engine::log::Capture quiet;
  sim::SimHost h;
};

// Message 1 takes the hold, so 2 to 4 stay queued. After the restore, the next pump delivers 2 and
// 3, and 3 takes the hold again in the middle of that pump, which leaves 4 waiting.
TEST_F(SimHostTest, HeldMessagesComeInOrderFromTheNextPumpNoneLostOrDoubled) {
  h.server_message(1, act(Json::array({"pause"})));
  h.server_message(2, "{}");
  h.server_message(3, act(Json::array({"pause"})));
  h.server_message(4, "{}");
  h.pump();
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1"}));

  // Released from outside a delivery: nothing comes from inside restore itself.
  h.host().restore_message();
  EXPECT_EQ(received_messages(h).size(), 1u);
  h.pump();
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "2 #2", "3 #3"}));

  // A hold taken again while held, and a message that arrives during the hold.
  h.host().pause_message();
  // Message 5 pauses and restores within its own delivery, so 6 can still follow in the same pump.
  h.server_message(5, act(Json::array({"pause", "restore"})));
  h.host().restore_message();
  h.server_message(6, "{}");
  h.pump();
  EXPECT_EQ(received_messages(h),
            (std::vector<std::string>{"1 #1", "2 #2", "3 #3", "4 #4", "5 #5", "6 #6"}));
  EXPECT_EQ(h.channel().pending(), 0u);
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(SimHostTest, AMessageSentFromADeliveryIsQueuedNotDeliveredInside) {
  // The module answers message 1 by pausing; the test, playing the server, sends 2 meanwhile.
  h.server_message(1, act(Json::array({"pause", {{"send", 1001}, {"data", {{"x", 1}}}}})));
  h.pump();
  h.server_message(2, "{}");
  h.pump();
  EXPECT_EQ(received_messages(h).size(), 1u);
  ASSERT_EQ(h.sent().size(), 1u);
  EXPECT_EQ(h.sent()[0].id, 1001);
  // The data object leaves as compact JSON text, so the comparison is exact, down to the missing
  // spaces.
  EXPECT_EQ(h.sent()[0].text, R"({"x":1})");
  h.host().restore_message();
  h.pump();
  EXPECT_EQ(received_messages(h).size(), 2u);
}

TEST_F(SimHostTest, AModuleThatThrowsIsReportedAndNotDeliveredAgain) {
  h.server_message(1, act(Json::array({"throw"})));
  h.server_message(2, "not json");
  h.server_message(3, "{}");
  h.pump();
  // The module counts and reports a message before acting on it, so the two that fail still appear
  // here, once each. Message 3 shows that an exception in one delivery does not stop the queue.
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "2 #2", "3 #3"}));
  // One error comes from the throw and one from the body that does not parse.
  ASSERT_EQ(h.errors().size(), 2u);
  EXPECT_NE(h.errors()[0].find("asked to throw"), std::string::npos);
  // A callback the module lacks is reported, not called.
  h.scene_message(0, false, "{}");
  h.pump();
  ASSERT_EQ(h.errors().size(), 3u);
  EXPECT_NE(h.errors()[2].find("module lacks callback on_game_scene_message"), std::string::npos);
}

TEST_F(SimHostTest, ASwitchedOffFunctionIsAbsentToTheModule) {
  // The first message both probes for the function and calls it, which gives the single recorded
  // call. The second message below only probes, so the count must still be 1 at the end.
  h.server_message(1, act(Json::array({{{"probe", "show_hinting"}}, {{"hint", "一"}}})));
  h.pump();
  EXPECT_EQ(h.log().count("show_hinting"), 1u);
  ASSERT_TRUE(h.switch_off("show_hinting"));
  // Switching off an unknown name returns false, so a misspelt name in a test does not pass
  // unnoticed.
  EXPECT_FALSE(h.switch_off("no_such_function"));
  h.server_message(2, act(Json::array({{{"probe", "show_hinting"}}})));
  h.pump();
  auto r = reports(h);
  EXPECT_NE(std::find(r.begin(), r.end(), "offers show_hinting yes"), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), "offers show_hinting no"), r.end());
  EXPECT_EQ(h.log().count("show_hinting"), 1u);
}

// The nickname goes in as UTF-8, stands as GBK bytes in the record the module reads, and comes
// back as UTF-8 in its reports. The test checks both ends of that path.
TEST_F(SimHostTest, UserRecordsCarryTheNicknameInGbk) {
  std::string text = h.host().get_user_data(0);
  EXPECT_NE(text.find("\xD5\xC5\xCE\xB0"), std::string::npos);  // 张伟 in GBK
  // An empty chair and a chair number outside the table both give an empty text, not an exception.
  EXPECT_EQ(h.host().get_user_data(3), "");
  EXPECT_EQ(h.host().get_user_data(-1), "");
  EXPECT_EQ(h.host().get_self_user_id(), 1000);

  h.user_enter(0);
  h.pump();
  auto r = reports(h);
  EXPECT_NE(std::find(r.begin(), r.end(), "got on_game_user_enter 1000 0 张伟"), r.end());

  h.system_message(0, "系统维护");
  h.pump();
  r = reports(h);
  EXPECT_EQ(r.back(), "got on_system_message 0 系统维护");
}

// A leave is an event in the queue like others. The player's record must outlive the call, because
// the status queued before the leave still refers to him when it is delivered.
TEST_F(SimHostTest, ASeatEmptiesOnlyOnceItsLeaveIsDelivered) {
  h.seat(1, {{"user_id", 1001}});
  h.user_status(1, 3);
  h.user_left(1);
  EXPECT_NE(h.player(1), nullptr);
  h.pump();
  EXPECT_EQ(h.player(1), nullptr);
  auto r = reports(h);
  EXPECT_EQ(r[r.size() - 2], "got on_game_user_status 1001 1 0");
  EXPECT_EQ(r.back(), "got on_game_user_left 1001 1");
  // With four chairs the valid numbers are 0 to 3, so 4 is the first one refused.
  EXPECT_THROW(h.seat(4, Json::object()), engine::RuntimeError);
}

// The reports the module got since `from`.
std::vector<std::string> since(const sim::SimHost& h, std::size_t from) {
  // The start is clamped to the list's size: a count taken from a longer list gives an empty
  // result and not an iterator past the end.
  auto r = reports(h);
  return {r.begin() + static_cast<std::ptrdiff_t>(std::min(from, r.size())), r.end()};
}

// The cases share one host and depend on their order: the player moves from chair 0 to 3, fails to
// take chair 1, stands up, sits down again on 0 and then changes table. Reordering or removing one
// changes what the later ones must report.
TEST_F(SimHostTest, TableRequestsAreAnsweredAsAHallAnswersThem) {
  // The two neighbours share table 4 with the own player. They occupy chairs 1 and 2, which makes
  // chair 1 the taken one and chair 3 the free one in the cases below.
  h.seat(1, {{"user_id", 2000}, {"table_id", 4}});
  h.seat(2, {{"user_id", 3000}, {"table_id", 4}});
  h.player(0)->update({{"table_id", 4}});
  using Lines = std::vector<std::string>;
  struct Case {
    const char* name;
    std::function<void()> call;
    Lines reports;
  } cases[] = {
      {"ready", [&] { h.host().send_ready_data(); }, {"got on_game_user_status 1000 0 0"}},
      {"ready through the hall", [&] { h.host().do_ready_game(); }, {"got on_game_user_status 1000 0 0"}},
      {"own record", [&] { h.host().G_request_user_data(); }, {"got on_game_user_data 1000 0"}},
      {"own gold", [&] { h.host().set_self_gold(42); }, {"got on_game_user_score 1000 0"}},
      {"red packet", [&] { h.host().send_redpacket_request(228, 7, 55); },
       {R"(got on_push_data 1009 {"message":"{\"prop_award\":[{\"cnt\":888,\"id\":1}]}","result":0})"}},
      {"another chair", [&] { h.host().sit_down(host::SeatPlace{4, 3}); },
       {"got on_game_user_left 1000 0", "got on_game_user_enter 1000 3 张伟", "got on_game_user_status 1000 3 0"}},
      {"a chair taken", [&] { h.host().sit_down(host::SeatPlace{4, 1}); }, {}},
      {"stand up", [&] { h.host().stand_up(); }, {"got on_game_user_status 1000 3 0", "got on_game_user_left 1000 3"}},
      {"ready while standing", [&] { h.host().send_ready_data(); }, {}},
      {"sit down anywhere", [&] { h.host().sit_down(std::nullopt); },
       {"got on_game_user_enter 1000 0 张伟", "got on_game_user_status 1000 0 0"}},
      {"another table",
       [&] {
         // Sets who is waiting at the next table before asking for it: one stranger on chair 1.
         // The own player gets no chair prescribed and lands on 0.
         h.set_next_table({std::nullopt, {{1, Json{{"user_id", 5000}, {"nickname", "王五"}}}}});
         h.host().re_sit_down(std::nullopt);
       },
       {"got on_game_user_left 2000 1", "got on_game_user_left 3000 2", "got on_game_user_left 1000 0",
        "got on_game_user_enter 1000 0 张伟", "got on_game_user_status 1000 0 0", "got on_game_user_enter 5000 1 王五"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Taken before the call, so reports made during the call itself would count as well as those
    // from the pump.
    std::size_t before = reports(h).size();
    c.call();
    h.pump();
    EXPECT_EQ(since(h, before), c.reports);
  }
  // The table change moved him from table 4 to 5. Chair 2 is empty because the new table was given
  // only a player for chair 1, and the 42 gold set earlier survived both standing up and moving.
  EXPECT_EQ(h.player(0)->value("table_id", 0), 5);
  EXPECT_EQ(h.player(1)->value("table_id", 0), 5);
  EXPECT_EQ(h.player(2), nullptr);
  EXPECT_EQ(h.player(0)->value("gold", 0), 42);
  EXPECT_EQ(h.host().get_self_table_id(), 5);

  // A muted answer leaves only the recorded call.
  for (const auto& f : sim::SimHost::answered_functions()) EXPECT_TRUE(h.mute(f)) << f;
  EXPECT_FALSE(h.mute("show_hinting"));
  std::size_t before = reports(h).size();
  // Repeats the whole sequence with the answers muted. No event follows and the own chair stays 0,
  // yet the calls are still logged: re_sit_down now counts 2, one from each pass.
  for (const auto& c : cases) c.call();
  h.host().leave_game();
  h.pump();
  EXPECT_EQ(since(h, before), Lines{});
  EXPECT_EQ(h.self_chair(), 0);
  EXPECT_FALSE(h.game_closed());
  EXPECT_EQ(h.log().count("re_sit_down"), 2u);

  // Leaving the game takes the player off his chair and closes the game.
  h.mute("leave_game", false);
  h.host().leave_game();
  EXPECT_TRUE(h.game_closed());
  EXPECT_EQ(h.self_chair(), -1);
  EXPECT_EQ(h.host().get_self_user_id(), 1000);  // the hall still knows him
  EXPECT_TRUE(h.errors().empty());
}

// In a room of this kind the table change is not answered at once. Nothing may have happened after
// 1.9 virtual seconds, and everything must have by 2.1, so the wait ends between the two.
TEST_F(SimHostTest, InAQueueRoomTheNextTableIsFoundAfterAWait) {
  h.set_room({{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}, {"room_kind", 0x0080}});
  h.seat(1, {{"user_id", 2000}});
  std::size_t before = reports(h).size();
  h.host().re_sit_down(std::nullopt);
  h.pump();
  h.advance(1.9);
  EXPECT_EQ(since(h, before).size(), 0u);  // waiting at his table
  EXPECT_EQ(h.self_chair(), 0);
  h.advance(0.2);
  EXPECT_EQ(since(h, before), (std::vector<std::string>{"got on_game_user_left 2000 1", "got on_game_user_left 1000 0",
                                                        "got on_game_user_enter 1000 0 张伟",
                                                        "got on_game_user_status 1000 0 0"}));
  EXPECT_EQ(h.self_chair(), 0);
  // The fixture gave the player no table number, and the move gives him 1. The fallback of -1
  // keeps a missing field from passing as a real number.
  EXPECT_EQ(h.player(0)->value("table_id", -1), 1);
}

// A message given as a string is passed on unchanged, while one given as an object is first turned
// into text. That is why the second report shows escaped quotes inside the message field.
TEST_F(SimHostTest, TheHallSetsTheRedPacketAnswerAndKeepsItsMessageAText) {
  h.set_value("send_redpacket_request", {{"result", 3}, {"message", "红包已抢完"}});
  h.host().send_redpacket_request(228, 7, 55);
  h.set_value("send_redpacket_request", {{"result", 0}, {"message", {{"prop_award", Json::array()}}}});
  h.host().send_redpacket_request(228, 7, 56);
  h.pump();
  auto r = reports(h);
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[r.size() - 2], R"(got on_push_data 1009 {"message":"红包已抢完","result":3})");
  EXPECT_EQ(r.back(), R"(got on_push_data 1009 {"message":"{\"prop_award\":[]}","result":0})");
}

TEST_F(SimHostTest, ANewTableStartsWithDeliveryOpenAndNothingOfTheOldOne) {
  // Held mid-animation with messages queued behind the hold, the client changes table.
  h.server_message(1, act(Json::array({"pause"})));
  h.server_message(2, "{}");
  h.pump();
  h.host().re_sit_down(std::nullopt);
  // Sent after the table change was asked for but before the pump, so it belongs to the new table
  // and must arrive, while message 2 is dropped. It counts as #2 because a change of table does
  // not reload the module.
  h.server_message(3, "{}");
  h.pump();
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "3 #2"}));
  EXPECT_FALSE(h.channel().paused());

  // Unloaded mid-animation: the next client hears nothing of the old table and is not held.
  h.server_message(4, act(Json::array({"pause"})));
  h.server_message(5, "{}");
  h.pump();
  h.unload_client();
  h.load_client("sim_testmodule");
  h.init_client();
  h.server_message(6, "{}");
  h.pump();
  // Message 5 went with the unloaded client. Message 6 counts as #1 because the module was loaded
  // anew, while the earlier lines remain in the host's log.
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "3 #2", "4 #3", "6 #1"}));
  EXPECT_TRUE(h.errors().empty());
}

TEST_F(SimHostTest, HeldRepliesComeInTheOrderNamed) {
  // Each route answers with its own path, so a report shows which request it belongs to.
  for (const char* path : {"/a", "/b", "/c"}) h.hall().set_route(path, {200, path});
  h.hold_replies(true);
  std::string base = h.hall().base_url();
  h.server_message(1, act(Json::array({{{"http", base + "/a"}}, {{"http", base + "/b"}}, {{"http", base + "/c"}}})));
  // Gives the three requests time to complete. Their replies are then waiting in the host, and
  // none has reached the module yet.
  h.advance(0.1);
  std::size_t before = reports(h).size();
  EXPECT_EQ(h.pending_replies(), 3u);
  // Positions count from 1, so 4 is out of range with three replies waiting. Naming a position
  // twice is refused too, and a refused call releases nothing, not even the valid part of its
  // list.
  EXPECT_THROW(h.release_replies({4}), engine::RuntimeError);
  EXPECT_THROW(h.release_replies({1, 1}), engine::RuntimeError);
  EXPECT_EQ(h.pending_replies(), 3u);
  // Both positions refer to the list as it stood before the call: 3 is /c and 1 is /a. Taking one
  // out does not renumber the other.
  h.release_replies({3, 1});
  EXPECT_EQ(since(h, before), (std::vector<std::string>{"http 1 200 /c", "http 1 200 /a"}));
  h.hold_replies(false);
  h.pump();
  EXPECT_EQ(since(h, before), (std::vector<std::string>{"http 1 200 /c", "http 1 200 /a", "http 1 200 /b"}));
}

TEST_F(SimHostTest, MessageBoxesAreAnsweredWithTheirParameters) {
  h.server_message(1, act(Json::array({{{"box", "确定离开？"}}})));
  h.pump();
  ASSERT_EQ(h.open_boxes().size(), 1u);
  EXPECT_TRUE(h.press_box(false));
  // The first press closed the box, so a second finds nothing to answer and returns false.
  EXPECT_FALSE(h.press_box(true));
  EXPECT_EQ(reports(h).back(), "box cancel 7");
}

// One delivery starts a request, opens a box of the module and a box of the hall, and then closes
// the game. With leave_on_close the module is unloaded during that pump, and the test checks that
// each thing left outstanding is either dropped or kept on the hall's side.
TEST(SimHostClose, AHallLeavesTheTableAfterCloseAndDropsWhatIsStillOut) {
  engine::log::Capture quiet;
  sim::HostOptions options;
  options.leave_on_close = true;
  sim::SimHost h(options);
  h.load_client("sim_testmodule");
  h.init_client();
  h.hall().set_route("/task/list", {200, "{}"});
  h.server_message(1, act(Json::array({{{"http", "{HALL_URL}/task/list"}}, {{"box", "离开？"}}, {{"sysbox", "您已被踢出房间"}},
                                        "close"})));
  h.server_message(2, "{}");
  h.pump();
  EXPECT_TRUE(h.game_closed());
  EXPECT_FALSE(h.client_loaded());
  // Torn down right after the call that closed it: no later message, no HTTP reply, no box button
  // reaches the unloaded module. The hall's notice stays on screen.
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1"}));
  EXPECT_EQ(reports(h).back(), "got destroy");
  ASSERT_EQ(h.open_boxes().size(), 1u);
  EXPECT_EQ(h.open_boxes()[0].box.content, "您已被踢出房间");
  // The hall's box can still be pressed, but its button must not lead into the module, so the last
  // report stays the destroy.
  EXPECT_TRUE(h.press_box(true));
  EXPECT_EQ(reports(h).back(), "got destroy");
  ASSERT_EQ(h.errors().size(), 1u);
  EXPECT_EQ(h.errors()[0], "on_game_message: the game was closed: nothing reaches the client any more");
  // Virtual time passes here so that a reply still on its way would have had a chance to arrive.
  h.advance(0.1);
  EXPECT_EQ(reports(h).back(), "got destroy");

  // The next table starts open.
  h.load_client("sim_testmodule");
  EXPECT_FALSE(h.game_closed());
}

// With default options closing only marks the game as closed. The module stays loaded and the
// queued message 2 still reaches it.
TEST_F(SimHostTest, WithoutLeavingOnCloseTheClientStaysForTheTest) {
  h.server_message(1, act(Json::array({"close"})));
  h.server_message(2, "{}");
  h.pump();
  EXPECT_TRUE(h.game_closed());
  EXPECT_TRUE(h.client_loaded());
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "2 #2"}));
}

TEST_F(SimHostTest, TimeRunsThroughTheEnginesClock) {
  // The module holds delivery and ends the hold on a timer of 0.2 s on the host's layer.
  h.server_message(1, act(Json::array({"pause", {{"restore_in", 0.2}}})));
  h.server_message(2, "{}");
  h.pump();
  // 0.15 s is short of the 0.2 s timer, and the next 0.1 s brings the total to 0.25 s, past it.
  // Message 2 is then delivered by advance itself, with no extra pump.
  h.advance(0.15);
  EXPECT_EQ(received_messages(h).size(), 1u);
  h.advance(0.1);
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "2 #2"}));
  EXPECT_NEAR(engine::director().time(), h.now(), 1e-9);
}

TEST_F(SimHostTest, TouchesGoThroughTheEnginesTouchDispatch) {
  h.tap(100, 200);
  // Three frames at 60 per second: the distance of 30 in both directions is split into three moves
  // of 10, and the last one lands exactly on the end point.
  h.drag(10, 20, 40, 50, 3.0 / 60);
  auto r = reports(h);
  // The tap gives two reports and the drag five, a start, three moves and an end, so the last
  // seven are compared.
  std::vector<std::string> touches(r.end() - 7, r.end());
  EXPECT_EQ(touches, (std::vector<std::string>{"touch began 100 200", "touch ended 100 200", "touch began 10 20",
                                               "touch moved 20 30", "touch moved 30 40", "touch moved 40 50",
                                               "touch ended 40 50"}));
  EXPECT_FALSE(engine::director().touch_dispatcher().is_touch_down());

  // A named widget is tapped at its centre, and only while it is shown.
  EXPECT_TRUE(h.tap_node("target"));
  EXPECT_EQ(reports(h).back(), "touch ended 125 220");
  h.find_node("target")->set_visible(false);
  EXPECT_FALSE(h.tap_node("target"));
  EXPECT_FALSE(h.tap_node("nothing"));
  EXPECT_EQ(reports(h).back(), "touch ended 125 220");
}

TEST(SimHostViews, OwnSeatIsViewTwoNextOneOppositeZeroPreviousThree) {
  engine::log::Capture quiet;
  sim::SimHost h;
  EXPECT_EQ(h.host().switch_to_view_id(0), -1);  // before the own chair is known
  h.set_self_chair(1);
  struct Case {
    int chair, view;
  };
  // With four chairs the view is (2 - (chair - own) + 4) % 4. For own chair 1, chair 3 gives 0 and
  // chair 0 gives 3. The loop also checks that the reverse function undoes it.
  for (Case c : {Case{1, 2}, Case{2, 1}, Case{3, 0}, Case{0, 3}}) {
    EXPECT_EQ(h.host().switch_to_view_id(c.chair), c.view) << c.chair;
    EXPECT_EQ(h.host().switch_to_chair_id(c.view), c.chair) << c.view;
  }
  EXPECT_EQ(h.host().switch_to_view_id(4), -1);
  EXPECT_EQ(h.host().switch_to_chair_id(-1), -1);
  EXPECT_EQ(h.host().switch_to_chair_id(4), -1);
}

TEST(SimHostModule, EveryLoadStartsFromAFreshModule) {
  engine::log::Capture quiet;
  sim::SimHost h;
  h.load_client("sim_testmodule");
  h.init_client();
  h.server_message(1, "{}");
  h.server_message(2, "{}");
  h.pump();
  h.unload_client();
  h.load_client("sim_testmodule");
  h.init_client();
  h.server_message(3, "{}");
  h.pump();
  EXPECT_EQ(received_messages(h), (std::vector<std::string>{"1 #1", "2 #2", "3 #1"}));
  auto r = reports(h);
  // Only the first load was ended by an unload. The second module is still loaded at this point,
  // so there is one destroy.
  EXPECT_EQ(std::count(r.begin(), r.end(), "got destroy"), 1);
}

TEST(SimHostModule, ModulesThatCannotBeLoadedAreRefused) {
  engine::log::Capture quiet;
  sim::SimHost h;
  // Besides a name that does not exist, names containing path parts and the empty name are
  // refused, and a refused load must leave the host without a client.
  for (std::string name : {"no_such_module", "../sim_testmodule", "", "a/b"}) {
    EXPECT_THROW(h.load_client(name), engine::RuntimeError) << name;
  }
  EXPECT_FALSE(h.client_loaded());
  EXPECT_THROW(h.client(), engine::RuntimeError);
}

TEST(SimHostSettings, SurviveARestartOfTheHost) {
  engine::log::Capture quiet;
  auto folder = std::filesystem::temp_directory_path() / ("sim-settings-" + std::to_string(::getpid()));
  // Clears what an earlier process with the same id may have left, since settings found there
  // would change the results.
  std::filesystem::remove_all(folder);
  {
    sim::SimHost h({folder});
    EXPECT_TRUE(h.host().set_config_value("228_version", "101"));
    EXPECT_TRUE(h.host().set_config_value("昵称", "张伟"));
    EXPECT_TRUE(h.host().set_config_value("gbk_name", "\xD5\xC5\xCE\xB0"));  // 张伟 in GBK
    // These two bytes are not valid UTF-8. As a key they are refused, and reading them gives the
    // default, whereas a value may hold such bytes, as the line above shows.
    EXPECT_FALSE(h.host().set_config_value("\xD5\xC5", "1"));
    EXPECT_EQ(h.host().get_config_value("\xD5\xC5", "dflt"), "dflt");
    EXPECT_EQ(h.host().get_config_value("never_saved", "dflt"), "dflt");
  }
  // A write cut short leaves a temporary file behind; what was saved before stays.
  std::ofstream(folder / "settings.json.tmp999") << "{\"228_version\": \"1";
  {
    sim::SimHost h({folder});
    EXPECT_EQ(h.host().get_config_value("228_version", "0"), "101");
    EXPECT_EQ(h.host().get_config_value("昵称", ""), "张伟");
    EXPECT_EQ(h.host().get_config_value("gbk_name", ""), "\xD5\xC5\xCE\xB0");  // byte for byte
  }
  // A save that cannot be written reports false and keeps the value saved before.
  {
    sim::SimHost h({folder});
    // The host has already started on the folder. Replacing the folder with a plain file makes the
    // next write fail, whatever permissions the test runs with.
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder was";
    EXPECT_FALSE(h.host().set_config_value("228_version", "102"));
    EXPECT_EQ(h.host().get_config_value("228_version", "0"), "101");
    std::filesystem::remove(folder);
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(h.host().set_config_value("228_version", "101"));
  }
  // A file that is not a settings object is set aside, not trusted and not lost.
  std::ofstream(folder / "settings.json") << "[1, 2";
  {
    sim::SimHost h({folder});
    // The unreadable file counts as no settings at all, so the default comes back although 101 had
    // been saved. The old content moves to the .bad name.
    EXPECT_EQ(h.host().get_config_value("228_version", "0"), "0");
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json.bad"));
  }
  std::filesystem::remove_all(folder);
}

TEST(SimHostText, GbkRoundTripsOfChineseNames) {
  struct Case {
    const char* utf8;
    const char* gbk;
  };
  // Chinese characters take two bytes in GBK and ASCII takes one, so the mixed name shows that the
  // converter keeps its place when the width changes.
  for (Case c : {Case{"张伟", "\xD5\xC5\xCE\xB0"}, Case{"李娜", "\xC0\xEE\xC4\xC8"}, Case{"欧阳修", "\xC5\xB7\xD1\xF4\xD0\xDE"},
                 Case{"司马相如", "\xCB\xBE\xC2\xED\xCF\xE0\xC8\xE7"}, Case{"Tom王", "Tom\xCD\xF5"}}) {
    EXPECT_EQ(sim::text::utf8_to_gbk(c.utf8), c.gbk) << c.utf8;
    EXPECT_EQ(sim::text::gbk_to_utf8(c.gbk), c.utf8) << c.utf8;
  }
  // What GBK cannot hold, and bytes that are no GBK, are replaced; nothing is cut off after them.
  EXPECT_EQ(sim::text::utf8_to_gbk("a😀b"), "a?b");
  // The literal is split because a hex escape takes in as many hex digits as follow, and b is one
  // of them.
  EXPECT_EQ(sim::text::utf8_to_gbk("a\xFF" "b"), "a?b");
  EXPECT_EQ(sim::text::gbk_to_utf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  // A first byte of a pair with nothing after it becomes U+FFFD, the three bytes EF BF BD in
  // UTF-8.
  EXPECT_EQ(sim::text::gbk_to_utf8("ab\xD5"), "ab\xEF\xBF\xBD");
}

TEST(SimHostText, Md5OfKnownVectors) {
  struct Case {
    const char* text;
    const char* digest;
  };
  for (Case c : {Case{"", "d41d8cd98f00b204e9800998ecf8427e"}, Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                 Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                 Case{"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"}}) {
    EXPECT_EQ(sim::text::md5_hex(c.text), c.digest) << c.text;
  }
  engine::log::Capture quiet;
  sim::SimHost h;
  EXPECT_EQ(h.host().string_md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(h.host().file_md5("/no/such/file"), "");
}

TEST_F(SimHostTest, HttpRoundTripOverLoopbackWithTheReplyOnTheMainThread) {
  h.hall().set_route("/task/list", {200, R"({"rescode":1,"resdata":[]})"});
  std::string url = h.host().make_url(h.host().get_url_data(20));
  EXPECT_EQ(url.rfind(h.hall().base_url() + "/task/list?gameid={GAMEID}&userid=1000", 0), 0u) << url;
  // make_url leaves {GAMEID} in the address. The placeholder is filled in here, as a separate
  // step, before the request goes out.
  url = h.host().string_replace_key(url, "{GAMEID}", "0");
  h.server_message(1, act(Json::array({{{"http", url}}, {{"http", h.hall().base_url() + "/missing"}},
                                        {{"http", "http://192.0.2.1/task/list"}},
                                        {{"http", h.hall().base_url() + "/task/list\r\nX-Extra: 1"}}})));
  h.pump();
  auto r = reports(h);
  ASSERT_GE(r.size(), 4u);
  EXPECT_EQ(r[r.size() - 4], R"(http 1 200 {"rescode":1,"resdata":[]})");
  EXPECT_EQ(r[r.size() - 3], "http 0 404 ");
  EXPECT_EQ(r[r.size() - 2], "http 0 0 ");  // refused: not the hall service
  EXPECT_EQ(r[r.size() - 1], "http 0 0 ");  // refused: not a plain address

  // The two requests run side by side, so the service may see them in either order.
  auto requests = h.hall().requests();
  // Four requests were made but only two reached the service. The foreign address and the one with
  // a line break were refused before sending, which is why their status is 0 and not 404.
  ASSERT_EQ(requests.size(), 2u);
  auto task = std::find_if(requests.begin(), requests.end(), [](auto& q) { return q.path == "/task/list"; });
  ASSERT_NE(task, requests.end());
  EXPECT_EQ(task->query["gameid"], "0");
  EXPECT_EQ(task->query["userid"], "1000");

  // A client that asks again from each reply gets each answer on the next pump; a pump always ends.
  std::function<void(const std::string&, const std::string&, const std::string&)> again;
  int replies = 0;
  // The callback captures itself by reference so that it can pass itself on. Without the rule that
  // a new request waits for the next pump, this chain would keep a pump from ending.
  again = [&](const std::string&, const std::string&, const std::string&) {
    ++replies;
    h.host().http_request_get(1, url, again);
  };
  h.host().http_request_get(1, url, again);
  h.pump();
  h.pump();
  EXPECT_EQ(replies, 2);
  h.advance(0.5);
  // The two replies from the pumps above are included: 2 + 30 + 1 = 33.
  EXPECT_EQ(replies, 33);  // 30 frames and a pump after them

  // A POST carries its body to the service.
  std::string posted;
  h.host().http_request_post(2, h.hall().base_url() + "/task/list", "a=1&b=2",
                             [&](const std::string& first, const std::string&, const std::string& body) { posted = first + body; });
  h.pump();
  EXPECT_EQ(posted, R"(1{"rescode":1,"resdata":[]})");
  // The last reply of the loop above has asked once more, so that GET may land after the POST.
  auto all = h.hall().requests();
  auto post = std::find_if(all.begin(), all.end(), [](auto& q) { return q.method == "POST"; });
  ASSERT_NE(post, all.end());
  EXPECT_EQ(post->body, "a=1&b=2");

  auto main_thread = std::this_thread::get_id();
  // A default-constructed id stands for no thread, so the comparison below also fails if the
  // callback did not run at all.
  std::thread::id reply_thread;
  h.host().http_request_get(1, url, [&](const std::string&, const std::string&, const std::string&) {
    reply_thread = std::this_thread::get_id();
  });
  h.pump();
  EXPECT_EQ(reply_thread, main_thread);
}

// The host's clock is the device's local time: its fields and its start are read in the process's
// zone, so a client that turns them into epoch seconds in that zone finds the true instant.
TEST(SimHostTime, TheClockIsLocalTimeInTheProcesssZone) {
  engine::log::Capture quiet;
  const char* was = std::getenv("TZ");
  // Copied at once because setenv may invalidate the pointer getenv returned. Later the pointer is
  // only compared with null, to tell an unset variable from an empty one.
  std::string saved = was ? was : "";
  setenv("TZ", "Asia/Shanghai", 1);
  tzset();
  {
    // Created only after the zone is set, since the start time is read as local time of the
    // process.
    sim::SimHost h({{}, TC_MODULE_DIR, 0.1, "2026-01-05 09:00:00"});
    Json t = Json::parse(h.host().get_current_time());
    EXPECT_EQ(t["hour"], 9);
    std::tm local{};
    // std::tm counts years from 1900 and months from 0. The -1 for tm_isdst leaves it to mktime to
    // work out whether summer time applies.
    local.tm_year = t["year"].get<int>() - 1900;
    local.tm_mon = t["month"].get<int>() - 1;
    local.tm_mday = t["day"].get<int>();
    local.tm_hour = t["hour"].get<int>();
    local.tm_min = t["minute"].get<int>();
    local.tm_sec = t["second"].get<int>();
    local.tm_isdst = -1;
    EXPECT_EQ(std::mktime(&local), 1767574800);  // 2026-01-05 01:00:00 UTC
    EXPECT_EQ(h.epoch_seconds(), 1767574800);
  }
  // The zone belongs to the whole process, so it is put back for later tests: restored if it was
  // set, removed if it was not. tzset makes the change take effect.
  if (was) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(SimHostTime, TheHostClockRunsOnVirtualTime) {
  engine::log::Capture quiet;
  sim::SimHost h({{}, TC_MODULE_DIR, 0.1, "2026-01-04 23:59:59"});
  Json t = Json::parse(h.host().get_current_time());
  EXPECT_EQ(t["week"], 0);  // a Sunday
  // 23:59:59 plus 1.5 s is half a second past midnight, so the day must roll over to 5 and the
  // rest must show as 500 ms.
  h.advance(1.5);
  EXPECT_NEAR(h.now(), 1.5, 1e-9);
  t = Json::parse(h.host().get_current_time());
  EXPECT_EQ(t["day"], 5);
  EXPECT_EQ(t["hour"], 0);
  EXPECT_EQ(t["second"], 0);
  EXPECT_EQ(t["millisecond"], 500);
  // Time does not run backwards, and a start text that is no date stops the host from being
  // constructed.
  EXPECT_THROW(h.advance(-1), engine::RuntimeError);
  EXPECT_THROW(sim::SimHost({{}, TC_MODULE_DIR, 0.1, "yesterday"}), engine::RuntimeError);
}

}  // namespace
