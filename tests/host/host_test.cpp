/*
 * Checks how host functions, widget classes and callbacks are looked up by name. A function counts
 * as offered while its slot holds a callable, and a presence table keeps the answers for its own
 * list of names as they were at one moment.
 */
#include <gtest/gtest.h>

#include "host/entry.h"
#include "host/host.h"
#include "host/presence.h"

namespace {

TEST(Host, SlotsAreFoundAndSwitchedOffByTheirOwnName) {
  host::Host h;
  EXPECT_FALSE(h.offers("show_hinting"));
  h.show_hinting = [](const host::Text&) {};
  EXPECT_TRUE(h.offers("show_hinting"));
  EXPECT_TRUE(h.switch_off("show_hinting"));
  EXPECT_FALSE(h.offers("show_hinting"));
  // Switching off empties the slot itself, so code that tests the member directly sees it too.
  EXPECT_FALSE(static_cast<bool>(h.show_hinting));

  EXPECT_FALSE(h.switch_off("no_such_function"));
  EXPECT_FALSE(h.offers("no_such_function"));
  EXPECT_TRUE(host::Host::is_name("G_request_user_data"));
  // Only whole names match; being the start of "show_hinting" is not enough.
  EXPECT_FALSE(host::Host::is_name("show"));
}

TEST(Host, EveryNameIsListedOnce) {
  const auto& names = host::Host::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) EXPECT_NE(names[i], names[j]);
  }
  // A table name unknown to the host could never be found present.
  for (auto name : host::PresenceTable::names) EXPECT_TRUE(host::Host::is_name(name)) << name;
}

TEST(PresenceTable, IsASnapshotOfTheListedNamesOnly) {
  host::Host h;
  h.on_do_task = [](const host::Text&) {};
  h.show_hinting = [](const host::Text&) {};
  auto table = host::PresenceTable::snapshot(h);
  EXPECT_TRUE(table.is_func("on_do_task"));
  EXPECT_FALSE(table.is_func("show_shop"));
  // Offered, but not one of the names the table looks for.
  EXPECT_FALSE(table.is_func("show_hinting"));
  // Taken once: later changes of the host are not seen.
  h.show_shop = [](std::optional<int>) {};
  h.on_do_task = nullptr;
  EXPECT_TRUE(table.is_func("on_do_task"));
  EXPECT_FALSE(table.is_func("show_shop"));
}

TEST(Host, WidgetClassesAreOfferedByName) {
  host::WidgetClasses w;
  EXPECT_TRUE(w.offers("UILabelEx"));
  w.UILabelEx = false;
  EXPECT_FALSE(w.offers("UILabelEx"));
  // A name that is no known class counts as not offered.
  EXPECT_FALSE(w.offers("UILabel"));
}

TEST(EntryCallbacks, AreFoundByTheNamesTheHostCalls) {
  host::ClientCallbacks c;
  EXPECT_FALSE(c.has("init"));
  c.init = [](host::Layer) {};
  c.G_TRACKBACK = [](const host::Text&) {};
  EXPECT_TRUE(c.has("init"));
  EXPECT_TRUE(c.has("__G__TRACKBACK__"));
  // The lookup uses the name the host calls, not the spelling of the member that holds the
  // function.
  EXPECT_FALSE(c.has("G_TRACKBACK"));
  // Adding or removing a callback name means changing this count too.
  EXPECT_EQ(host::ClientCallbacks::names.size(), 18u);

  host::ActivityCallbacks a;
  a.on_url_rule = [](int64_t, int64_t, int64_t, int64_t) {};
  EXPECT_TRUE(a.has("on_url_rule"));
  EXPECT_FALSE(a.has("on_game_message"));
}

}  // namespace
