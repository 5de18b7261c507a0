/*
 * Checks the module's data object directly: the player data read at load, the noble state worked
 * out from it, the flags of a prop and the operations on props. A run is opened with start()
 * before props are changed. Changes go to a working copy and to userPropChangeList, and reach the
 * user's props only with commit(). Most checks sit on a boundary, such as an end time equal to
 * now.
 */
#include "tests/activity/fixture.h"

namespace activity_test {
namespace {

using activity::PropRecord;
using activity::server_data;

class ServerData : public ActivityTest {
 protected:
  server_data& data() { return module->serverData; }
  // Opens a run through the context without running a script, so the operations can be called
  // straight from a test body.
  void start() { module->ctx.startRule(999, 0, 0, 0); }
  const PropRecord& working(int64_t id) {
    const PropRecord* r = data().find_working(id);
    EXPECT_NE(r, nullptr) << id;
    // A failed EXPECT does not end the function, so a missing record still needs something with a
    // lifetime long enough to be returned by reference.
    static PropRecord none;
    return r ? *r : none;
  }
};

TEST_F(ServerData, UserInformationIsReadOnceWithPlaceholdersAndTemplateDefaults) {
  host.self = R"({"user_id":88001,"sex":1,"nickname":"\u5f20\u4e09","face_id":3,"user_right":4,)"
              R"("master_right":8,"exp":120,"vipexperience":60})";
  load();
  const activity::UserInfo& u = data().userInfo;
  EXPECT_EQ(u.userid, 88001);
  EXPECT_EQ(u.gender, 1);
  EXPECT_EQ(u.nickname, "张三");
  EXPECT_EQ(u.faceid, 3);
  EXPECT_EQ(u.user_right, 4);
  EXPECT_EQ(u.master_right, 8);
  EXPECT_EQ(u.experience, 120);
  EXPECT_EQ(u.vip_experience, 60);
  // The host's text has no real name, number or game time; these come from the module's own
  // template.
  EXPECT_EQ(u.realname, "tav");
  EXPECT_FALSE(u.realnum.empty());
  EXPECT_EQ(u.gametime, 1234532);
  // 60 points of vip experience lie from 50 up to but not including 200, which is level 3.
  EXPECT_EQ(module->ctx.user.GetNoble().level, 3);

  // Read once: later changes of the host's data are not seen.
  host.self = R"({"user_id":1})";
  run(220003);
  EXPECT_EQ(module->ctx.user.GetInfo().userid, 88001);

  {
    // Empty texts from the host count as no data: the user keeps the template's values and the
    // prop list stays empty.
    host.self = "";
    host.user_props = "";
    load();
    EXPECT_EQ(data().userInfo.userid, 0);
    EXPECT_EQ(data().userInfo.nickname, "");
    EXPECT_EQ(data().userInfo.gametime, 1234532);
    EXPECT_TRUE(data().userPropList.empty());
  }
  host.self = R"({"user_id":7,"nickname":5})";  // a field of the wrong kind keeps the template's value
  load();
  EXPECT_EQ(data().userInfo.userid, 7);
  EXPECT_EQ(data().userInfo.nickname, "");
}

TEST_F(ServerData, NobleLevelFollowsTheMinimumPayTable) {
  struct Case {
    int64_t experience, level;
  } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {6, 1}, {7, 2}, {49, 2}, {50, 3}, {200, 4}, {500, 5},
               {999, 5}, {1000, 6}, {2000, 7}, {4999, 7}, {5000, 8}, {9000000, 8}};
  // The level is that of the highest minimum reached: 49 is still level 2 and 50 is level 3. Below
  // 1 it is 0, and from 5000 on it stays 8.
  for (const auto& c : cases) EXPECT_EQ(server_data::noble_level(c.experience), c.level) << c.experience;
}

TEST_F(ServerData, NobleStateComesFromTheNobleProp) {
  struct Case {
    int64_t end;
    bool active;
  } cases[] = {{now + 1, true}, {now, false}, {now - 1, false}};
  for (const auto& c : cases) {
    // The noble end time is carried in the prop's value, while the prop's own endtime stays 0. The
    // state is active only while that value is greater than now.
    host.user_props = R"([{"id":101024,"value":)" + std::to_string(c.end) + R"(,"starttime":0,"endtime":0}])";
    load();
    EXPECT_EQ(data().nobleInfo.endtime, c.end);
    EXPECT_EQ(data().nobleInfo.active, c.active) << c.end - now;
    EXPECT_EQ(data().nobleInfo.experience, 60);
  }
  host.user_props = "[]";
  load();
  EXPECT_FALSE(data().nobleInfo.active);
  EXPECT_EQ(data().nobleInfo.endtime, 0);
}

TEST_F(ServerData, FlagsAtTheBoundariesOfStartAndEnd) {
  // Without an end, a prop must have started before now to be active; with an end still ahead,
  // starting exactly now is enough. An end equal to now is already expired.
  struct Case {
    const char* name;
    int64_t start, end;
    bool active, expired;
  } cases[] = {
      {"no end, started", now - 1, 0, true, false},
      {"no end, starts now", now, 0, false, false},
      {"live, starts now", now, now + 10, true, false},
      {"live, not started", now + 1, now + 10, false, false},
      {"ends now", now - 10, now, false, true},
      {"ended", now - 10, now - 1, false, true},
  };
  for (const auto& c : cases) {
    PropRecord r;
    r.starttime = c.start;
    r.endtime = c.end;
    load();
    // activeProp sets the flags on the record passed to it, so a record outside the user's props
    // will do.
    data().activeProp(r);
    EXPECT_EQ(r.active, c.active) << c.name;
    EXPECT_EQ(r.expired, c.expired) << c.name;
  }
}

TEST_F(ServerData, OperationsOnTheWorkingCopy) {
  host.user_props = R"([{"id":10,"value":3,"starttime":0,"endtime":0},)"
                    R"({"id":11,"value":7,"starttime":5,"endtime":)" + std::to_string(now - 1) + R"(},)"
                    R"({"id":12,"value":7,"starttime":5,"endtime":)" + std::to_string(now) + R"(},)"
                    R"({"id":13,"value":1,"starttime":5,"endtime":)" + std::to_string(now + 100) + "}]";
  load();
  start();

  EXPECT_EQ(data().Reduce(10, 5).value, -2);  // no lower bound

  // A prop whose end time has come is emptied before the change, the end second included.
  for (int64_t id : {11, 12}) {
    PropRecord r = data().Increase(id, 10);
    EXPECT_EQ(r.value, 10) << id;
    EXPECT_EQ(r.starttime, 0);
    EXPECT_EQ(r.endtime, 0);
    // An expired prop keeps its record when it is emptied, so the change makes it version 1; a
    // prop made during the run, such as 20 below, begins at 0.
    EXPECT_EQ(r.version, 1);
    EXPECT_TRUE(r.active);
  }

  EXPECT_EQ(data().AddExpire(13, 86400).endtime, now + 100 + 86400);  // live: moved on
  EXPECT_EQ(data().AddExpire(10, 86400).endtime, now + 86400);        // no end time: from now
  EXPECT_EQ(data().AddExpire(14, 60).endtime, now + 60);              // no record: from now

  PropRecord made = data().Update(20, 4, -1, -1);  // -1 leaves a time as it is
  EXPECT_EQ(made.starttime, 0);
  EXPECT_EQ(made.endtime, 0);
  EXPECT_TRUE(made.exists);
  EXPECT_EQ(made.version, 0);
  EXPECT_EQ(data().SetTime(20, now - 100, now + 200).starttime, now - 100);
  // -1 leaves the start set by the line before, just as Update does with both times.
  EXPECT_EQ(data().StartAt(20, -1).starttime, now - 100);
  EXPECT_EQ(data().ExpireAt(20, now + 300).endtime, now + 300);
  EXPECT_EQ(working(20).value, 4);

  // One entry per prop, as its last change left it, in the order of the latest changes.
  std::vector<int64_t> order;
  for (const auto& r : data().userPropChangeList) order.push_back(r.id);
  // Prop 10 was the first one changed, but its later AddExpire moved it behind 13.
  EXPECT_EQ(order, (std::vector<int64_t>{11, 12, 13, 10, 14, 20}));
  EXPECT_EQ(data().userPropChangeList.back(), working(20));

  // The user's props are untouched until the run is kept.
  EXPECT_EQ(data().find_before(10)->value, 3);
  EXPECT_EQ(data().find_before(20), nullptr);
  // commit() makes the working state the new before state. The next run begins from it with
  // versions back at 0, although prop 20 was changed several times.
  data().commit();
  start();
  EXPECT_EQ(working(20).version, 0);
  EXPECT_EQ(data().find_before(10)->value, -2);
}

TEST_F(ServerData, ArithmeticThatWouldOverflowRaisesTheRuntimeError) {
  host.user_props = R"([{"id":10,"value":9223372036854775807},{"id":11,"value":0,"endtime":)" +
                    std::to_string(now + 1) + "}]";
  load();
  start();
  EXPECT_THROW(data().Increase(10, 1), engine::RuntimeError);
  // Taking away -1 adds 1, so Reduce can overflow at the top just as Increase does.
  EXPECT_THROW(data().Reduce(10, -1), engine::RuntimeError);
  EXPECT_THROW(data().AddExpire(11, INT64_MAX), engine::RuntimeError);
  // The error must come before anything is written; the value is still the one read from the host.
  EXPECT_EQ(working(10).value, INT64_MAX);
}

TEST_F(ServerData, FlagsAreWorkedOutAgainForEveryRun) {
  // A module left loaded past a prop's end must not read it as live.
  host.user_props = R"([{"id":220002,"value":5,"endtime":)" + std::to_string(now + 60) + "}]";
  load();
  EXPECT_TRUE(data().userPropList[0].active);
  // Now lands exactly on the end second. The flag was true at load, so it must have been worked
  // out again to read false below.
  now += 60;
  start();
  PropRecord r = module->ctx.prop.user.Get(220002);
  EXPECT_FALSE(r.active);
  EXPECT_TRUE(r.expired);
  EXPECT_EQ(r.value, 5);  // reading does not empty it
}

}  // namespace
}  // namespace activity_test
