#pragma once
// The message channel from the room server to the client. Everything the server side sends (game and
// frame messages, the players' enter, leave, status, data and score reports, scene messages, pushes,
// tips, system messages) goes through one queue and is delivered in order of arrival.
//
// `pause` holds delivery; `restore` ends the hold. Held deliveries come afterwards in order, none lost
// or doubled, from the next pump: never from inside `restore` itself, nor from inside a delivery (a
// callback that makes the server send more only queues it).
#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "engine/json.h"

namespace sim {

struct Delivery {
  std::string name;                       // the entry callback, e.g. "on_game_message"
  engine::Json args = engine::Json::array();
  std::function<void()> call;             // calls it
};

class Channel {
 public:
  void send(Delivery d) { queue_.push_back(std::move(d)); }

  void pause() { paused_ = true; }
  void restore() { paused_ = false; }
  bool paused() const { return paused_; }

  // Delivers queued items one at a time until the queue is empty or a delivery paused the channel.
  // Returns how many were delivered; 0 when called from inside a delivery.
  std::size_t pump();

  // A new table: what was queued for the old one is dropped and delivery is open.
  void reset() {
    queue_.clear();
    paused_ = false;
  }

  std::size_t pending() const { return queue_.size(); }
  const std::deque<Delivery>& queued() const { return queue_; }

 private:
  std::deque<Delivery> queue_;
  bool paused_ = false;
  bool pumping_ = false;
};

}  // namespace sim
