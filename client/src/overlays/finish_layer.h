#pragma once
// `finish_layer`: the settlement window at the end of every hand (result title, own score change,
// one row per chair, the winner's melds and hand, the fan panel, the bottom buttons and the ready
// countdown), on the frame's settlement base. Rows are `CUserInfoItem`. Chairs in; the rows are by
// chair (index chair).
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/image_view.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/uilayer/frame_finish_base.h"
#include "client/src/game/game_protocol.h"

namespace client {

class ready_clock;
class button_event;

// One row of the settlement window.
class CUserInfoItem : public engine::ImageView {
 public:
  static std::shared_ptr<CUserInfoItem> create(VisibleSize size);
  void init(VisibleSize size);
  void initIndex(int index);
  void set_name(const std::string& name);
  void set_zhuang(bool banker);
  void set_status(int64_t status);
  void set_gold(int64_t gold);
  void set_self(bool self);
  // The host's view of the row's chair (1 next, 2 own, 3 previous, 4 opposite).
  void set_location(int64_t host_view);
  void set_gold_status(int64_t gold_status);
  void clear();
};

class finish_layer : public frame_finish_base {
 public:
  explicit finish_layer(VisibleSize size);
  // Builds the window, hidden.
  void init(VisibleSize size);
  void set_liuju(bool drawn);
  void set_window_type(std::optional<int> type);
  void init_user_item(const std::array<int64_t, GAME_PLAYER>& gold, const std::array<std::string, GAME_PLAYER>& name,
                      const std::array<int64_t, GAME_PLAYER>& status, int banker_chair,
                      const std::array<int64_t, GAME_PLAYER>& gold_status);
  void set_hu_type(int64_t hu_statu);
  void set_fan_count(const std::vector<int64_t>& fan);
  void set_score(int64_t score);
  // The winner's melds and standing tiles; `king_places` are 0-based places of gold tiles.
  void set_show_cards(const std::vector<Meld>& melds, const std::vector<int>& tiles,
                      const std::vector<int>& king_places, bool set_apart);
  void play_animation(int kind);
  void hide_layer();
  void shut_clock();

  ready_clock* end_clock() const { return end_clock_.get(); }

 private:
  std::shared_ptr<ready_clock> end_clock_;
};

}  // namespace client
