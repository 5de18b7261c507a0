#pragma once
// The client loaded by the simulated host with the game itself running: a table of four, the own
// player at chair 2. Tests of the game drive it as the host and the room server do.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/json.h"
#include "engine/log.h"
#include "client/frame/src/frame_layer.h"
#include "client/frame/src/module.h"
#include "sim/sim_host.h"
#include "client/src/game/game_layer.h"
#include "tests/client/picture_folder.h"

namespace client::testing {

using Json = engine::Json;

class GameTest : public ::testing::Test {
 protected:
  // Options of the table before it starts; a test changes them in its constructor.
  sim::HostOptions options;
  Json room{{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}, {"rule", ""}, {"room_kind", 0}, {"room_mode", 0}};
  int self_chair = 2;
  // Saved settings and answers of the host's query functions present at the start.
  std::map<std::string, std::string> settings;
  std::map<std::string, Json> values;
  // False: nobody has entered yet when a test starts.
  bool players_enter = true;

  void SetUp() override { start(); }
  void TearDown() override {
    if (h && h->client_loaded()) h->unload_client();
  }

  // Loads the client, calls `init` and lets the four players enter, the own one first.
  void start() {
    h = std::make_unique<sim::SimHost>(options);
    h->set_room(room);
    for (const auto& [key, value] : settings) h->settings().set(key, value);
    for (const auto& [function, value] : values) h->set_value(function, value);
    for (int chair = 0; chair < 4; ++chair) {
      h->seat(chair, Json{{"user_id", 100 * (chair + 1)}, {"nickname", "玩家" + std::to_string(chair)},
                          {"gold", 50000}, {"user_status", 1}, {"sex", chair % 2}, {"face_id", chair}});
    }
    h->set_self_chair(self_chair);
    h->load_client();
    h->init_client();
    if (!players_enter) return;
    h->user_enter(self_chair);
    for (int chair = 0; chair < 4; ++chair) {
      if (chair != self_chair) h->user_enter(chair);
    }
    h->pump();
    ASSERT_TRUE(h->errors().empty()) << h->errors().front();
  }

  game_layer_state& state() { return game_layer::state(); }
  frame_layer& frame() { return static_cast<frame_layer&>(*get_frame_layer()); }

  // A server message, delivered at once.
  void message(MessageType id, const Json& data) {
    h->server_message(to_id(id), data.dump());
    h->pump();
  }
  void advance(double seconds) { h->advance(seconds); }

  // Messages of one id the client sent, their payloads decoded.
  std::vector<Json> sent_of(MessageType id) const {
    std::vector<Json> out;
    for (const auto& m : h->sent()) {
      if (m.id == to_id(id)) out.push_back(Json::parse(m.text));
    }
    return out;
  }
  // Ids of the messages the client sent, in order.
  std::vector<int> sent_ids() const {
    std::vector<int> ids;
    for (const auto& m : h->sent()) ids.push_back(m.id);
    return ids;
  }

  std::unique_ptr<sim::SimHost> h;
};

}  // namespace client::testing
