// The module object that owns the client's single tables, and the global error handler.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/log.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "tests/client/frame/frame_core_fixture.h"

namespace client {
namespace {

using testing::LoadedClient;

TEST(ClientModule, OwnsTheSingleTablesOnlyWhileLoaded) {
  EXPECT_EQ(client_module::current(), nullptr);
  EXPECT_THROW(get_frame_logic(), engine::RuntimeError);
  // Static, because the destructors of the local structs below cannot use an automatic variable of
  // the test body. It therefore outlives one run of the test, and is cleared for the next.
  static std::vector<std::string> dropped;
  dropped.clear();
  struct First {
    ~First() { dropped.push_back("first"); }
  };
  struct Second {
    // A later single table may still reach an earlier one while it is dropped.
    ~Second() { dropped.push_back(client_module::get().find<First>() ? "second saw first" : "second alone"); }
  };
  {
    // The client lives only in this inner scope, so both destructors have run by the time dropped
    // is compared.
    LoadedClient client;
    EXPECT_THROW(client_module another(client.scripted.host), engine::RuntimeError);
    EXPECT_EQ(&get_frame_logic(), &get_frame_logic());
    // The first slot call creates the table and later ones return the same object. First is made
    // before Second here, and the drop order checked below is the reverse.
    First& first = client.module->slot<First>();
    EXPECT_EQ(&client.module->slot<First>(), &first);
    client.module->slot<Second>();
    // Leaves a value other than 0 behind, so the check on the second client would catch state that
    // survived the unload.
    get_frame_logic().set_game_status(5);
  }
  EXPECT_EQ(dropped, (std::vector<std::string>{"second saw first", "first"}));
  EXPECT_EQ(client_module::current(), nullptr);
  // A new client starts fresh.
  LoadedClient again;
  EXPECT_EQ(get_frame_logic().get_game_status(), 0);
  // Unlike slot, find does not create the table, so null shows that nothing was carried over.
  EXPECT_EQ(again.module->find<First>(), nullptr);
}

TEST(ErrorHandler, RepeatsOfTheLastErrorAreDropped) {
  LoadedClient client;
  engine::log::Capture capture;
  // Only the last error is remembered: the second A is dropped, but the final A is reported again
  // because B came between. Four throws give three entries.
  for (const char* msg : {"A", "A", "B", "A"}) {
    run_guarded("on_game_message", [&] { throw engine::RuntimeError(msg); });
  }
  ASSERT_EQ(client.scripted.online_log.size(), 3u);
  // Only first characters are compared, since an entry holds more than the message, such as the
  // name given to run_guarded.
  const std::vector<char> firsts = {client.scripted.online_log[0][0], client.scripted.online_log[1][0],
                                    client.scripted.online_log[2][0]};
  EXPECT_EQ(firsts, (std::vector<char>{'A', 'B', 'A'}));
  EXPECT_NE(client.scripted.online_log[0].find("on_game_message"), std::string::npos);
  EXPECT_TRUE(capture.contains(std::string(40, '-')));
}

TEST(ErrorHandler, NeverFailsWhateverTheHostLacks) {
  LoadedClient client;
  client.scripted.host.string_md5 = nullptr;  // no digest: every error is reported
  for (int i = 0; i < 2; ++i) run_guarded("tick", [] { throw std::runtime_error("same"); });
  EXPECT_EQ(client.scripted.online_log.size(), 2u);

  client.scripted.host.write_online_logs = nullptr;  // no online log: still printed
  // Now the handler's own digest call throws as well, and run_guarded must still not let anything
  // out.
  client.scripted.host.string_md5 = [](const std::string&) -> std::string { throw std::runtime_error("md5"); };
  engine::log::Capture capture;
  // An int is not a std::exception and has no message to print, hence the fixed text.
  run_guarded("touch", [] { throw 42; });
  EXPECT_TRUE(capture.contains("unknown error"));
  EXPECT_EQ(client.scripted.online_log.size(), 2u);

  client.module.reset();  // not loaded at all: printed, nothing else
  run_guarded("late", [] { throw std::runtime_error("after unload"); });
  EXPECT_TRUE(capture.contains("after unload"));
}

}  // namespace
}  // namespace client
