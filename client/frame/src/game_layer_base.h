#pragma once
// `game_layer_base`: the game as the frame sees it. The frame object hands the game every host
// callback, every game message, the frame messages that concern the table and the one-second tick
// through these operations and nothing else. A game derives its table scene from it and overrides
// what it needs; the base holds no data.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/json.h"
#include "client/frame/src/frame_tools.h"
#include "host/entry.h"

namespace client {

class game_layer_base {
 public:
  game_layer_base() = default;
  virtual ~game_layer_base() = default;
  game_layer_base(const game_layer_base&) = delete;
  game_layer_base& operator=(const game_layer_base&) = delete;

  // `layer` is the frame's game layer, sized to the visible size.
  virtual void init(host::Layer /*layer*/, VisibleSize /*visibleSize*/) {}
  virtual void on_game_user_enter(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
  virtual void on_game_user_left(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
  virtual void destroy() {}
  // Every message whose id is 10000 or lower, undecoded.
  virtual void on_game_message(int /*id*/, const std::string& /*data*/) {}
  virtual void on_game_scene_message(int /*status*/, bool /*look*/, const std::string& /*data*/) {}
  // Table chat: by default shown at the host's view of the chair.
  virtual void on_game_user_chat(int64_t userid, int chairid, int64_t chat);
  // A gift between two chairs (gift index 0 to 4): by default the flights between their views.
  virtual void on_game_send_gift(int chair_from, int chair_to, int64_t gift_id, int64_t gift_count);
  virtual void on_system_message(int /*kind*/, const std::string& /*chat*/) {}
  virtual void on_game_user_status(int64_t /*userid*/, int /*chairid*/, bool /*look*/, bool /*offline*/) {}
  virtual void on_game_user_data(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
  virtual void on_game_user_score(int64_t /*userid*/, int /*chairid*/, bool /*look*/) {}
  virtual void on_game_friend_data() {}
  // The back key. True when the game handled it: the frame then runs no back handling of its own.
  virtual bool on_click_back() { return false; }
  virtual void on_click_menu() {}
  virtual void on_push_data(int /*param_id*/, const std::string& /*param_data*/) {}
  virtual void on_tip_data(int /*param_id*/, bool /*bool_show*/) {}
  virtual void on_game_contest_game_begin(const engine::Json& /*table_data*/) {}
  virtual void on_game_contest_top_update(const engine::Json& /*table_data*/) {}
  virtual void on_game_contest_rank_update(const engine::Json& /*table_data*/) {}
  virtual void on_game_contest_game_tally(const engine::Json& /*table_data*/) {}
  virtual void on_game_contest_end(const engine::Json& /*table_data*/) {}
  virtual void on_game_contest_advanced(const engine::Json& /*table_data*/) {}
  // The one-second tick, third in the frame's fan-out.
  virtual void update() {}

  // The optional share hook: a game that defines it answers true from `has_callback_share`.
  virtual bool has_callback_share() const { return false; }
  virtual void on_callback_share(const std::string& /*param_id*/, int64_t /*userid*/,
                                 const std::string& /*param_data*/) {}
};

// Makes the game object. The game's table module registers its own; until one is registered the
// frame plays a minimal game that keeps every default.
using game_factory = std::function<std::unique_ptr<game_layer_base>()>;
void set_game_factory(game_factory factory);
std::unique_ptr<game_layer_base> create_game();

}  // namespace client
