#pragma once
// The table with the game running, for the gifts, the win streak and the backgrounds: a seat map,
// a local clock the test sets, taps on widgets, and what the client played, toasted and sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"
#include "engine/sound.h"
#include "client/src/game/game_event.h"
#include "tests/client/game/game_fixture.h"

namespace client::testing {

class ExtrasTest : public GameTest {
 protected:
  // The seat map: chair c at seat c, the own chair 2 at seat 2, so chairs 0, 1, 2, 3 show at views
  // 1, 2, 3, 4.
  void seat_table() {
    message(MessageType::SUB_S_USER_SEAT, Json{{"seat", {0, 1, 2, 3}}, {"canChange", 0}});
    ASSERT_TRUE(state().isGetSeat);
  }

  // The room settings with the win-streak challenge's days, hours and awards per day.
  void room_settings(int64_t ws_day, int64_t ws_start = 9, int64_t ws_end = 22, int64_t ws_max = 3) {
    message(MessageType::SUB_S_GAME_CONFIG, Json{{"base_gold", 100}, {"consume", 10}, {"ready", 15}, {"lock_time", 30},
                                                 {"max_win", 100000}, {"ws_day", ws_day}, {"ws_start", ws_start},
                                                 {"ws_end", ws_end}, {"ws_max", ws_max}});
    ASSERT_EQ(state().ws_day, ws_day);
    ASSERT_EQ(state().ws_max_award_count, ws_max);
  }

  // The host's local time from now on: a date, its weekday (Sunday 0) and a time of day.
  void set_clock(int year, int month, int day, int week, int hour, int minute, int second = 0) {
    const std::string text = Json{{"year", year},   {"month", month},   {"day", day},      {"week", week},
                                  {"hour", hour},   {"minute", minute}, {"second", second}, {"millisecond", 0}}
                                 .dump();
    h->host().get_current_time = [text] { return text; };
  }

  // A released tap on the widget's centre, through the host's touch.
  void tap(const engine::Node& node) {
    const engine::Vec2 at = node.convert_to_world_space_ar(engine::Vec2(0, 0));
    h->tap(at.x, at.y);
  }

  // The texts of the toasts shown so far.
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (const auto* call : h->log().to_host("show_hinting")) out.push_back(call->args.at(0).get<std::string>());
    return out;
  }
  // Effects of that file asked for so far.
  static int played(const std::string& file) {
    int n = 0;
    for (const auto& e : engine::SoundEngine::instance().events()) {
      n += e.kind == engine::SoundEvent::Kind::play_effect && e.name == file;
    }
    return n;
  }

  static constexpr const char* kClick = "resources/sound/click.mp3";
};

}  // namespace client::testing
