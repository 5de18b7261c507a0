#pragma once
// The frame's one-second clock: it adds up the frame times it is given and ticks once a whole
// second has gathered, at most once a frame, carrying the surplus over so that after a stall the
// missed seconds follow one per frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/json.h"
#include "engine/node.h"

namespace client {

class frame_update_clock_core {
 public:
  using Callback = std::function<void(const engine::Json& param)>;

  struct Entry {
    int64_t id = 0;
    Callback func;
    engine::Json param;
  };

  // Timer 0, no callbacks, running.
  void init();
  // The entry's id (ids start at 1); an empty callback is ignored and gives none.
  std::optional<int64_t> add_callbcak(Callback callback, engine::Json param = nullptr);
  // Removes the first entry with that id; none or an unknown id does nothing.
  void delete_callback(std::optional<int64_t> id);
  // Stops the clock: no callback is called afterwards.
  void destroy();

  // One frame of `dt` seconds.
  void tick(double dt);

  double timer() const { return fTimer_; }
  bool running() const { return running_; }
  size_t callback_count() const { return callback_list_.size(); }

 private:
  double fTimer_ = 0;
  std::vector<Entry> callback_list_;
  int64_t callback_id_ = 0;
  bool running_ = false;
};

// The clock as the invisible widget that the frame puts in its background layer: its per-frame
// update feeds the frame time into the tick.
class frame_update_clock : public engine::Node {
 public:
  static std::shared_ptr<frame_update_clock> create() { return std::make_shared<frame_update_clock>(); }

  // Resets the clock and starts the per-frame update (priority 0).
  void init();
  std::optional<int64_t> add_callbcak(frame_update_clock_core::Callback callback, engine::Json param = nullptr) {
    return core_.add_callbcak(std::move(callback), std::move(param));
  }
  void delete_callback(std::optional<int64_t> id) { core_.delete_callback(id); }
  // Stops the per-frame update: no callback is called afterwards.
  void destroy();
  void update(double dt) override { core_.tick(dt); }
  const frame_update_clock_core& core() const { return core_; }

 private:
  frame_update_clock_core core_;
};

}  // namespace client
