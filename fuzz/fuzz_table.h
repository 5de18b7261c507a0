#pragma once
// A table of four on the simulated host with the client loaded and started, as the targets that
// drive the client through the host's entry callbacks need it: chair 0 the own player, chairs 1 to
// 3 seated, all four entered. The host's HTTP functions do not reach the network: each request is
// kept, with its reply, for the target to answer or drop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/json.h"
#include "fuzz/fuzz_input.h"
#include "host/host.h"
#include "sim/sim_host.h"

namespace fuzz {

struct HttpRequest {
  std::string address;
  host::HttpReply reply;
};

class FuzzTable {
 public:
  // `before_load` may change the host (its records, its functions) before the client is loaded;
  // time runs in frames of `frame_seconds` (a longer frame plays the same animations in fewer steps).
  explicit FuzzTable(const std::function<void(sim::SimHost&)>& before_load = nullptr,
                     double frame_seconds = 1.0 / 60);
  ~FuzzTable();

  sim::SimHost& host() { return *host_; }
  // Requests not answered yet, oldest first.
  std::vector<HttpRequest>& requests() { return requests_; }

  // Plays one step of the table script; false for a letter it does not know:
  //   m ID TEXT        a game message (ids above 10000 are the frame's)
  //   c STATUS LOOK TEXT  the scene message
  //   p ID TEXT        a push;  l USERID TEXT  a lobby push, TEXT "param id\nparam data"
  //   s KIND TEXT      a system message, TEXT as the host hands it (GBK)
  //   t ID SHOW        a tip
  //   e CHAIR LOOK     a player enters;  x CHAIR  leaves;  u CHAIR STATUS OFFLINE  his status
  //   d CHAIR TEXT     fields laid over his record, then the data callback;  g the same, score
  //   a MS             time passes, frame by frame (at most 3 s a step)
  //   b  back key;  n  menu key;  h X Y  a tap;  r X Y X2 Y2  a drag
  //   q  the oldest HTTP request answered with TEXT as its body ("1" as the first value)
  bool play(const Step& step);
  // Plays every piece of an input as a step, at most `limit` of them and 20 s of time in all.
  void play_all(const uint8_t* data, size_t size, size_t limit = 64);
  // How many numbers a step of that letter reads before its text.
  static size_t numbers_of(char kind);

 private:
  std::unique_ptr<sim::SimHost> host_;
  std::vector<HttpRequest> requests_;
  double time_left_ = 20;
};

// Seats the four players of the table and sets its room, as `FuzzTable` does before loading.
void seat_table(sim::SimHost& host);

}  // namespace fuzz
