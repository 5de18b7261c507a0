// The room server's game messages, into a table mid-hand: before the input plays, the table has
// been set up as the demo's story sets it (room settings, seat map, start, banker, dice, the deal
// to four seats, the gold tile, a draw) and a neighbour's discard is in the air. Each piece of the
// input is then a step of the table script (fuzz/fuzz_table.h; "m ID TEXT" comes through the host
// and the frame) or "G ID TEXT", handed straight to the game's dispatcher (`switchMessage`).
#include <string>

#include "client/frame/src/error_handler.h"
#include "client/src/game/game_event.h"
#include "client/src/game/game_protocol.h"
#include "fuzz/fuzz_table.h"

namespace {

struct Message {
  const char* name;
  const char* payload;
  double then;  // seconds played after it
};

constexpr Message kMidHand[] = {
    {"SUB_S_GAME_CONFIG", R"({"base_gold":100,"consume":20,"ready":15,"lock_time":0,"max_win":100000,"ws_day":127,"ws_start":9,"ws_end":23,"ws_max":3})", 0},
    {"SUB_S_USER_SEAT", R"({"seat":[0,1,2,3],"canChange":0})", 1},
    {"SUB_S_GAME_START", "{}", 0},
    {"SUB_S_BANKER", R"({"banker_id":0,"bool_action":true})", 0},
    {"SUB_S_GAME_DICE", R"({"dice_num":[3,5],"player":0})", 0},
    {"SUB_S_HAND_CARDS", R"({"cards":[11,12,13,14,15,21,22,23,31,32,33,41,41,45,46,47,25],"card_count":17,"bool_ani":true})", 0},
    {"SUB_S_HAND_CARDS_COUNT", R"({"chair":1,"card_count":16,"bool_ani":true})", 0},
    {"SUB_S_HAND_CARDS_COUNT", R"({"chair":2,"card_count":16,"bool_ani":true})", 0},
    {"SUB_S_HAND_CARDS_COUNT", R"({"chair":3,"card_count":16,"bool_ani":true})", 2.5},
    {"SUB_S_CAISHEN_CARD", R"({"caishen":25,"kaijin":true})", 0},
    {"SUB_S_CARD_COUNT", R"({"card_count":75})", 0},
    {"SUB_S_GAME_CLOCK", R"({"chair":0,"clock":15})", 2},
    {"SUB_S_A_HAND_CARDS", R"({"card_chair":1,"card":0})", 0},
    {"SUB_S_OUT_CARD", R"({"chair":1,"card":47})", 0.05},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  // Frames of 1/20 s: the table scene is heavy to step, and what matters here is the order of
  // messages and animations, not their smoothness.
  fuzz::FuzzTable table(nullptr, 1.0 / 20);
  sim::SimHost& host = table.host();
  for (const Message& m : kMidHand) {
    host.server_message(client::message_id(m.name).value_or(0), m.payload);
    host.pump();
    if (m.then > 0) host.advance(m.then);
  }
  size_t played = 0;
  for (std::string_view piece : fuzz::pieces(data, size)) {
    if (piece.empty() || played++ == 64) continue;
    if (piece[0] != 'G') {
      table.play(fuzz::read_step(piece, fuzz::FuzzTable::numbers_of(piece[0])));
      continue;
    }
    const fuzz::Step step = fuzz::read_step(piece, 1);
    if (!host.client_loaded()) continue;
    client::run_guarded("on_game_message", [&] {
      client::get_game_event().switchMessage(static_cast<int>(step.number(0, INT32_MIN, INT32_MAX)), step.text);
    });
    host.pump();
  }
  return 0;
}
