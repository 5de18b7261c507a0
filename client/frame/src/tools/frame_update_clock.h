#pragma once
// The frame's one-second clock: it adds up the frame times it is given and ticks once a whole
// second has gathered, at most once a frame, carrying the surplus over so that after a stall the
// missed seconds follow one per frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/json.h"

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

}  // namespace client
