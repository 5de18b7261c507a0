// The bodies of the hall's task-service replies. The frame asks for the task list as it starts,
// the task window asks again when it opens, and the player's taps ask for awards: each piece of
// the input is a step of the table script (fuzz/fuzz_table.h; "q BODY" answers the oldest request
// still out) or one of these:
//   W   the task window opens (and asks for the list);  C  it closes
//   L GAME_ID BODY   a task-list reply, straight into the service's entry
//   A BODY  a task-award reply;  P BODY  a prop-use reply;  B BODY  a bought-award reply
// so that replies come in any order, late, after their window closed, or never.
#include <string>

#include "engine/json.h"
#include "client/frame/src/error_handler.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"
#include "fuzz/fuzz_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quiet();
  fuzz::FuzzTable table;
  int answers = 0;
  const client::frame_tools::TaskCallback note = [&answers](const engine::Json&) { ++answers; };
  size_t played = 0;
  for (std::string_view piece : fuzz::pieces(data, size)) {
    if (piece.empty() || played++ == 64) continue;
    const char kind = piece[0];
    const fuzz::Step step = fuzz::read_step(piece, kind == 'L' ? 1 : fuzz::FuzzTable::numbers_of(kind));
    client::frame_tools& tools = client::get_frame_tools();
    switch (kind) {
      case 'W': client::run_guarded("fuzz", [&] { tools.open_task_win(); }); break;
      case 'C': client::run_guarded("fuzz", [&] { tools.close_task_win(); }); break;
      case 'L': client::run_guarded("fuzz", [&] { tools.on_task_list_reply(step.number(0), note, step.text); }); break;
      case 'A': client::run_guarded("fuzz", [&] { tools.on_task_award_reply(note, step.text); }); break;
      case 'P': client::run_guarded("fuzz", [&] { tools.on_use_prop_reply(note, step.text); }); break;
      case 'B': client::run_guarded("fuzz", [&] { tools.on_bought_award_reply(step.text); }); break;
      default: table.play(step); continue;
    }
    table.host().pump();
  }
  return 0;
}
