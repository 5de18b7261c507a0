/*
 * Gives table chat and gifts their default display and makes the game object. Both defaults turn
 * chairs into views through the host wrapper and hand them to the frame object, which must exist
 * by then. A factory is kept with the loaded client when there is one, else in a static that
 * outlasts any client; `create_game` tries them in that order.
 */
#include "client/frame/src/game_layer_base.h"

#include "client/frame/src/frame_interface.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/module.h"

namespace client {
namespace {

frame_interface& frame() {
  frame_interface* f = get_frame_layer();
  if (f == nullptr) throw engine::RuntimeError("game_layer_base: no frame object");
  return *f;
}

// The game until the table scene registers its own: every operation keeps its default.
class minimal_game : public game_layer_base {};

game_factory& default_factory() {
  static game_factory factory;
  return factory;
}

// A factory set while a client is loaded lives with that client only.
struct loaded_game_factory {
  game_factory make;
};

}  // namespace

void game_layer_base::on_game_user_chat(int64_t /*userid*/, int chairid, int64_t chat) {
  // The frame gets views counted one higher than the wrapper gives them: view 0 goes on as 1.
  int64_t view = get_frame_tools().switch_to_view_id(chairid) + 1;
  frame().show_chat(view, chat);
}

void game_layer_base::on_game_send_gift(int chair_from, int chair_to, int64_t gift_id, int64_t gift_count) {
  frame_tools& tools = get_frame_tools();
  int64_t view_from = tools.switch_to_view_id(chair_from) + 1;
  int64_t view_to = tools.switch_to_view_id(chair_to) + 1;
  frame().play_gift(view_from, view_to, gift_id, gift_count, 1);
}

void set_game_factory(game_factory factory) {
  if (client_module* m = client_module::current()) {
    m->slot<loaded_game_factory>().make = std::move(factory);
  } else {
    default_factory() = std::move(factory);
  }
}

std::unique_ptr<game_layer_base> create_game() {
  std::unique_ptr<game_layer_base> game;
  if (client_module* m = client_module::current()) {
    if (auto* loaded = m->find<loaded_game_factory>(); loaded && loaded->make) game = loaded->make();
  }
  // Also reached when the client's own factory returned null; the minimal game below then covers a
  // null from this one, so the caller always gets an object.
  if (!game && default_factory()) game = default_factory()();
  if (!game) game = std::make_unique<minimal_game>();
  return game;
}

}  // namespace client
