/*
 * Runs scripted rules in the loaded activity module and checks what a rule sees in the server
 * context and what answer the run gives. A test sets the host's data, calls load(), puts lambdas
 * into the script steps and calls run(), whose answer holds the code, the message and the prop
 * changes. Those changes compare the state before the run with the working state after it. Props
 * set on the host later are not seen until the module is loaded or initialised again.
 */
#include "engine/log.h"
#include "tests/activity/fixture.h"

namespace activity_test {
namespace {

using activity::PropRecord;

class ServerCtx : public ScriptedTest {
 protected:
  // Goes through `module` on each call, so no reference has to be kept across a load().
  activity::server_ctx& ctx() { return module->ctx; }
};

TEST_F(ServerCtx, ParametersAndTimeMarksOfInitAndOfEveryRun) {
  load();
  // Init alone already leaves event 2 in the parameters; the user id and p1 stay 0 until a rule
  // runs.
  EXPECT_EQ(ctx().param.event, 2);
  EXPECT_EQ(ctx().param.userid, 0);
  EXPECT_EQ(ctx().param.p1, 0);
  EXPECT_EQ(ctx().time.now, now);

  // The clock moves between init and the run, so a run that kept init's time marks would fail the
  // check on seen_now.
  now += 3600;
  activity::RuleParam seen;
  int64_t seen_now = 0;
  std::string message_at_start = "unset";
  // The step copies the context while the rule is running, and the copies are checked after the
  // run. The start value "unset" tells a message that was cleared from a step that never ran.
  steps.a = [&] {
    seen = ctx().param;
    seen_now = ctx().time.now;
    message_at_start = ctx().resmsg;
    ctx().SetCustomMessage("first");
    ctx().SetCustomMessage("second");
    return 0;
  };
  // A message left from earlier must be gone before the script starts, or a rule that sets none
  // would answer with it. Within one run the last SetCustomMessage wins.
  ctx().resmsg = "left over";
  Json a = run(kId, 3, -4, 5);
  EXPECT_EQ(seen.event, 2);
  EXPECT_EQ(seen.userid, 1234567);
  EXPECT_EQ(seen.p1, kId);
  EXPECT_EQ(seen.p2, 3);
  EXPECT_EQ(seen.p3, -4);
  EXPECT_EQ(seen.p4, 5);
  EXPECT_EQ(seen_now, now);
  EXPECT_EQ(message_at_start, "");
  EXPECT_EQ(a, answer(0, "second", {}));
  // Looks at the raw text the host received: an empty change list goes out as {} and not as [].
  EXPECT_EQ(host.answers.back().second.find("\"changes\":{}") != std::string::npos, true);
}

TEST_F(ServerCtx, ChangeRecordsCompareEachChangedPropWithItsStateBeforeTheRun) {
  int64_t live_end = now + 1000;
  // Props 10 and 13 have no end, 11 is still live and 12 ended five seconds ago.
  host.user_props = "[" +
                    std::string(R"({"id":10,"value":3,"starttime":100,"endtime":0},)") +
                    R"({"id":11,"value":3,"starttime":100,"endtime":)" + std::to_string(live_end) + "}," +
                    R"({"id":12,"value":3,"starttime":100,"endtime":)" + std::to_string(now - 5) + "}," +
                    R"({"id":13,"value":3,"starttime":100,"endtime":0})" + "]";
  load();
  // A change is prop id, type, value before and value after, with type 1 for the value, 2 for the
  // start and 3 for the end. A prop new to the user reports all three, even 0 to 0. Where an end
  // is set on a prop that had none, or the old end has passed, the before value is now:
  // ExpireAt(10, now + 60) gives now to now + 60.
  struct Case {
    const char* name;
    std::function<void()> ops;
    std::vector<Json> changes;
  } cases[] = {
      {"new prop by value",
       [&] { ctx().prop.user.Increase(50, 7); },
       {change(50, 1, 0, 7), change(50, 2, 0, 0), change(50, 3, 0, 0)}},
      {"new prop with an end",
       [&] { ctx().prop.user.ExpireAt(50, now + 9); },
       {change(50, 1, 0, 0), change(50, 2, 0, 0), change(50, 3, now, now + 9)}},
      {"live prop's end moved on", [&] { ctx().prop.user.AddExpire(11, 60); }, {change(11, 3, live_end, live_end + 60)}},
      {"no end gets one", [&] { ctx().prop.user.ExpireAt(10, now + 60); }, {change(10, 3, now, now + 60)}},
      {"value only", [&] { ctx().prop.user.Reduce(10, 1); }, {change(10, 1, 3, 2)}},
      {"expired prop taken up again",
       [&] { ctx().prop.user.Increase(12, 2); },
       {change(12, 1, 0, 2), change(12, 2, 0, 0), change(12, 3, now, 0)}},
      {"changed and changed back", [&] { ctx().prop.user.Increase(10, 1), ctx().prop.user.Reduce(10, 1); }, {}},
      {"order of latest change",
       [&] {
         // Prop 10 is changed first and once more after 13, which moves it behind 13 in the
         // answer.
         ctx().prop.user.Increase(10, 1);
         ctx().prop.user.Increase(13, 1);
         ctx().prop.user.StartAt(10, 200);
       },
       {change(13, 1, 3, 4), change(10, 1, 3, 4), change(10, 2, 100, 200)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load();  // every case from the same data
    // The comma runs the case's operations and then yields 0, the code the answer is compared
    // with.
    steps.c = [&] { return c.ops(), 0; };
    EXPECT_EQ(run(kId), answer(0, "", c.changes));
  }
}

TEST_F(ServerCtx, EarlierRunsAddNothingAndTheNextRunStartsFromTheirState) {
  load();
  steps.c = [&] { return ctx().prop.user.Increase(60, 5), 0; };
  EXPECT_EQ(run(kId), answer(0, "", {change(60, 1, 0, 5), change(60, 2, 0, 0), change(60, 3, 0, 0)}));
  // Prop 60 has a record by now, so only the value differs: 5 to 10, with no entries for start and
  // end.
  EXPECT_EQ(run(kId), answer(0, "", {change(60, 1, 5, 10)}));
  steps.c = [] { return 0; };
  EXPECT_EQ(run(kId), answer(0, "", {}));
  // The kept record has version 0 after two runs that each raised it, so versions do not add up
  // from run to run.
  EXPECT_EQ(module->serverData.find_before(60)->version, 0);
}

TEST_F(ServerCtx, PropOperationResultsAndRefusals) {
  host.user_props = R"([{"id":10,"value":3,"starttime":100,"endtime":0}])";
  load();
  steps.c = [&] {
    auto& p = ctx().prop.user;
    // Get on an unknown prop hands out a blank record with version -1 that counts as expired;
    // reading must not create the prop.
    PropRecord blank = p.Get(77);
    EXPECT_EQ(blank.id, 77);
    EXPECT_EQ(blank.version, -1);
    EXPECT_FALSE(blank.exists);
    EXPECT_TRUE(blank.expired);
    EXPECT_EQ(module->serverData.find_working(77), nullptr);  // not stored

    EXPECT_FALSE(p.SetTime(10, 500, 500));
    EXPECT_FALSE(p.SetTime(10, -1, -1));  // -1 is a plain number to the check
    EXPECT_FALSE(p.SetTime(10, 0, -1));
    // An end of 0 means no end, so it passes although it is below the start of 500.
    EXPECT_TRUE(p.SetTime(10, 500, 0));
    EXPECT_TRUE(p.SetTime(10, 400, now + 900));
    EXPECT_EQ(p.Increase(10, 2), 5);
    EXPECT_EQ(p.Reduce(10, 1), 4);
    EXPECT_EQ(p.StartAt(10, 450), 450);
    EXPECT_EQ(p.ExpireAt(10, now + 5), now + 5);
    EXPECT_EQ(p.AddExpire(10, 5), now + 10);
    // Update takes -1 as "leave this time", so the start of 450 and the end of now + 10 stay and
    // only the value becomes 9.
    EXPECT_TRUE(p.Update(10, 9, -1, -1));
    EXPECT_EQ(p.Get(10).value, 9);
    return 0;
  };
  Json a = run(kId);
  // All the operations fold into one entry per field: the value went 3, 5, 4, 9 and is reported as
  // 3 to 9. The refused SetTime calls leave no trace.
  EXPECT_EQ(a["resdata"]["changes"],
            Json::parse(R"([{"propid":10,"type":1,"startvalue":3,"endvalue":9},)"
                        R"({"propid":10,"type":2,"startvalue":100,"endvalue":450},)"
                        R"({"propid":10,"type":3,"startvalue":)" + std::to_string(now) +
                        R"(,"endvalue":)" + std::to_string(now + 10) + "}]"));

  // The capture begins after the first run, so it holds only what the second one prints.
  engine::log::Capture log;
  steps.c = [&] {
    ctx().Debug("debug line");
    ctx().ShowMessage("shown nowhere");
    ctx().prop.user.GetBatch();
    return 0;
  };
  run(kId);
  EXPECT_TRUE(log.contains("debug line"));
  EXPECT_FALSE(log.contains("shown nowhere"));
  EXPECT_TRUE(log.contains("GetBatch"));
}

TEST_F(ServerCtx, ASecondInitStartsTheChangesAfreshWithTheDataItReads) {
  host.user_props = R"([{"id":10,"value":3,"starttime":0,"endtime":0}])";
  load();
  // This run is kept, so the module now holds prop 60 with 5 and prop 10 with 2.
  steps.c = [&] { return ctx().prop.user.Increase(60, 5), ctx().prop.user.Reduce(10, 1), 0; };
  run(kId);
  // The host's props have changed meanwhile; the module, left loaded, is started again.
  host.user_props = R"([{"id":10,"value":7,"starttime":0,"endtime":0}])";
  // Init on the same module object reads the host's props again and drops the kept ones. The
  // increase below therefore reports 7 to 8 and not 2 to 3.
  module->init(nullptr, "");
  steps.c = [] { return 0; };
  EXPECT_EQ(run(kId), answer(0, "", {}));
  steps.c = [&] { return ctx().prop.user.Increase(10, 1), 0; };
  EXPECT_EQ(run(kId), answer(0, "", {change(10, 1, 7, 8)}));
}

TEST_F(ServerCtx, SetTimeRefusesWhatWouldLeaveTheStartAtOrAfterTheEnd) {
  int64_t live_end = now + 1000;
  host.user_props = R"([{"id":10,"value":3,"starttime":5000,"endtime":0},)"
                    R"({"id":11,"value":3,"starttime":100,"endtime":)" + std::to_string(live_end) + "},"
                    R"({"id":12,"value":3,"starttime":100,"endtime":)" + std::to_string(now - 5) + "}]";
  // Since -1 keeps the current time, the check has to look at the resulting pair: prop 10 starts
  // at 5000, so (-1, 100) would leave 5000 to 100 and is refused. An expired or missing prop has a
  // start of 0, so an end of 50 passes.
  struct Case {
    const char* name;
    int64_t id, start, end;
    bool accepted;
  } cases[] = {
      {"new end before the kept start", 10, -1, 100, false},
      {"new end at the kept start", 10, -1, 5000, false},
      {"new end after the kept start", 10, -1, 6000, true},
      {"new start at the kept end", 11, live_end, -1, false},  // refused by the argument check too
      {"new end before the kept start of a live prop", 11, -1, 50, false},
      {"an expired prop keeps no start", 12, -1, 50, true},
      {"a prop without a record keeps no start", 77, -1, 50, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    load();
    std::optional<PropRecord> before;
    bool answered = false;
    steps.c = [&] {
      // The record is copied because the operation may alter it in place. An empty optional stands
      // for "no record", so a refusal that created one would show as well.
      if (const PropRecord* r = module->serverData.find_working(c.id)) before = *r;
      answered = ctx().prop.user.SetTime(c.id, c.start, c.end);
      const PropRecord* after = module->serverData.find_working(c.id);
      if (!answered) {
        EXPECT_EQ(after ? std::optional<PropRecord>(*after) : std::nullopt, before);  // nothing changed
      }
      return 0;
    };
    run(kId);
    EXPECT_EQ(answered, c.accepted);
  }
}

}  // namespace
}  // namespace activity_test
