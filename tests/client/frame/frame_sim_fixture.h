#pragma once
// The client loaded by the simulated host with a game that notes what the frame hands it: the
// frame's messages, pushes, windows and hall services are driven the way the host drives them.
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/json.h"
#include "client/frame/src/frame_layer.h"
#include "client/frame/src/frame_logic.h"
#include "client/frame/src/frame_tools.h"
#include "client/frame/src/frame_window_services.h"
#include "client/frame/src/game_layer_base.h"
#include "client/frame/src/module.h"
#include "client/frame/src/uilayer/frame_chat_player.h"
#include "client/frame/src/uilayer/frame_gift_play.h"
#include "client/frame/src/uilayer/frame_mid_ui.h"
#include "sim/sim_host.h"

namespace client::testing {

using Json = engine::Json;

// Notes every game operation the frame calls, as "name args".
class noting_game : public game_layer_base {
 public:
  noting_game(std::vector<std::string>& log, bool share) : log_(log), share_(share) {}
  void on_game_message(int id, const std::string& data) override { note("message " + std::to_string(id) + " " + data); }
  void on_game_user_chat(int64_t userid, int chair, int64_t chat) override {
    note("chat " + std::to_string(userid) + " " + std::to_string(chair) + " " + std::to_string(chat));
    game_layer_base::on_game_user_chat(userid, chair, chat);
  }
  void on_game_send_gift(int from, int to, int64_t gift, int64_t count) override {
    note("gift " + std::to_string(from) + " " + std::to_string(to) + " " + std::to_string(gift) + " " +
         std::to_string(count));
    game_layer_base::on_game_send_gift(from, to, gift, count);
  }
  void on_push_data(int id, const std::string& data) override { note("push " + std::to_string(id) + " " + data); }
  void on_game_contest_game_begin(const Json& d) override { note("contest_game_begin " + d.dump()); }
  void on_game_contest_top_update(const Json& d) override { note("contest_top_update " + d.dump()); }
  void on_game_contest_rank_update(const Json& d) override { note("contest_rank_update " + d.dump()); }
  void on_game_contest_game_tally(const Json& d) override { note("contest_game_tally " + d.dump()); }
  void on_game_contest_end(const Json& d) override { note("contest_end " + d.dump()); }
  void on_game_contest_advanced(const Json& d) override { note("contest_advanced " + d.dump()); }
  bool has_callback_share() const override { return share_; }
  void on_callback_share(const std::string& id, int64_t userid, const std::string& data) override {
    note("share " + id + " " + std::to_string(userid) + " " + data);
  }

 private:
  void note(std::string line) { log_.push_back(std::move(line)); }
  std::vector<std::string>& log_;
  bool share_;
};

// A table of four: chair 0 (user 100), chair 1 (user 200), chair 2 the own player (user 300),
// chair 3 empty. All three have entered when a test starts.
class FrameSimTest : public ::testing::Test {
 protected:
  FrameSimTest() = default;
  explicit FrameSimTest(sim::HostOptions options) : h(std::move(options)) {}
  void SetUp() override { start(); }

  // `room` is laid over the table's room record.
  void start(bool share_hook = false, const Json& room = Json::object()) {
    Json record{{"room_id", 7}, {"game_id", 228}, {"chair_count", 4}, {"rule", ""}, {"room_kind", 0}};
    record.update(room);
    h.set_room(record);
    h.seat(0, Json{{"user_id", 100}, {"nickname", "东家"}, {"gold", 5000}, {"user_status", 1}});
    h.seat(1, Json{{"user_id", 200}, {"nickname", "李四"}, {"gold", 7000}, {"user_status", 1}});
    h.seat(2, Json{{"user_id", 300}, {"nickname", "张三"}, {"gold", 900}, {"user_status", 1}, {"member", 2}});
    h.set_self_chair(2);
    h.load_client();
    set_game_factory([this, share_hook] { return std::make_unique<noting_game>(game_log, share_hook); });
    h.init_client();
    for (int chair : {2, 0, 1}) h.user_enter(chair);
    h.pump();
    ASSERT_NE(get_frame_layer(), nullptr);
    frame().chat_player()->init_chat_play(chat_places());
    frame().chat_player()->set_chat_list({"快点吧", "你好"});
    frame().gift_player()->init_gift_pos(gift_places());
    game_log.clear();
  }

  void TearDown() override {
    if (h.client_loaded()) h.unload_client();
  }

  // Bubble places of the four views, as the game gives them.
  static Json chat_places() {
    Json places = Json::array();
    for (int view = 1; view <= 4; ++view) {
      places.push_back(Json{{"text_x", 200 * view}, {"text_y", 400}, {"em_x", 200 * view}, {"em_y", 400},
                            {"direction", view == 1 ? 2 : view == 2 ? 3 : 1}});
    }
    return places;
  }
  // Gift points of the four views: (100 x view, 200).
  static std::vector<engine::Vec2> gift_places() {
    std::vector<engine::Vec2> places;
    for (int view = 1; view <= 4; ++view) places.emplace_back(100 * view, 200);
    return places;
  }
  // The flying gift pictures now on the table: picture name and place.
  std::vector<std::pair<std::string, engine::Vec2>> gift_pictures() {
    std::vector<std::pair<std::string, engine::Vec2>> out;
    for (const auto& child : frame().gift_player()->children()) {
      if (auto* picture = dynamic_cast<engine::ImageView*>(child.get())) {
        out.emplace_back(picture->picture().name(), picture->position());
      }
    }
    return out;
  }

  // What the bubbles of a view show now: its phrase, "emotion <animation>", or "" when hidden.
  std::string chat_shown(int64_t view) {
    std::string out;
    const auto& texts = frame().chat_player()->chat_list();
    const auto& emotions = frame().chat_player()->emotion_list();
    auto at = static_cast<size_t>(view - 1);
    if (at < texts.size() && texts[at]->is_visible()) out += texts[at]->text()->string();
    if (at < emotions.size() && emotions[at]->is_visible() && emotions[at]->animation()) {
      out += "emotion " + emotions[at]->animation()->armature_name();
    }
    return out;
  }

  frame_layer& frame() { return static_cast<frame_layer&>(*get_frame_layer()); }
  frame_window_services& windows() { return frame().windows(); }
  frame_logic& logic() { return get_frame_logic(); }

  // A server message delivered at once.
  void message(int id, const std::string& json) {
    h.server_message(id, json);
    h.pump();
  }
  void push(int id, const std::string& json) {
    h.push_data(id, json);
    h.pump();
  }

  // The texts of every toast so far.
  std::vector<std::string> toasts() const {
    std::vector<std::string> out;
    for (const auto* call : h.log().to_host("show_hinting")) out.push_back(call->args[0].get<std::string>());
    return out;
  }
  size_t errors_reported() const { return h.log().count("write_online_logs"); }

  // Waits (5 s at most) until the hall service has answered every HTTP request the client sent: a
  // route set after that answers only the requests made later, even while the replies are held.
  void wait_for_hall() {
    const size_t sent = h.log().count("http_request_get") + h.log().count("http_request_post");
    for (int i = 0; i < 5000 && h.hall().requests().size() < sent; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_GE(h.hall().requests().size(), sent);
  }

  // Notes the data of every raising of an event from now on.
  std::vector<Json>& listen(const std::string& event) {
    auto& seen = events_seen.emplace_back();
    get_frame_tools().add_event_listen(event, [&seen](const Json& data, const Json&) -> std::optional<int64_t> {
      seen.push_back(data);
      return std::nullopt;
    });
    return seen;
  }

  sim::SimHost h;
  std::vector<std::string> game_log;
  std::deque<std::vector<Json>> events_seen;
};

}  // namespace client::testing
